/*
 * Counts the inheritable handles of this process before and after it opens a listening, a dialled
 * and an accepted socket and then a log file. All of them are still open when counted, so an
 * unchanged count shows that a child process would inherit none.
 */
#include <gtest/gtest.h>

#include "foundation/log_writer.h"
#include "support/open_handles.h"
#include "support/temp_folder.h"
#include "support/test_links.h"

namespace sdtapi::test {
namespace {

TEST(Inheritance, NoSocketOrFilePassesToAProgramThatTheHostStarts) {
  const TempFolder folder;
  const int before = inheritable_handles();

  TestListener listener;
  const auto dialled = network->Connect({kLoopback, listener.port()});
  ASSERT_TRUE(dialled);
  const auto accepted = listener.Accept();
  EXPECT_EQ(inheritable_handles(), before) << "sockets";

  const FileLog log("log");
  ASSERT_EQ(files_in().size(), 1U);
  EXPECT_EQ(inheritable_handles(), before) << "files";
}

}  // namespace
}  // namespace sdtapi::test
