#include "transport/ports/pcsc_port.h"

#include <gtest/gtest.h>

#include "support/fake_devices.h"

namespace sdtapi::test {
namespace {

class PcscPortTest : public testing::Test {
 protected:
  PcscPortTest() {
    service_.cards["Reader 0"] = [this](ByteView command) {
      transmitted_ = hex(command);
      return answer_;
    };
  }

  static std::unique_ptr<Port> Open(const char* scope = "user", const char* name = "Reader 0") {
    return open_port<PcscPort>({{"scope", scope}, {"name", name}});
  }

  FakePcscService service_;
  std::string transmitted_;
  std::optional<Bytes> answer_ = bytes("9000");
};

TEST_F(PcscPortTest, NeedsAKnownScopeAndReader) {
  EXPECT_FALSE(Open("User"));
  EXPECT_EQ(service_.last_scope, std::nullopt);
  EXPECT_FALSE(Open("user", "Reader 1"));
  EXPECT_EQ(service_.last_scope, PcscScope::kUser);
  EXPECT_TRUE(Open("system"));
  EXPECT_EQ(service_.last_scope, PcscScope::kSystem);
  EXPECT_EQ(service_.connections, 0);
}

TEST_F(PcscPortTest, DropsOnlyTheZeroLengthByteOfABareT0Header) {
  const auto transmitted = [&](PcscProtocol protocol, const char* command) {
    service_.protocol = protocol;
    transmitted_ = "nothing";
    return put(*Open(), command) ? transmitted_ : "failed, " + transmitted_;
  };
  EXPECT_EQ(transmitted(PcscProtocol::kT0, "00B0000000"), "00B00000");
  EXPECT_EQ(transmitted(PcscProtocol::kT0, "00B0000001"), "00B0000001");
  EXPECT_EQ(transmitted(PcscProtocol::kT0, "00B000000000"), "00B000000000");
  EXPECT_EQ(transmitted(PcscProtocol::kT1, "00B0000000"), "00B0000000");
  EXPECT_EQ(transmitted(PcscProtocol::kT1, ""), "nothing");
  EXPECT_EQ(transmitted(PcscProtocol::kOther, "00"), "failed, nothing");
}

TEST_F(PcscPortTest, QueuesAnswersUntilReadPurgedOrReopened) {
  const auto port = Open();
  EXPECT_TRUE(put(*port, "01"));
  EXPECT_EQ(take(*port, 3), "failed");
  answer_ = bytes("AA*8192");
  EXPECT_TRUE(put(*port, "02"));
  EXPECT_EQ(take(*port, 3), "9000AA");
  answer_.reset();
  EXPECT_FALSE(put(*port, "03"));
  EXPECT_EQ(port->Available(), 8191);

  port->Close();
  EXPECT_EQ(take(*port, 1), "failed");
  EXPECT_FALSE(put(*port, ""));
  ASSERT_TRUE(port->Reopen());
  EXPECT_EQ(port->Available(), 0);

  answer_ = bytes("9000");
  EXPECT_TRUE(put(*port, "04"));
  port->Purge();
  EXPECT_EQ(port->Available(), 0);
}

}  // namespace
}  // namespace sdtapi::test
