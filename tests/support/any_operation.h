// Calls any operation with arbitrary arguments, each pointer to memory of exactly the size that
// reader_device.h asks for.
#pragma once

#include <array>
#include <bit>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "drivers/reader_device.h"
#include "support/choices.h"

namespace sdtapi::test {

enum Series { kNeither = 0, kOnR70 = 1, kOnK5 = 2, kOnBoth = 3 };

// The value of each argument, the handle being number 0; of a pointer, what it points to.
using Numbers = std::array<int64_t, 25>;

// How many elements lie behind a pointer: `factor` times an argument, plus a constant.
struct Size {
  enum Content { kArbitrary, kCounted8, kCounted32, kWideText };

  constexpr Size(int64_t constant) : on_r70(constant), on_k5(constant) {}
  constexpr Size(Content kind) : content(kind) {}
  constexpr explicit Size(int64_t (*function)(const Numbers&)) : rule(function) {}

  int64_t on_r70 = 0;
  int64_t on_k5 = 0;
  size_t argument = 0;
  int64_t factor = 0;
  int64_t (*rule)(const Numbers&) = nullptr;
  Content content = kArbitrary;
};

class Operation {
 public:
  // `sizes` has one entry for each pointer other than a const char*.
  template <typename R, typename... Parameters>
  Operation(const char* name, R (ReaderDevice::*member)(Parameters...), Series series,
            std::initializer_list<Size> sizes)
      : name_(name),
        series_(series),
        member_(std::bit_cast<AnyMember>(member)),
        invoke_(&Invoke<R, Parameters...>),
        parameters_{Describe<Parameters>()...},
        sizes_(sizes) {}

  const char* name() const { return name_; }

  // The series that do something for it, or answer something other than -1.
  Series series() const { return series_; }

  // Its place in the table of virtual functions, as the Itanium C++ ABI lays that out.
  size_t slot() const;

  // The numbers of the arguments that are pointers.
  std::set<size_t> pointer_arguments() const;

  // The result, with 0 for a pointer or none. Nothing when the arguments needed too much memory.
  // A `null_argument` is passed as null, and leaves the others as they would have been.
  std::optional<int> Call(ReaderDevice& device, Series series, Choices& choices,
                          std::optional<size_t> null_argument = {}) const;

 private:
  using AnyMember = void (ReaderDevice::*)();
  using Pointers = std::array<void*, std::tuple_size_v<Numbers>>;

  struct Parameter {
    bool pointer;
    bool text;  // const char*
    bool characters;
    size_t width;  // of the number, or of one element
    bool is_signed;
  };

  template <typename T>
  static Parameter Describe() {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    using Element = std::conditional_t<std::is_void_v<Pointee>, uint8_t, Pointee>;
    return {std::is_pointer_v<T>, std::is_same_v<T, const char*>, std::is_same_v<Element, char>,
            sizeof(Element), std::is_signed_v<Element>};
  }

  template <typename T>
  static T Argument(const Numbers& numbers, const Pointers& pointers, size_t index) {
    if constexpr (std::is_pointer_v<T>) {
      return static_cast<T>(pointers[index]);
    } else {
      return static_cast<T>(numbers[index]);
    }
  }

  template <typename R, typename... Parameters>
  static int Invoke(AnyMember member, ReaderDevice& device, const Numbers& numbers,
                    const Pointers& pointers) {
    const auto operation = std::bit_cast<R (ReaderDevice::*)(Parameters...)>(member);
    const auto call = [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      return (device.*operation)(Argument<Parameters>(numbers, pointers, kIndex)...);
    };
    if constexpr (std::is_integral_v<R>) {
      return call(std::index_sequence_for<Parameters...>());
    } else {
      call(std::index_sequence_for<Parameters...>());
      return 0;
    }
  }

  const char* name_;
  Series series_;
  AnyMember member_;
  int (*invoke_)(AnyMember, ReaderDevice&, const Numbers&, const Pointers&);
  std::vector<Parameter> parameters_;
  std::vector<Size> sizes_;
};

// In the order of the interface, without the destructor.
const std::vector<Operation>& all_operations();

}  // namespace sdtapi::test
