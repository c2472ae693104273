// Stands in for the system's winscard.dll, with a simulated r70 reader in each scope: the user's
// speaks T=1, the system's T=0. Contexts and connections are real handles, so that one that is
// never released shows as a leak.
#include <windows.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "simulator/simulated_reader.h"

// winscard.h is left out: it declares these as imports.
struct ProtocolHeader {
  DWORD protocol;
  DWORD size;
};

namespace {

constexpr DWORD kT0 = 1;
constexpr DWORD kT1 = 2;
constexpr DWORD kShared = 2;
constexpr DWORD kUserScope = 0;
constexpr DWORD kSystemScope = 2;

struct Seat {
  std::string_view name;
  DWORD protocol;
  sdtapi::test::SimulatedReader reader{};
};

Seat of_user{"USB Smart Card Reader 02 02", kT1};
Seat of_system{"System Reader", kT0};
std::map<HANDLE, Seat*> seat_of;

LONG new_handle(HANDLE* handle, Seat& seat) {
  *handle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  seat_of[*handle] = &seat;
  return NO_ERROR;
}

LONG end_handle(HANDLE handle) {
  return seat_of.erase(handle) && CloseHandle(handle) ? NO_ERROR : SCARD_E_INVALID_HANDLE;
}

}  // namespace

extern "C" {

extern const ProtocolHeader g_rgSCardT0Pci{kT0, sizeof(ProtocolHeader)};
extern const ProtocolHeader g_rgSCardT1Pci{kT1, sizeof(ProtocolHeader)};

LONG WINAPI SCardEstablishContext(DWORD scope, const void*, const void*, HANDLE* context) {
  if (scope != kUserScope && scope != kSystemScope) return SCARD_E_INVALID_VALUE;
  return new_handle(context, scope == kUserScope ? of_user : of_system);
}

LONG WINAPI SCardReleaseContext(HANDLE context) { return end_handle(context); }

LONG WINAPI SCardConnectA(HANDLE context, const char* name, DWORD sharing, DWORD protocols,
                          HANDLE* card, DWORD* protocol) {
  Seat& seat = *seat_of.at(context);
  if (name != seat.name) return SCARD_E_UNKNOWN_READER;
  if (sharing != kShared || protocols != 3) return SCARD_E_INVALID_VALUE;
  *protocol = seat.protocol;
  return new_handle(card, seat);
}

LONG WINAPI SCardDisconnect(HANDLE card, DWORD disposition) {
  return disposition == 0 ? end_handle(card) : SCARD_E_INVALID_VALUE;
}

LONG WINAPI SCardTransmit(HANDLE card, const ProtocolHeader* header, const BYTE* command,
                          DWORD length, ProtocolHeader*, BYTE* answer, DWORD* answer_length) {
  Seat& seat = *seat_of.at(card);
  if (header->protocol != seat.protocol) return SCARD_E_PROTO_MISMATCH;
  const sdtapi::test::Bytes output = seat.reader.Receive({command, length});
  if (output.size() > *answer_length) return SCARD_E_INSUFFICIENT_BUFFER;
  std::ranges::copy(output, answer);
  *answer_length = output.size();
  return NO_ERROR;
}

}  // extern "C"
