#pragma once

// The convention of functions that cross into other people's libraries.
#ifdef _WIN32
#define SDTAPI_STDCALL __stdcall
#else
#define SDTAPI_STDCALL
#endif
