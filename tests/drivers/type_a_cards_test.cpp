#include <gtest/gtest.h>

#include "config/product.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

constexpr const char* kKey = "A0A1A2A3A4A5";
constexpr const char* kData = "101112131415161718191A1B1C1D1E1F";
constexpr uint32_t kSerial = 0xC4332211;

// clang-format off

// The exchanges that find the card with kSerial, in mode 0.
Row found_by_r70(Row row) {
  return row.Sends("0433 26").Gets("0400").Sends("0434 93").Gets("04 112233C4")
      .Sends("0435 93 04 112233C4").Gets("08").Sends("0401 26").Gets("0400");
}

Row found_by_k5(Row row) {
  return row.Sends("41 00").Gets("0400").Sends("42 00 00000000").Gets("112233C4")
      .Sends("43 112233C4").Gets("08");
}

TEST(TypeACards, R70FindsCards) {
  check_rows(kR70, {
      CALL(RequestTypeA(0, 2, out[0])).Sends("0433 52").Gets("4403").NoLess().Gives(0x0344),
      CALL(FindCard(0, 0, out[0])).Sends("0433 26").Status(3).Returns(kNoCard),
      CALL(AnticollisionTypeALevel(0, 0x95, 7, out[0])).Sends("0434 95").Gets("04 112233C4").NoLess().Gives(kSerial),
      CALL(SelectTypeALevel(0, 0x93, kSerial, out[0])).Sends("0435 93 04 112233C4").Gets("08").NoLess().Gives(8),
      CALL(HaltTypeA(0)).Sends("0437").Status(1).Returns(kRefused),
      found_by_r70(CALL(FindCardHex(0, 0, out[0]))).NoLess().Gives("C4332211"),
      found_by_r70(CALL(FindCardSnrText(0, 0, out[0]))).Gives("3291685393"),
      found_by_r70(CALL(FindCardUid(0, 0, out[0]))).Gives("112233C4"),
      CALL(FindCardUidLevel3Hex(0, 1, out[0], out[1])).Sends("0433 52").Gets("8400")
          .Sends("0434 93").Gets("04 88010203").Sends("0435 93 04 88010203").Gets("04")
          .Sends("0434 95").Gets("04 88040506").Sends("0435 95 04 88040506").Gets("04")
          .Sends("0434 97").Gets("04 0708090A").Sends("0435 97 04 0708090A").Gets("20")
          .NoLess().Gives(10, "0102030405060708090A"),
      CALL(WaitForCardHex(0, 2, out[0])).Sends("0429 07D0").Within(7000).Gets(ramp(5)).NoLess().Gives(ramp(5)),
      CALL(WaitForCardData(0, 300, out[0], out[1])).Sends("0429 012C").Within(5300).Gets(ramp(7)).Gives(7, ramp(7)),
      CALL(WaitForCard(0, 66, out[0])).Returns(kFailed),
  });
  check_sequence(kR70, {
      CALL(RequestTypeA(0, 1, out[0])).Sends("0433 52").Gets("0400").Gives(4),
      CALL(SelectTypeA(0, 1, out[0])).Sends("0435 93 04 01000000").Gets("08")
          .Sends("0401 52").Status(3).Gives(8).Returns(kNoCard),
  });
}

