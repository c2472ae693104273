#pragma once

#include <optional>

#include "drivers/reader_device.h"
#include "foundation/bytes.h"
#include "foundation/secret.h"

namespace sdtapi {

template <size_t kRoom>
struct CardBlock {
  ByteView view() const { return ByteView(bytes).first(length); }
  bool operator==(const CardBlock&) const = default;

  int length = 0;
  Secret<kRoom> bytes;
};

// The blocks of one read of one card.
struct CardData {
  CardBlock<kTextRoom> text;
  CardBlock<kPhotoRoom> photo;
  CardBlock<kFingerprintRoom> fingerprint;
  CardBlock<kExtraRoom> extra;
};

// Decides which card the read exports may hand out. The application reads a card with one call and
// fetches it with others, and must never be given the previous holder for the present one.
class CardCache {
 public:
  // The outcome of the application's own search.
  void AfterOwnFind(const std::optional<CardData>& found) { card_ = asked_for_ = found; }

  // The outcome of a search that a read export made by itself. An application that has the reader
  // closed after each call has its card searched for again, perhaps after the holder took it away.
  void AfterImplicitFind(const std::optional<CardData>& found) {
    if (found || !HoldsCardAskedFor()) card_ = found;
  }

  // Nothing after a failed read; before any read, a card of empty blocks.
  const std::optional<CardData>& card() const { return card_; }

 private:
  // The text block holds the identity number. The other blocks may be missing from one read.
  bool HoldsCardAskedFor() const { return card_ && asked_for_ && card_->text == asked_for_->text; }

  std::optional<CardData> card_ = CardData{};
  std::optional<CardData> asked_for_;
};

}  // namespace sdtapi
