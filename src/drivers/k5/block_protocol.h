// The half-duplex block protocol of ISO/IEC 14443-4. A k5 reader only carries one block to the card
// and one back, so chaining, numbering and recovery are up to the host.
#pragma once

#include <optional>

#include "drivers/k5/k5_channel.h"

namespace sdtapi {

// A reader command that takes one frame to the card. Its reply holds just the card's frame.
struct BlockCarrier {
  Reply (*carry)(K5Channel& channel, Data frame, uint8_t units);
  size_t longest_answer;  // of a whole exchange
};

// For the reader's own framing and for the long one.
extern const BlockCarrier kShortCarrier;
extern const BlockCarrier kLongCarrier;

// The PCB that an activated card starts from, so that its first I-block has the number 0.
inline constexpr uint8_t kPcbAfterActivation = 0x0B;

// What a failed exchange leaves behind, until the card is activated again.
enum class BlockState : uint8_t {
  kInStep,
  kInDoubt,      // the card may or may not have got the last block
  kChainBroken,  // the card may hold the first blocks of a chain, and would add the next block to
                 // it
};

// What a call that failed leaves behind, whether the host or the reader sent its blocks, or it was
// an activation that may or may not have reached the card. Only an activation that the card answers
// ends a broken chain.
inline void lose_step(BlockState& state, bool may_have_chained) {
  if (may_have_chained) {
    state = BlockState::kChainBroken;
  } else if (state == BlockState::kInStep) {
    state = BlockState::kInDoubt;
  }
}

// The most that goes in one block to any card: the smallest frame that a card may ask for holds 16
// bytes, of which PCB, CID and CRC take four.
inline constexpr size_t kLongestSingleBlock = 16 - 4;

// One command to the card and its answer.
class BlockExchange {
 public:
  // `last_pcb` and `state` keep the block numbering from one exchange to the next. While a chain is
  // broken, nothing goes out.
  BlockExchange(const BlockCarrier& carrier, K5Channel& channel, uint8_t& last_pcb,
                BlockState& state, uint8_t units)
      : carrier_(carrier), channel_(channel), last_pcb_(last_pcb), state_(state), units_(units) {}

  Reply Run(Data apdu, size_t frame_size) &&;

 private:
  class CardBlock;
  struct Turn;

  // What a block of the host's asks the card for.
  enum class Phase {
    kCommandChain,  // a chained I-block: its R(ACK)
    kCommandEnd,    // the last I-block: the first I-block of the answer
    kAnswerChain,   // an R(ACK): the next I-block of the answer
  };

  std::optional<CardBlock> SendCommand(ByteView command, size_t segment_size);
  Reply ReceiveAnswer(CardBlock block);

  // Sends a block and sees it through time extensions and errors until the card gives what it asks
  // for. Nothing when a limit is reached first, or when going on could run a command twice or give
  // an older one's answer.
  std::optional<CardBlock> TakeTurn(Phase phase, uint8_t pcb, ByteView information = {});
  // A whole turn, for the block of the answer that has this number.
  std::optional<CardBlock> SendRAck(uint8_t number);

  CardBlock SendRNak(uint8_t number);
  CardBlock SendWtxAnswer(const CardBlock& request);
  CardBlock Send(uint8_t pcb, ByteView information, uint8_t units);

  bool MayRetry() { return ++retries_ <= kRetryLimit; }
  bool MayStall() { return ++stalls_ <= kStallLimit; }

  static constexpr int kRetryLimit = 3;
  static constexpr int kStallLimit = 1000;  // time extensions and empty chained blocks

  const BlockCarrier& carrier_;
  K5Channel& channel_;
  uint8_t& last_pcb_;
  BlockState& state_;
  uint8_t units_;
  int retries_ = 0;
  int stalls_ = 0;
};

}  // namespace sdtapi
