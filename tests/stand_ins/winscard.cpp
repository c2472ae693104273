// Stands in for the system's winscard.dll, with one simulated r70 reader. Contexts and connections
// are real handles, so that one that is never released shows as a leak.
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "simulator/simulated_reader.h"

// winscard.h is left out: it declares these as imports.
struct ProtocolHeader {
  DWORD protocol;
  DWORD size;
};

namespace {

constexpr DWORD kT1 = 2;
constexpr DWORD kShared = 2;

sdtapi::test::SimulatedReader reader;

LONG new_handle(HANDLE* handle) {
  *handle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  return NO_ERROR;
}

LONG end_handle(HANDLE handle) { return CloseHandle(handle) ? NO_ERROR : SCARD_E_INVALID_HANDLE; }

}  // namespace

extern "C" {

extern const ProtocolHeader g_rgSCardT0Pci{1, sizeof(ProtocolHeader)};
extern const ProtocolHeader g_rgSCardT1Pci{kT1, sizeof(ProtocolHeader)};

LONG WINAPI SCardEstablishContext(DWORD, const void*, const void*, HANDLE* context) {
  return new_handle(context);
}

LONG WINAPI SCardReleaseContext(HANDLE context) { return end_handle(context); }

LONG WINAPI SCardConnectA(HANDLE, const char* name, DWORD sharing, DWORD protocols, HANDLE* card,
                          DWORD* protocol) {
  if (std::string_view(name) != "USB Smart Card Reader 02 02") return SCARD_E_UNKNOWN_READER;
  if (sharing != kShared || protocols != 3) return SCARD_E_INVALID_VALUE;
  *protocol = kT1;
  return new_handle(card);
}

LONG WINAPI SCardDisconnect(HANDLE card, DWORD disposition) {
  return disposition == 0 ? end_handle(card) : SCARD_E_INVALID_VALUE;
}

LONG WINAPI SCardTransmit(HANDLE, const ProtocolHeader* header, const BYTE* command, DWORD length,
                          ProtocolHeader*, BYTE* answer, DWORD* answer_length) {
  if (header->protocol != kT1) return SCARD_E_PROTO_MISMATCH;
  const sdtapi::test::Bytes output = reader.Receive({command, length});
  if (output.size() > *answer_length) return SCARD_E_INSUFFICIENT_BUFFER;
  std::ranges::copy(output, answer);
  *answer_length = output.size();
  return NO_ERROR;
}

}  // extern "C"
