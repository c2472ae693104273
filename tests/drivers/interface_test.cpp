// The interface as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "support/any_operation.h"
#include "support/fake_devices.h"
#include "support/temp_folder.h"
#include "support/test_reader.h"

namespace sdtapi::test {
namespace {

TEST(Interface, Has786OperationsInTheirOrder) {
  struct Extended : ReaderDevice {
    virtual void Next() {}
  };
  constexpr size_t kDestructorSlots = 2;
  size_t slot = kDestructorSlots;
  for (const Operation& operation : all_operations())
    EXPECT_EQ(operation.slot(), slot++) << operation.name();
  EXPECT_EQ(all_operations().size() + 1, 786U);

  const auto next = static_cast<void (ReaderDevice::*)()>(&Extended::Next);
  EXPECT_EQ(Operation("", next, kNeither, {}).slot(), slot)
      << "an operation is missing from the table";
}

// Whether some arguments, out of `tries`, make it talk to the reader or give anything but -1.
bool does_something(const Operation& operation, Series series, uint32_t tries) {
  bool talked = false;
  TestReader reader(series == kOnR70 ? kR70 : kK5, [&](const Exchange&) {
    talked = true;
    return std::nullopt;
  });
  reader.BeginAesSession();
  for (uint32_t seed = 0; seed < tries; ++seed) {
    const Bytes input = arbitrary_input(seed, 100);
    Choices choices(input);
    if (operation.Call(reader.device(), series, choices).value_or(-1) != -1 || talked) return true;
  }
  return false;
}

TEST(Interface, EachSeriesSupportsExactlyItsOperations) {
  FakeSerialBus for_the_loop_back_test;
  for (const Series series : {kOnR70, kOnK5}) {
    for (const Operation& operation : all_operations()) {
      const bool supported = (operation.series() & series) != 0;
      EXPECT_EQ(does_something(operation, series, supported ? 20000 : 30), supported)
          << operation.name() << (series == kOnR70 ? " on r70" : " on k5");
    }
  }
}

// What a reader answers to one request after the other, the last of them over and over.
using Script = std::vector<Bytes>;

// Between them, they take every operation as far as its pointers.
const std::vector<Script>& scripts() {
  static const Bytes sam = bytes("0000 AAAAAA9669");
  static const Bytes sam_read = sam + bytes("0054 000090 0001 0001 0001 01*74 C5");
  static const std::vector<Script> all{
      // Plain fields, and counted ones.
      {bytes("01*64")},
      {bytes("0020 00*32")},
      {bytes("0000 0001 01*64")},
      {bytes("0001 0001 0001 0001 01*4")},
      // A 16-bit value block, and the three kinds of activation record.
      {bytes("0100 FEFF 00*12")},
      {bytes("0A 00 02 01*2")},
      {bytes("0B 00 0C 01*12")},
      {bytes("0C 01*8")},
      // A whole identity card; the security module, in one command and in a card read.
      {bytes("0108 000000 0100 0001 00*257")},
      {sam_read},
      {sam + bytes("0008 00009F 00*4 97"), sam + bytes("000C 000090 00*8 9C"), sam_read},
      // The PIN pad, a module, and the auxiliary unit's digits, tracks and clock.
      {bytes("AA 0000 01*4")},
      {bytes("0006 02 0001 01 01 03")},
      {bytes("08 55000000 A0 0101 F5")},
      {bytes("0A 55000000 B0 0101 0101 E5")},
      {bytes("0D 55000000 F0 01*7 A4")},
      // The operations on object 1 of the display's sub-channel 1.
      {bytes("01 00000001 00 01*8")},
      {bytes("01 00000001 01 01*8")},
      {bytes("01 00000001 81 01*8")},
      {bytes("01 00000001 82 01*8")},
  };
  return all;
}

// Leaves the state without which the operation has no use for its pointers.
void lead_up_to(std::string_view name, TestReader& reader) {
  std::array<uint8_t, 256> atqb{};
  if (name.starts_with("CopyIdCard")) reader->ReadIdCardWithFingerprint(0);
  if (name == "GetLastCardAnswer") reader->RequestTypeB(0, 0, 0, 0, atqb.data());
  if (name.ends_with("Mac") || name.ends_with("MacHex")) reader.BeginAesSession();
}

struct Outcome {
  int result;
  size_t exchanges;
};

Outcome try_out(const Operation& operation, Series series, const Script& script, Choices choices,
                std::optional<size_t> null_argument = {}) {
  constexpr size_t kMostAnswers = 40;
  size_t exchanges = 0;
  TestReader reader(series == kOnR70 ? kR70 : kK5, [&](const Exchange&) {
    const Response response{0, script[std::min(exchanges, script.size() - 1)]};
    return ++exchanges > kMostAnswers ? std::nullopt : std::optional(response);
  });
  lead_up_to(operation.name(), reader);
  const std::optional<int> result = operation.Call(reader.device(), series, choices, null_argument);
  return {result.value_or(kFailed), exchanges};
}

// The one pointer that the operation does not use, or lets be null.
std::optional<size_t> needless_pointer(std::string_view name, Series series) {
  if (name == "ConfigureAfterOpen") return 2;
  if (name.starts_with("SendBlockGetValues")) return 4;
  if (series == kOnR70 && name.starts_with("AttribTypeB")) return 1;
  if (series == kOnR70 && name == "DisplayTextWithGlyphs") return 6;
  return std::nullopt;
}

// The pointers for which no call was found that null makes fail, or fail in another way or sooner.
std::set<size_t> unchecked_pointers(const Operation& operation, Series series) {
  constexpr uint32_t kTriesOfAScript = 12;
  constexpr uint32_t kMostTries = 5000;
  const std::set<size_t> pointers = operation.pointer_arguments();
  if (pointers.empty()) return {};
  std::set<size_t> unchecked = pointers;
  unchecked.erase(needless_pointer(operation.name(), series).value_or(0));

  for (uint32_t seed = 0; seed < (unchecked.empty() ? kTriesOfAScript : kMostTries); ++seed) {
    const Script& script = scripts()[seed / kTriesOfAScript % scripts().size()];
    // A script's first call has 1 for every number.
    const Bytes input = seed % kTriesOfAScript == 0 ? Bytes(100, 1) : arbitrary_input(seed, 100);
    const Outcome valid = try_out(operation, series, script, Choices(input));
    if (valid.result == kFailed && valid.exchanges == 0) continue;
    for (const size_t pointer : pointers) {
      const Outcome null = try_out(operation, series, script, Choices(input), pointer);
      if (null.result < 0 && (null.result != valid.result || null.exchanges < valid.exchanges))
        unchecked.erase(pointer);
    }
  }
  return unchecked;
}

// A missing check either crashes or leaves its pointer among the unchecked ones. A new operation
// may need a new script.
TEST(Interface, RefusesNullForEveryPointer) {
  const TempFolder for_the_photo_files;
  FakeSerialBus bus;
  bus.plug = [](std::unique_ptr<Link>) {};  // a line that is hung up is not waited for
  for (const Series series : {kOnR70, kOnK5}) {
    for (const Operation& operation : all_operations()) {
      if ((operation.series() & series) == 0) continue;
      ASSERT_EQ(unchecked_pointers(operation, series), std::set<size_t>())
          << operation.name() << (series == kOnR70 ? " on r70" : " on k5");
    }
  }
}

}  // namespace
}  // namespace sdtapi::test
