#include "drivers/k5/block_protocol.h"

#include <array>
#include <utility>

#include "drivers/reader_device.h"

namespace sdtapi {
namespace {

// The PCBs of the host's blocks, which all announce a CID byte.
constexpr uint8_t kIBlock = 0x0A;
constexpr uint8_t kAck = 0xAA;
constexpr uint8_t kNak = 0xBA;
constexpr uint8_t kWtx = 0xFA;
constexpr uint8_t kChaining = 0x10;
constexpr uint8_t kNumber = 0x01;

constexpr uint8_t kCid = 0;
constexpr size_t kHeaderSize = 2;                   // PCB and CID
constexpr size_t kFrameOverhead = kHeaderSize + 2;  // and the CRC, which the reader adds
constexpr size_t kSmallestFrame = 7;

constexpr uint8_t kWtxMultiplier = 0x3F;
constexpr uint8_t kWtxUnits = 10;

Reply carry_short(K5Channel& channel, Data frame, uint8_t units) {
  if (channel.Command(0x86, kDefaultRoom).U8(units).Counted8(frame).Send() != kOk) {
    return Reply(kFailed);
  }
  const int timeout_ms = kDefaultTimeoutMs + units * kCardWaitUnitMs;
  Reply reply = channel.Receive(timeout_ms);
  if (!reply.status()) reply = channel.Receive(timeout_ms);
  reply.Narrow(reply.U8());
  return reply;
}

Reply carry_long(K5Channel& channel, Data frame, uint8_t units) {
  return channel.Command(0xD0, kDefaultRoom)
      .U8(units)
      .Bytes(frame)
      .Wait(units, kCardWaitUnitMs)
      .Run();
}

}  // namespace

constexpr BlockCarrier kShortCarrier{carry_short, UINT8_MAX};
constexpr BlockCarrier kLongCarrier{carry_long, kLongestApduAnswer};

// Whatever came back for a block of the host's.
class BlockExchange::CardBlock {
 public:
  explicit CardBlock(Reply reply) : reply_(std::move(reply)) {
    if (lost() || reply_.remaining() < kHeaderSize) return;
    constexpr uint8_t kTypeAndNumber = 0xF1;
    pcb_ = reply_.Take(kHeaderSize).front() & kTypeAndNumber;
  }

  bool lost() const { return reply_.result() != kOk; }
  bool is_information() const { return chained() || type() == 0x00; }
  bool chained() const { return type() == 0x10; }
  bool is_ack() const { return type() == 0xA0; }
  bool asks_for_time() const { return pcb_ == 0xF0 && !information().empty(); }

  uint8_t number() const { return pcb_ & kNumber; }
  ByteView information() const { return reply_.Peek(); }

 private:
  int type() const { return pcb_ & ~kNumber; }

  Reply reply_;
  uint8_t pcb_ = 0xFF;  // of no type
};

// The rules of each phase, for one block of the host's.
struct BlockExchange::Turn {
  enum class Sent { kBlock, kNak, kWtx };

  // Whether the card has given what the block asks for. A block number is held against the card
  // only where it is the sole way to tell a new block from a repeated one.
  bool EndsWith(const CardBlock& answer) const {
    if (blind) return false;
    const bool in_step = answer.number() == number;
    if (phase == Phase::kCommandChain) return answer.is_ack() && (in_step || last != Sent::kNak);
    if (!answer.is_information()) return false;
    if (in_step || last == Sent::kWtx) return true;
    if (phase == Phase::kCommandEnd) return last == Sent::kNak && !extended;
    return last == Sent::kNak || !answer.chained();
  }

  // Whether to send the block itself again, rather than ask with an R(NAK) what became of it.
  bool RepeatsAfter(const CardBlock& answer) const {
    // An R(ACK) does no harm twice.
    if (last == Sent::kBlock) return phase == Phase::kAnswerChain && answer.lost();
    // A card that has asked for time has the command, and would run it a second time.
    if (phase == Phase::kCommandEnd && extended) return false;
    return last == Sent::kNak && answer.is_ack();
  }

  // Whether the card has shown its number, but there is no telling if it has taken the block: a
  // repeat could run the command twice, and an I-block could be an older command's.
  bool GivesUpAfter(const CardBlock& answer) const {
    return answer.is_ack() ? blind || answered : blind && answer.is_information();
  }

