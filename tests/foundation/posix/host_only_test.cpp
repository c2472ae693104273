// What Wine cannot show.
#include <gtest/gtest.h>

#include "foundation/files.h"
#include "foundation/text.h"

namespace sdtapi::test {
namespace {

TEST(Text, RareCharactersTakeFourBytes) {
  // GB 18030 has this character only as four bytes; the two-byte codes of GBK lack it.
  EXPECT_EQ(ucs2_to_multibyte(u"\u3400"), "\x81\x39\xEE\x39");
  EXPECT_EQ(multibyte_to_ucs2("\x81\x39\xEE\x39"), u"\u3400");
}

TEST(Files, AFullDiskFailsTheSaveWhetherTheWriteOrTheFlushFindsIt) {
  // One byte waits in the stream's buffer until the flush, while a mebibyte overflows it during
  // the write.
  EXPECT_FALSE(save_file("/dev/full", Buffer(1).view()));
  EXPECT_FALSE(save_file("/dev/full", Buffer(1 << 20).view()));
}

}  // namespace
}  // namespace sdtapi::test
