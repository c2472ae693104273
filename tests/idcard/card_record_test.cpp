/*
 * Checks what IdCardRecord::Store accepts and what it leaves of the contents before. The fixture
 * fills all four parts from one card; each test then stores other data and reads the fields back.
 * Refused data must change nothing, new texts must wipe the former person, and the other parts may
 * join the texts already held.
 */
#include "idcard/decode/card_record.h"

#include <gtest/gtest.h>

#include "foundation/text.h"
#include "support/card_text.h"

namespace sdtapi::test {
namespace {

constexpr int kTexts = IdCardRecord::kTexts;
constexpr int kPhoto = IdCardRecord::kPhoto;
constexpr int kFingerprint = IdCardRecord::kFingerprint;
constexpr int kRawReply = IdCardRecord::kRawReply;

// Also lengthens: cut(other, 4097) pads the block with zero bytes to one past the 4096 that a
// fingerprint may have.
Bytes cut(Bytes data, size_t size) {
  data.resize(size);
  return data;
}

// The name becomes "Other", so that a Store that wrongly went through shows in it.
Bytes text_with(size_t field, const std::u16string& text) {
  CardText card = resident_text();
  card[0].text = u"Other";
  card[field].text = text;
  return text_block(card);
}

class CardRecord : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(record_.Store(kTexts | kPhoto | kFingerprint | kRawReply, first_));
  }

  const Bytes first_ = card_data(text_block(resident_text()), bytes("F1F2"));
  const Bytes other_text_ = text_with(1, u"2");
  IdCardRecord record_;
};

TEST_F(CardRecord, DataThatIsShortOrTooLongChangesNothing) {
  struct Case {
    const char* what;
    int parts;
    Bytes data;
  };
  // A 7-byte head comes before the 256 bytes of text, so 7 + 255 loses just the last text byte,
  // and 6 part of the head.
  const Bytes other = card_data(other_text_, bytes("E1E2"));
  std::vector<Case> cases{
      {"no whole head", kFingerprint, cut(other, 6)},
      {"text cut short", kTexts, cut(other, 7 + 255)},
      {"photo cut short", kTexts | kPhoto, cut(other, other.size() - 1)},
      {"text without its ninth field", kTexts, card_data(cut(other_text_, 219), Bytes(100))},
      {"photo too long", kTexts | kPhoto, card_data(other_text_, Bytes(4097))},
      {"fingerprint too long", kTexts | kFingerprint, cut(other, 4097)},
      {"raw reply too long", kTexts | kRawReply, cut(other, 8193)},
  };
  // Only a system that has GB18030 itself makes four bytes of a character.
  const std::u16string wide(8, u'\u3400');
  if (ucs2_to_multibyte(wide).size() == 32) {
    cases.push_back({"text too long", kTexts, card_data(text_with(8, wide), {})});
  }
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.what);
    EXPECT_FALSE(record_.Store(bad.parts, bad.data));
    EXPECT_EQ(hex(record_.name.view()), "BABAC3FB");
    EXPECT_EQ(hex(record_.photo.view()), "F1F2");
    EXPECT_EQ(hex(record_.fingerprint.view()), hex(first_));
    EXPECT_EQ(hex(record_.raw_reply.view()), hex(first_));
  }
}

TEST_F(CardRecord, NewTextsLeaveNothingOfThePersonBefore) {
  const uint8_t* kept_pointer = record_.photo.view().data();
  // The first nine fields, 15+1+2+8+35+18+15+8+8 = 110 characters, end at byte 220, so a text cut
  // there is accepted; 219 is refused above.
  ASSERT_TRUE(record_.Store(kTexts, card_data(cut(other_text_, 220), {})));
  EXPECT_STREQ(record_.name.c_str(), "Other");
  EXPECT_EQ(record_.photo.length() + record_.fingerprint.length() + record_.raw_reply.length(), 0);
  // A length of zero is not enough: the old photo bytes must be gone from the storage too.
  EXPECT_EQ(hex({kept_pointer, 2}), "0000");
}

TEST_F(CardRecord, OtherPartsJoinTheTextsAndMayFillTheirFields) {
  EXPECT_TRUE(record_.Store(kPhoto, card_data(other_text_, bytes("E1*4096"))));
  EXPECT_TRUE(record_.Store(kFingerprint, bytes("FF*4096")));
  EXPECT_TRUE(record_.Store(kRawReply, bytes("FE*8192")));
  EXPECT_EQ(hex(record_.name.view()), "BABAC3FB");
  EXPECT_EQ(hex(record_.photo.view()), hex(bytes("E1*4096")));
  EXPECT_EQ(hex(record_.fingerprint.view()), hex(bytes("FF*4096")));
  EXPECT_EQ(hex(record_.raw_reply.view()), hex(bytes("FE*8192")));
}

TEST_F(CardRecord, UnknownCodesGetTheDefaultNames) {
  // Gender 9 falls back to 女 (C5AE); a nation code of one digit matches no two-digit code and
  // gives 无 (CEDE).
  ASSERT_TRUE(record_.Store(kTexts, card_data(text_with(1, u"9"), {})));
  EXPECT_EQ(hex(record_.gender.view()), "C5AE");
  ASSERT_TRUE(record_.Store(kTexts, card_data(text_with(2, u"1"), {})));
  EXPECT_EQ(hex(record_.nation.view()), "CEDE");
}

}  // namespace
}  // namespace sdtapi::test