TEST(TypeACards, K5FindsCards) {
  check_rows(kK5, {
      CALL(RequestTypeA(0, 0xFF, out[0])).Sends("41 81").Status(1).Sends("41 81").Gets("4403").NoLess().Gives(0x0344),
      CALL(RequestTypeA(0, 0, out[0])).Sends("41 00").Status(1).Sends("41 00").Status(1).Returns(kNoCard),
      CALL(RequestTypeA(0, 0, out[0])).Sends("41 00").Silence().Returns(kFailed),
      CALL(AnticollisionTypeALevel(0, 0x95, 7, out[0].Holding(0x11))).Sends("59 95 07 11000000")
          .Gets("112233C4").NoLess().Gives(kSerial),
      CALL(AnticollisionTypeALevel3(0, 7, out[0].Holding(0x11))).Sends("A4 07 11000000").Gets("112233C4").Gives(kSerial),
      CALL(AnticollisionTypeA(0, 0, nullptr)).Returns(kFailed),
      CALL(SelectTypeALevel(0, 0x95, kSerial, out[0])).Sends("5A 112233C4 95").Gets("20").Gives(0x20),
      CALL(SelectTypeALevel3(0, kSerial, out[0])).Sends("A5 112233C4").Gets("20").Gives(0x20),
      CALL(HaltTypeA(0)).Sends("45").Silence(),
      found_by_k5(CALL(FindCardUidLevel3(0, 0, out[0], out[1]))).Gives(4, "112233C4"),
      CALL(FindCardUidHex(0, 0, out[0])).Sends("41 00").Gets("4400")
          .Sends("42 00 00000000").Gets("88010203").Sends("43 88010203").Gets("04")
          .Sends("A2 00 00000000").Gets("04050607").Sends("A3 04050607").Gets("04").Gives("01020304050607"),
      CALL(WaitForCard(0, 3, out[0])).Sends("C8 03").Within(8000).Gets(ramp(5)).NoLess().Gives(ramp(5)),
      CALL(WaitForCardData(0, 2500, out[0], out[1])).Sends("C8 02").Within(7000).Gets(ramp(6)).Gives(5, ramp(5)),
      CALL(WaitForCardData(0, 256000, out[0], out[1])).Returns(kFailed),
      CALL(WaitForCardData(0, -1, out[0], out[1])).Returns(kFailed),
      CALL(SendCmd52(0, 1, 2)).Sends("52 01 02"),
      CALL(RunCmd60(0)).Sends("60 01 11*16"),
  });
}

TEST(TypeACards, R70KeepsKeysInItsUserMemory) {
  const std::string key = kKey;
  check_rows(kR70, {
      CALL(LoadSectorKeyHex(0, 6, 39, kKey)).Sends("0501 0000059A 00000006" + key),
      CALL(AuthSector(0, 1, 2)).Sends("0500 000001F8 00000006").Gets(key).Sends("0404 60 0B" + key),
      CALL(AuthSector(0, 1, 2)).Sends("0500 000001F8 00000006").Status(1).Returns(kRefused),
      CALL(AuthBlock(0, 4, 33, 2)).Sends("0500 00000192 00000006").Gets(key).Sends("0404 61 92" + key),
      found_by_r70(CALL(FindAndAuthSector(0, 0, 9, 0, 0)))
          .Sends("0500 00000000 00000006").Gets(key).Sends("0404 60 03" + key),
      CALL(AuthSector(0, 3, 0)).Returns(kFailed),
      CALL(AuthBlockWithKeyHex(0, 7, 0, kKey)).Returns(kFailed),
  });
}

TEST(TypeACards, K5Keys) {
  const std::string key = kKey;
  check_rows(kK5, {
      CALL(LoadSectorKeyHex(0, 4, 15, kKey)).Sends("4C 04 0F" + hex(product::kK5SectorValues[15]) + "0000" + key + "0000"),
      CALL(LoadSectorKeyHex(0, 4, 16, kKey)).Sends("4C 04 10 00*8 " + key + "0000"),
      CALL(AuthBlock(0, 3, 2, 1)).Sends("56 03 02 01"),
      CALL(AuthSectorWithKeyHex(0, 4, 31, kKey)).Sends("90 04 7F 00" + key),
      CALL(AuthSectorWithKeyHex(0, 4, 32, kKey)).Sends("90 04 8F 00" + key),
      CALL(AuthSectorWithKeyHex(0, 4, 39, kKey)).Sends("90 04 FF 00" + key),
      CALL(FindAndAuthSector(0, 1, kSerial, 4, 2)).Sends("40 01 112233C4 04 02"),
  });
}

