/*
 * Covers both modes of the TCP port. A client port is tried against a real listener, through
 * reopening and the loss of that listener. A server port hands out a child port for each peer that
 * dials it; the fixture tells children apart by the one-byte greeting that each peer sends on
 * arrival.
 */
#include "transport/ports/tcp_port.h"

#include <gtest/gtest.h>

#include "foundation/os/thread.h"
#include "support/test_links.h"

namespace sdtapi::test {
namespace {

TEST(TcpClient, ReconnectsOnReopenWhileSomebodyListens) {
  auto listener = std::make_unique<TestListener>();
  PortParams params = listener->client_params();
  // Only the exact lower-case "server" makes the port listen; with this spelling it still connects
  // as a client.
  params["mode"] = "Server";
  const auto port = open_port<TcpPort>(params);
  ASSERT_TRUE(port);
  const auto first = listener->Accept();

  ASSERT_TRUE(port->Reopen());
  const auto second = listener->Accept();
  EXPECT_TRUE(is_hung_up(*first));
  put(*second, "0102");
  EXPECT_EQ(take(*port, 1), "01");
  // The second byte may arrive after the first, so the test waits for it; purging too early could
  // miss it.
  ASSERT_TRUE(eventually([&] { return port->Available() == 1; }));
  port->Purge();
  EXPECT_EQ(port->Available(), 0);

  // With nobody listening, Reopen has already given up the old connection and leaves the port
  // closed.
  listener.reset();
  EXPECT_FALSE(port->Reopen());
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(put(*port, "01", kBrieflyMs));
}

class TcpServer : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_); }

  // A peer that has sent `greeting`.
  std::unique_ptr<Link> Arrive(const TcpAddress& from, const char* greeting) {
    std::unique_ptr<Link> peer = network_.DialFrom(from);
    put(*peer, greeting);
    return peer;
  }

  // The greeting of the child that is handed out.
  std::string Next(const PortParams& wanted = {}) {
    // A wait of 0 ms: the child must already be there, or the result is "none".
    child_ = server_->GetChild(&wanted, 0);
    return child_ ? take(*child_, 1) : "none";
  }

  // Declared before server_, so that the network is in place when the server opens and is still
  // there when it is destroyed.
  LoopbackNetwork network_;
  std::unique_ptr<Port> server_ = open_port<TcpPort>({{"mode", "server"}, {"local_ip", kLoopback}});
  Port* child_ = nullptr;
};

TEST_F(TcpServer, HandsOutEachChildOnceByKeyOrInKeyOrder) {
  const auto a = Arrive({"10.0.0.5", 900}, "0A");
  const auto b = Arrive({"10.0.0.5", 4001}, "0B");
  const auto c = Arrive({"10.0.0.6", 1}, "0C");
  // The port is compared as a number: "001" finds the peer on port 1.
  const PortParams third{{"remote_ip", "10.0.0.6"}, {"remote_port", "001"}};
  EXPECT_EQ(Next(third), "0C");
  // A complete key that matches no waiting child yields nothing, although two others are waiting.
  EXPECT_EQ(Next(third), "none");
  // With only half a key the request counts as unkeyed and gets the first child in key order.
  // Ports sort as text there, so 4001 comes before 900 and 0B before 0A.
  EXPECT_EQ(Next({{"remote_port", "900"}}), "0B");
  EXPECT_EQ(Next({{"remote_ip", "10.0.0.9"}}), "0A");
  EXPECT_EQ(server_->GetChild(nullptr, kBrieflyMs), nullptr);
}

// Both peers dial from the same address, so their children have the same key. A newcomer replaces
// a child that still waits, and that one is closed; a child already handed out belongs to its user
// and stays connected.
TEST_F(TcpServer, ClosesAWaitingChildThatIsDisplacedButNotOneInUse) {
  const TcpAddress peer{"10.0.0.5", 4001};
  const auto displaced = Arrive(peer, "01");
  const auto in_use = Arrive(peer, "02");
  EXPECT_TRUE(is_hung_up(*displaced));
  ASSERT_EQ(Next(), "02");

  Port* const older = child_;
  const auto newest = Arrive(peer, "03");
  ASSERT_EQ(Next(), "03");
  // Reopening a child succeeds without breaking its connection: the same peer receives 04
  // afterwards.
  EXPECT_TRUE(older->Reopen());
  EXPECT_TRUE(put(*older, "04"));
  EXPECT_EQ(take(*in_use, 1), "04");

  // Closing the older child must not touch the newer one that has taken over its key.
  older->Close();
  EXPECT_TRUE(is_hung_up(*in_use));
  EXPECT_TRUE(put(*child_, "05"));
  EXPECT_EQ(take(*newest, 1), "05");
}

// Under the thread sanitizer, an unguarded touch of the children on either side shows in whichever
// order the threads come to them.
TEST_F(TcpServer, ClosesAChildWhileAnotherThreadWaitsForOne) {
  const auto first = Arrive({"10.0.0.1", 1}, "01");
  ASSERT_EQ(Next(), "01");
  Port* const closing = child_;
  // Declared outside the block so that the peer stays connected for the checks that follow it.
  std::unique_ptr<Link> second;
  {
    const Thread closer([closing] { closing->Close(); });
    const Thread arrival([&] { second = Arrive({"10.0.0.2", 1}, "02"); });
    child_ = server_->GetChild(nullptr, kPatienceMs);
  }
  ASSERT_TRUE(child_);
  EXPECT_EQ(take(*child_, 1), "02");
  EXPECT_TRUE(is_hung_up(*first));
}

TEST_F(TcpServer, EndsEveryChildWhenClosedAndCanListenAgain) {
  const auto handed_out = Arrive({"10.0.0.1", 1}, "01");
  const auto waiting = Arrive({"10.0.0.2", 1}, "02");
  EXPECT_EQ(Next(), "01");
  // The listening port itself carries no data; only its children do.
  EXPECT_EQ(take(*server_, 1, kBrieflyMs), "failed");
  EXPECT_FALSE(put(*server_, "00", kBrieflyMs));

  server_->Close();
  EXPECT_TRUE(is_hung_up(*handed_out));
  EXPECT_TRUE(is_hung_up(*waiting));
  EXPECT_EQ(Next(), "none");

  ASSERT_TRUE(server_->Reopen());
  const auto again = Arrive({"10.0.0.3", 1}, "03");
  EXPECT_EQ(Next(), "03");
}

TEST_F(TcpServer, FailsOnAPortThatIsTaken) {
  const TestListener taken;
  EXPECT_FALSE(open_port<TcpPort>(
      {{"mode", "server"}, {"local_ip", kLoopback}, {"local_port", std::to_string(taken.port())}}));
}

}  // namespace
}  // namespace sdtapi::test
