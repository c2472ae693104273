#include "support/any_operation.h"

#include <algorithm>
#include <cstring>
#include <list>

namespace sdtapi::test {
namespace {

constexpr int64_t kMostElements = 1 << 21;

// The value that a variable of that type has once it is given `number`.
int64_t as_type(int64_t number, size_t width, bool is_signed) {
  const int unused_bits = 64 - 8 * static_cast<int>(std::min(width, sizeof number));
  const uint64_t shifted = static_cast<uint64_t>(number) << unused_bits;
  return is_signed ? static_cast<int64_t>(shifted) >> unused_bits
                   : static_cast<int64_t>(shifted >> unused_bits);
}

Bytes self_described(Size::Content content, Choices& choices) {
  const size_t length = content == Size::kCounted8 ? choices.Byte() : choices.Number() & 0xFFFF;
  const auto high = static_cast<uint8_t>(length >> 8);
  const auto low = static_cast<uint8_t>(length);
  if (content == Size::kCounted8) return Bytes{low} + choices.Block(length);
  if (content == Size::kCounted32) return Bytes{0, 0, high, low} + choices.Block(length);
  return choices.Block(2 * length) + Bytes{0, 0};
}

}  // namespace

size_t Operation::slot() const {
  uintptr_t offset_plus_one = 0;
  std::memcpy(&offset_plus_one, &member_, sizeof offset_plus_one);
  return (offset_plus_one - 1) / sizeof(void*);
}

std::set<size_t> Operation::pointer_arguments() const {
  std::set<size_t> numbers;
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].pointer) numbers.insert(i);
  }
  return numbers;
}

std::optional<int> Operation::Call(ReaderDevice& device, Series series, Choices& choices,
                                   std::optional<size_t> null_argument) const {
  Numbers numbers{};
  for (size_t i = 1; i < parameters_.size(); ++i) {
    const Parameter& parameter = parameters_[i];
    if (!parameter.characters)
      numbers[i] = as_type(choices.Number(), parameter.width, parameter.is_signed);
  }

  std::list<Bytes> memory;
  Pointers pointers{};
  for (size_t i = 1, sized = 0; i < parameters_.size(); ++i) {
    const Parameter& parameter = parameters_[i];
    if (!parameter.pointer) continue;
    Bytes block;
    if (parameter.text) {
      const std::string text = choices.Text();
      block.assign(text.c_str(), text.c_str() + text.size() + 1);
    } else if (const Size& size = sizes_.at(sized++); size.content != Size::kArbitrary) {
      block = self_described(size.content, choices);
    } else {
      const int64_t count = size.rule ? size.rule(numbers)
                                      : size.factor * std::max<int64_t>(numbers[size.argument], 0) +
                                            (series == kOnR70 ? size.on_r70 : size.on_k5);
      if (count > kMostElements) return std::nullopt;
      block.resize(static_cast<size_t>(std::max<int64_t>(count, 0)) * parameter.width);
      if (parameter.characters && !block.empty()) {
        const std::string text = choices.Text().substr(0, block.size() - 1);
        std::ranges::copy(text, block.begin());
      } else if (count == 1) {
        std::memcpy(block.data(), &numbers[i], std::min(block.size(), sizeof numbers[i]));
      } else {
        std::ranges::copy(choices.Block(std::min<size_t>(block.size(), 300)), block.begin());
      }
    }
    // A copy has no spare capacity in which an overrun could hide.
    if (i != null_argument) pointers[i] = memory.emplace_back(block).data();
  }
  return invoke_(member_, device, numbers, pointers);
}

}  // namespace sdtapi::test