TEST(TypeACards, NothingWrapsOntoAnotherSector) {
  for (const char* model : {kR70, kK5}) {
    check_rows(model, {
        CALL(AuthSectorWithKeyHex(0, 0, 40, kKey)).Returns(kFailed),
        CALL(WriteSectorTrailerHex(0, 40, kKey, 0, 0, 0, 1, 0, kKey)).Returns(kFailed),
    });
  }
  check_rows(kR70, {
      CALL(LoadSectorKeyHex(0, 6, 40, kKey)).Returns(kFailed),
      CALL(AuthSector(0, 0, 40)).Returns(kFailed),
      CALL(AuthBlock(0, 0, 40, 0)).Returns(kFailed),
      CALL(AuthBlock(0, 0, 39, 16)).Returns(kFailed),
  });
}

TEST(TypeACards, Blocks) {
  const std::string data = kData;
  check_rows(kR70, {
      CALL(ReadBlockHex(0, 5, out[0])).Sends("0405 05").Gets(data).NoLess().Gives(data),
      CALL(WriteBlockHex(0, 5, kData + 1)).Returns(kFailed),
      found_by_r70(CALL(FindAndWriteBlockHexAlt(0, 0, 5, out[0], kData))).Sends("0406 05" + data).Gives(kSerial),
      found_by_r70(CALL(FindAndReadBlockHexAlt(0, 0, 5, 9, out[0], out[1])))
          .Sends("0405 05").Gets(data).Gives(data, kSerial),
  });
  check_rows(kK5, {
      CALL(WriteBlockHex(0, 5, kData)).Sends("47 05" + data),
      CALL(FindAndWriteBlockHex(0, 1, 5, out[0].Holding(kSerial), kData)).Sends("32 01 05 112233C4" + data),
      CALL(FindAndReadBlockHex(0, 1, 5, 9, out[0], out[1])).Sends("33 01 05 09000000")
          .Gets(data + "112233C4").NoLess().Gives(data, kSerial),
      found_by_k5(CALL(VerifyBlockHexAlt(0, kSerial, 4, 200, kData))).Sends("44 04 24").Sends("46 C8").Gets(data).NoLess(),
      found_by_k5(CALL(VerifyBlockHex(0, kSerial, 4, 127, kData))).Sends("44 04 1F")
          .Sends("46 7F").Gets(ramp(15, 0x10) + "00").Returns(kRefused),
      found_by_k5(CALL(VerifyBlockHex(0, kSerial + 1, 4, 200, kData))).Returns(kFailed),
  });
}

TEST(TypeACards, SectorTrailer) {
  check_rows(kK5, {
      CALL(WriteSectorTrailerHex(0, 35, kKey, 0, 0, 0, 1, 0x69, "B0B1B2B3B4B5"))
          .Sends("47 BF A0A1A2A3A4A5 FF0780 69 B0B1B2B3B4B5"),
      CALL(WriteSectorTrailer(0, 1, in("AA*6"), 4, 6, 1, 3, 0, in("BB*6"))).Sends("47 07 AA*6 5C33CA 00 BB*6"),
      CALL(WriteSectorTrailerHex(0, 1, kKey, 0, 0, 0, 8, 0, kKey)).Returns(kFailed),
  });
}

