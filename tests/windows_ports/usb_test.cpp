// Against the stand-in hid.dll beside this program.
#include <gtest/gtest.h>

#include "config/product.h"
#include "foundation/text.h"
#include "support/test_links.h"
#include "transport/ports/usb_port.h"
#include "windows_ports/replaced_import.h"

namespace sdtapi::test {
namespace {

DWORD last_sharing = 0;

// The stand-in's device is a pipe, which takes one program whatever that asks for.
HANDLE WINAPI record_sharing(const char* path, DWORD access, DWORD sharing,
                             SECURITY_ATTRIBUTES* security, DWORD creation, DWORD flags,
                             HANDLE model) {
  last_sharing = sharing;
  return SYSTEM_FUNCTION("kernel32", CreateFileA)(path, access, sharing, security, creation, flags,
                                                  model);
}

TEST(WindowsUsb, SharesTheDeviceOnlyWhenAskedTo) {
  for (const auto& [mode, sharing] :
       {std::pair("1", FILE_SHARE_READ | FILE_SHARE_WRITE), {"0", 0}}) {
    EXPECT_TRUE(open_port<UsbPort>({{"vid", print("%04X", product::kR70U.vendor)},
                                    {"pid", print("%04X", product::kR70U.product)},
                                    {"read_block_len", "64"},
                                    {"write_block_len", "64"},
                                    {"share_mode", mode}}));
    EXPECT_EQ(last_sharing, static_cast<DWORD>(sharing)) << mode;
  }
}

}  // namespace

REPLACE_IMPORT(CreateFileA, 28, record_sharing);

}  // namespace sdtapi::test
