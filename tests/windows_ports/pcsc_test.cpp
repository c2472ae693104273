// Against the stand-in winscard.dll beside this program.
#include <gtest/gtest.h>

#include "registry/device_registry.h"
#include "support/open_handles.h"
#include "support/reader_on_link.h"
#include "transport/ports/pcsc_port.h"

namespace sdtapi::test {
namespace {

TEST(WindowsPcsc, FindsTheThirdReaderReadsACardAndReleasesEverything) {
  const int handles = open_handles();
  DeviceRegistry registry;
  // The device keeps its context and connection open between calls, so both count until
  // Close(200), after which the number must be back at its starting value.
  ASSERT_EQ(registry.OpenByPort(200, 0), 200);
  EXPECT_EQ(open_handles(), handles + 2) << "one context and one connection";
  EXPECT_EQ(read_card(registry.GetDevice(200)), invented_card());
  registry.Close(200);
  EXPECT_EQ(open_handles(), handles);
}

TEST(WindowsPcsc, ReachesAT0ReaderInTheSystemScope) {
  const auto port = open_port<PcscPort>({{"scope", "system"}, {"name", "System Reader"}});
  ASSERT_TRUE(port);
  // Shows only that the reader accepts a command over this protocol; the answer is not read.
  EXPECT_TRUE(put(*port, "00A40000"));
}

}  // namespace
}  // namespace sdtapi::test
