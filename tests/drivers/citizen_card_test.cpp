#include <gtest/gtest.h>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// Commands, each with its answer.
using Dialogue = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kSelectDirectory = "00A40400 0E '2PAY.SYS.DDF01'";
constexpr const char* kSelectPayment = "00A40400 08 A000000632010105";
constexpr const char* kSelectSocial = "00A40400 0F 'sx1.sh.' C9E7BBE1B1A3D5CF";
constexpr const char* kNumber = "000000000000007B";

// clang-format off

Dialogue purse(const std::string& digits, const Dialogue& then = {}) {
  Dialogue all{{kSelectDirectory, "9000"}, {kSelectPayment, "6F00 9000"},
               {"00B095001E", "EE*10 " + digits + " 9000"}};
  all.insert(all.end(), then.begin(), then.end());
  return all;
}

Dialogue purse_123(const Dialogue& then) { return purse("00*8 0123 EE*10", then); }

Dialogue social(const std::string& record3, const std::string& record1 = "") {
  Dialogue all{{kSelectSocial, "9000"}, {"00A40200 02 EF05", "9000"}, {"00B2030406", record3}};
  if (!record1.empty()) all.emplace_back("00B2010412", record1);
  return all;
}

Dialogue issued_in(const std::string& area) { return social("0304 32 9000", "0110" + area + "9000"); }

std::string counted(const std::string& data) {
  return hex(Bytes{0, static_cast<uint8_t>(bytes(data).size())}) + " " + data;
}

// In both of these an empty dialogue stands for a chip that is not there.
Row contactless(Row row, const Dialogue& dialogue) {
  row.Sends("040D").Sends("0400").Within(5100).Sends("042F 01").Sends("0433 26");
  if (dialogue.empty()) return row.Status(1);
  row.Gets("0800").Sends("0434 93").Gets("04 11223344").Sends("0435 93 04 11223344").Gets("20")
      .Sends("0401 26").Gets("0800").Sends("0443").Gets("0A 00 01 01");
  for (const auto& [command, answer] : dialogue) {
    row.Sends("0411" + counted(command)).Within(6750).Gets(counted(answer));
  }
  return row;
}

Row contact(Row row, const Dialogue& dialogue) {
  row.Sends("0301 00 00 00");
  if (dialogue.empty()) return row.Status(1);
  row.Gets("00 3B00");
  for (const auto& [command, answer] : dialogue) row.Sends("0304 00" + command).Within(60000).Gets(answer);
  return row;
}

TEST(CitizenCard, Classification) {
  const Row classify = CALL(ClassifyCitizenCard(0, out[0], out[1]));
  const Row contact_only = contactless(classify, {});
  const Row dual = contactless(classify, purse_123(social("0304 32 9000")));
  check_rows(kR70, {
      contactless(classify, purse_123(social("0304 33 9000"))).Gives(kNumber, "11"),
      contact(contactless(classify, purse_123({{kSelectSocial, "6A82"}})), {}).Gives(kNumber, "07"),
      contact(dual, issued_in("330182")).Gives(kNumber, "01"),
      contact(dual, {{kSelectSocial, "90"}}).Gives(kNumber, ""),
      contact(contact_only, social("0304 33 9000")).Gives("", "11"),
      contact(contact_only, issued_in("330182")).Gives("", "08"),
      contact(contact_only, issued_in("330200")).Gives("", "01"),
      contact(contact_only, issued_in("320100")).Gives("", "09"),
      contact(contact_only, social("0304 32 9000", "6A83")).Returns(kFailed).Gives("", ""),
      contact(contact_only, {}).Returns(kFailed).Gives("", ""),
  });
  check_rows(kK5, {
      CALL(ClassifyCitizenCard(0, out[0], out[1])).Sends("4E 0A00").Within(5100).Sends("87 41")
          .Sends("41 00").Silence().Sends("83 0C").Sends("7E").Status(1).Returns(kFailed).Gives("", ""),
  });
}

TEST(CitizenCard, NumberWrapsAndRejectsNoDigit) {
  const Row classify = CALL(ClassifyCitizenCard(0, out[0], out[1]));
  const Dialogue marked = social("0304 33 9000");
  check_rows(kR70, {
      contactless(classify, purse("99*10", marked)).Gives("6BC75E2D630FFFFF", "11"),
      contactless(classify, purse("00*9 1A", marked)).Gives("000000000000001B", "11"),
  });
}

TEST(CitizenCard, AStatusWordIsNeverTakenForData) {
  const Row classify = CALL(ClassifyCitizenCard(0, out[0], out[1]));
  check_rows(kR70, {
      contact(contactless(classify, purse("12*9")), {}).Gives("", "07"),
      contact(contactless(classify, {}), social("0304 9000")).Gives("", ""),
      contact(contactless(classify, {}), issued_in("3301")).Returns(kFailed).Gives("", ""),
  });
}

TEST(CitizenCard, InternalAuthentication) {
  const Row authenticate = CALL(CitizenInternalAuth(0, "0102030405060a0Bxx", out[0]));
  const std::string command = "00880001 08 0102030405060A0B";
  check_rows(kR70, {
      contactless(authenticate, purse_123({{command, "C1*8 9000"}})).Gives("C1C1C1C1C1C1C1C1"),
      contactless(authenticate, purse_123({{command, "C1*7 9000"}})).Returns(kFailed).Gives(""),
      contactless(authenticate, purse_123({{command, "C1*8 6300"}})).Returns(kFailed).Gives(""),
      contactless(authenticate, {{kSelectDirectory, "6A82"}}).Returns(kFailed).Gives(""),
      contactless(authenticate, {}).Returns(kNoCard).Gives(""),
      CALL(CitizenInternalAuth(0, "010203040506070", out[0])).Returns(kFailed).Gives(""),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
