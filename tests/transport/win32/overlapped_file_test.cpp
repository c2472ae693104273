/*
 * Checks against a named pipe that a read which timed out is really over. If it were still
 * pending, it would take the bytes meant for the next read, or write to a buffer its caller may
 * have freed.
 */
#include "transport/ports/os/win32/overlapped_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_bytes.h"

namespace sdtapi::test {
namespace {

TEST(OverlappedFile, ATimedOutReadLetsGoOfItsBuffer) {
  // The process id keeps the pipes of simultaneous runs apart.
  const std::string path = R"(\\.\pipe\overlapped-)" + std::to_string(GetCurrentProcessId());
  UniqueHandle device = own_handle(
      CreateNamedPipeA(path.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 64, 64, 0, nullptr));
  OverlappedFile file = OverlappedFile::Open(path.c_str(), 0).value();

  Bytes abandoned(2);
  EXPECT_EQ(file.Read(abandoned, 10), 0U);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(device.get(), "AB", 2, &written, nullptr));
  Bytes next(2);
  EXPECT_EQ(file.Read(next, 5000), 2U);
  // "AB" is 4142: it went to the second buffer, and the first is still zero.
  EXPECT_EQ(hex(abandoned + next), "00004142");

  device.reset();
  // A closed far end gives no value, unlike a time-out, which gives 0.
  EXPECT_EQ(file.Read(next, 5000), std::nullopt);
}

}  // namespace
}  // namespace sdtapi::test