TEST(TypeACards, ValueBlocks) {
  check_sequence(kR70, {
      CALL(InitValue(0, 5, 0x01020304)).Sends("0407 05 01020304"),
      CALL(ReadValue(0, 5, out[0])).Sends("0408 05").Gets("01020304").Gives(0x01020304),
      CALL(IncrementValue(0, 5, 258)).Sends("0409 05 00000102"),
      CALL(DecrementValue(0, 5, 258)).Sends("040A 05 00000102"),
      CALL(RestoreValue(0, 5)),
      CALL(TransferValue(0, 6)).Sends("040B 05 06"),
  });
  check_rows(kK5, {
      CALL(InitValue(0, 5, 258)).Sends("47 05 02010000 FDFEFFFF 02010000 05FA05FA"),
      CALL(ReadValue(0, 5, out[0])).Sends("46 05").Gets("02010000 FDFEFFFF 02010000 05FA05FA").NoLess().Gives(258),
      CALL(ReadValue(0, 5, out[0])).Sends("46 05").Gets("02010000 FDFEFFFF 02010001 05FA05FA").Returns(kFailed),
      CALL(ReadValue(0, 5, out[0])).Sends("46 05").Gets("02010000 FDFEFFFF 02010000 05FA05FB").Returns(kFailed),
      CALL(IncrementValue(0, 5, 258)).Sends("48 05 02010000").Sends("4B 05"),
      CALL(DecrementValue(0, 5, 258)).Sends("49 05 02010000").Sends("4B 05").Status(1).Returns(kRefused),
      CALL(DecrementValue(0, 5, 258)).Sends("49 05 02010000").Status(1).Returns(kRefused),
      CALL(RestoreValue(0, 5)).Sends("4A 05"),
  });
}

TEST(TypeACards, TheTagTypeChoosesThe16BitValue) {
  check_sequence(kR70, {
      CALL(RequestTypeA(0, 0, out[0])).Sends("0433 26").Gets("1000").Gives(0x10),
      CALL(InitValue(0, 9, 258)).Sends("0406 04 0201FDFE FF*12"),
      CALL(InitValue(0, 9, 0x10000)).Returns(kFailed),
      CALL(ReadValue(0, 9, out[0])).Sends("0405 04").Gets("0201FDFE 0300FCFF 00*8").Gives(258),
      CALL(ReadValue16(0, out[0])).Sends("0405 04").Gets("0201FDFF 0300FCFF 00*8").Gives(3),
      CALL(DecrementValue(0, 9, 2)).Sends("0405 04").Gets("0201FCFE 0300FCFF 00*8").Sends("040A 05 00000002"),
      CALL(DecrementValue(0, 9, 2)).Sends("0405 04").Gets("00*16").Returns(kFailed),
      CALL(DecrementValue(0, 9, 0x10002)).Returns(kFailed),
  });
  check_sequence(kK5, {
      CALL(RequestTypeA(0, 0, out[0])).Sends("41 00").Gets("1000").Gives(0x10),
      CALL(DecrementValue(0, 9, 2)).Sends("46 04").Gets("0201FDFE FF*12").Sends("49 04 02000000"),
  });
}

TEST(TypeACards, TagCards) {
  const std::string key = kKey;
  check_sequence(kR70, {
      CALL(FindTag(0, 0, out[0])).Sends("0433 26").Gets("000C").Sends("0461").Gets("0000 112233C4").Gives(kSerial),
      CALL(AuthBlockWithKeyHex(0, 7, 5, kKey)).Sends("0464 05" + key),
      CALL(ReadTagWordHex(0, 5, out[0])).Sends("0462 05").Gets("11223344").Gives("11223344"),
      CALL(WriteTagWordHex(0, 5, "11223344")).Sends("0463 05 11223344"),
      CALL(RequestTypeA(0, 0, out[0])).Sends("0433 26").Status(1).Returns(kNoCard),
      CALL(AuthBlockWithKeyHex(0, 0, 5, kKey)).Sends("0404 60 05" + key),
  });
  check_rows(kK5, {
      CALL(ReadTagIdHex(0, out[0])).Sends("C7").Gets("11223344").NoLess().Gives("11223344"),
      CALL(ReadTagWord(0, 5, out[0])).Sends("C5 05").Gets("112233C4").NoLess().Gives(kSerial),
      CALL(WriteTagWord(0, 5, &kSerial)).Sends("C6 05 112233C4"),
      CALL(WriteTagWordHex(0, 5, "1122334")).Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
