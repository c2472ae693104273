// Stands in for the system's setupapi.dll: lists the devices of the stand-in hid.dll.
#define _SETUPAPI_  // NOLINT(bugprone-reserved-identifier): we define what the header declares

#include <windows.h>
// After windows.h, which it depends on.
#include <setupapi.h>

#include <cstring>

#include "stand_ins/usb_bus.h"

namespace {

constexpr DWORD kDetailSize = 128;

bool is_hid(const GUID* guid) { return guid && *guid == sdtapi::test::kHidClass; }

BOOL fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace

// A real handle, so that a list that is never destroyed shows as a leak.
HDEVINFO WINAPI SetupDiGetClassDevsA(const GUID* guid, PCSTR, HWND, DWORD flags) {
  if (!is_hid(guid) || flags != (DIGCF_PRESENT | DIGCF_DEVICEINTERFACE))
    return INVALID_HANDLE_VALUE;
  return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

BOOL WINAPI SetupDiDestroyDeviceInfoList(HDEVINFO list) { return CloseHandle(list); }

BOOL WINAPI SetupDiEnumDeviceInterfaces(HDEVINFO, PSP_DEVINFO_DATA, const GUID* guid, DWORD index,
                                        PSP_DEVICE_INTERFACE_DATA entry) {
  if (entry->cbSize != 28) return fail(ERROR_INVALID_USER_BUFFER);
  if (!is_hid(guid) || static_cast<int>(index) >= sdtapi::test::usb_count())
    return fail(ERROR_NO_MORE_ITEMS);
  entry->Reserved = index;
  return TRUE;
}

BOOL WINAPI SetupDiGetDeviceInterfaceDetailA(HDEVINFO, PSP_DEVICE_INTERFACE_DATA entry,
                                             PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail, DWORD size,
                                             PDWORD required, PSP_DEVINFO_DATA) {
  if (required) *required = kDetailSize;
  if (size < kDetailSize) return fail(ERROR_INSUFFICIENT_BUFFER);
  if (detail->cbSize != 5) return fail(ERROR_INVALID_USER_BUFFER);
  char* path = reinterpret_cast<char*>(detail) + sizeof detail->cbSize;
  const char* offered = sdtapi::test::usb_offer(static_cast<int>(entry->Reserved));
  std::memcpy(path, offered, std::strlen(offered) + 1);
  return TRUE;
}
