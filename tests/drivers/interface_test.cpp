// The interface as a whole.
#include <gtest/gtest.h>

#include "support/any_operation.h"
#include "support/fake_devices.h"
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

}  // namespace
}  // namespace sdtapi::test
