#pragma once

#include <windows.h>

// Makes this program's calls of the system function `name`, which takes `bytes` bytes of arguments,
// go to `replacement`: the linker finds the import's pointer here before it looks in the system's
// import library.
#define REPLACE_IMPORT(name, bytes, replacement) \
  decltype(&::name) import_of_##name asm("__imp__" #name "@" #bytes) = replacement

// The function that the system itself has under that name.
#define SYSTEM_FUNCTION(library, name) \
  reinterpret_cast<decltype(&::name)>( \
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryA(library), #name)))