  Phase phase;
  uint8_t number;
  Sent last = Sent::kBlock;
  bool extended = false;
  bool answered = false;  // by an I-block with the wrong number
  bool blind = false;     // an R(NAK) went out while the numbering was in doubt
};

Reply BlockExchange::Run(Data apdu, size_t frame_size) && {
  if (!apdu.ok() || apdu.size() > kLongestApdu) return Reply(kFailed);
  if (frame_size < kSmallestFrame) return Reply(kRefused);
  if (state_ == BlockState::kChainBroken) return Reply(kFailed);
  const size_t segment_size = frame_size - kFrameOverhead;
  std::optional<CardBlock> first = SendCommand(apdu.view(), segment_size);
  if (!first) {
    lose_step(state_, apdu.size() > segment_size);
    return Reply(kFailed);
  }
  if (std::exchange(state_, BlockState::kInStep) == BlockState::kInDoubt) {
    last_pcb_ = kIBlock | first->number();
  }
  Reply answer = ReceiveAnswer(std::move(*first));
  if (answer.result() != kOk) lose_step(state_, false);
  return answer;
}

std::optional<BlockExchange::CardBlock> BlockExchange::SendCommand(ByteView command,
                                                                   size_t segment_size) {
  const bool chain = command.size() > segment_size;
  const auto next_pcb = [&](uint8_t chaining) {
    // Of a chain that broke off, only another chain takes up the numbering.
    const bool after_zero = last_pcb_ == kIBlock || (chain && last_pcb_ == (kIBlock | kChaining));
    return last_pcb_ = kIBlock | chaining | (after_zero ? kNumber : 0);
  };
  // Every full segment of a chain goes out chained, so its last block may be empty.
  for (; chain && command.size() >= segment_size; command = command.subspan(segment_size)) {
    if (!TakeTurn(Phase::kCommandChain, next_pcb(kChaining), command.first(segment_size)))
      return {};
  }
  return TakeTurn(Phase::kCommandEnd, next_pcb(0), command);
}

Reply BlockExchange::ReceiveAnswer(CardBlock block) {
  Packet answer(carrier_.longest_answer);
  while (answer.Bytes(block.information()).ok() && block.chained()) {
    if (block.information().empty() && !MayStall()) return Reply(kFailed);
    std::optional<CardBlock> next = SendRAck(block.number() ^ kNumber);
    if (!next) return Reply(kFailed);
    block = std::move(*next);
  }
  return answer.ok() ? Reply::Of(answer.view()) : Reply(kFailed);
}

std::optional<BlockExchange::CardBlock> BlockExchange::TakeTurn(Phase phase, uint8_t pcb,
                                                                ByteView information) {
  using Sent = Turn::Sent;
  Turn turn{phase, static_cast<uint8_t>(pcb & kNumber)};
  CardBlock answer = Send(pcb, information, units_);
  while (!turn.EndsWith(answer)) {
    turn.answered |= phase == Phase::kCommandEnd && answer.is_information();
    if (turn.GivesUpAfter(answer)) {
      last_pcb_ = kIBlock | answer.number();  // The next command is in step again.
      return {};
    }
    if (answer.asks_for_time()) {
      if (!MayStall()) return {};
      answer = SendWtxAnswer(answer);
      turn.last = Sent::kWtx;
      turn.extended = true;
    } else if (turn.RepeatsAfter(answer)) {
      if (!MayRetry()) return {};
      answer = Send(pcb, information, units_);
      turn.last = Sent::kBlock;
    } else {
      if (turn.last == Sent::kNak && !MayRetry()) return {};
      answer = SendRNak(turn.number);
      turn.last = Sent::kNak;
      turn.blind = state_ == BlockState::kInDoubt;
    }
  }
  return answer;
}

std::optional<BlockExchange::CardBlock> BlockExchange::SendRAck(uint8_t number) {
  last_pcb_ = kIBlock | number;
  return TakeTurn(Phase::kAnswerChain, kAck | number);
}

BlockExchange::CardBlock BlockExchange::SendRNak(uint8_t number) {
  return Send(kNak | number, {}, units_);
}

BlockExchange::CardBlock BlockExchange::SendWtxAnswer(const CardBlock& request) {
  const std::array granted{static_cast<uint8_t>(request.information().front() & kWtxMultiplier)};
  return Send(kWtx, granted, kWtxUnits);
}

BlockExchange::CardBlock BlockExchange::Send(uint8_t pcb, ByteView information, uint8_t units) {
  return CardBlock(carrier_.carry(channel_, Packet().U8(pcb, kCid).Bytes(information), units));
}

}  // namespace sdtapi
