#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/exchange_faults.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// A card that keeps the numbering and handling rules of ISO/IEC 14443-4.
class StandardCard {
 public:
  Bytes answer;
  size_t segment_size = 60;
  int extensions = 0;           // asked for ahead of each block that it owes
  std::vector<Bytes> commands;  // those that it has run

  // Ends whatever the card was in the middle of, a chain of the host's included.
  void Activate() {
    number_ = 1;
    received_.clear();
    sent_ = 0;
  }

  Bytes Take(const Bytes& block) {
    const bool in_step = (block.at(0) & 1) == number_;
    switch (block.at(0) & 0xFE) {
      case 0x0A:
      case 0x1A:
        return TakeInformation(block);
      case 0xAA:
        if (in_step) return last_;
        EXPECT_LT(sent_, answer.size()) << "R(ACK) outside a chain";
        number_ ^= 1;
        return Owe(NextSegment());
      case 0xBA:
        return in_step ? last_ : Header(0xAA);
      default:
        EXPECT_EQ(hex(block), "FA0001");
        EXPECT_EQ(last_.at(0), 0xFA) << "S(WTX) that was not asked for";
        return Pay();
    }
  }

 private:
  Bytes Header(uint8_t type) const { return {static_cast<uint8_t>(type | number_), 0}; }

  Bytes TakeInformation(const Bytes& block) {
    number_ ^= 1;
    received_.insert(received_.end(), block.begin() + 2, block.end());
    if (block[0] & 0x10) return Owe(Header(0xAA));
    commands.push_back(std::exchange(received_, {}));
    sent_ = 0;
    return Owe(NextSegment());
  }

  Bytes NextSegment() {
    const auto segment =
        std::span(answer).subspan(sent_, std::min(segment_size, answer.size() - sent_));
    sent_ += segment.size();
    return Header(sent_ < answer.size() ? 0x1A : 0x0A) + Bytes(segment.begin(), segment.end());
  }

  Bytes Owe(Bytes block) {
    owed_ = std::move(block);
    extensions_left_ = extensions;
    return Pay();
  }

  Bytes Pay() { return last_ = extensions_left_-- > 0 ? Bytes{0xFA, 0, 0x41} : owed_; }

  uint8_t number_ = 1;
  Bytes received_;
  Bytes owed_;
  Bytes last_;
  size_t sent_ = 0;
  int extensions_left_ = 0;
};

// Those of every exchange, a refusal of a block that the card did get, and answers that are no
// block: noise, and a block cut short.
std::vector<Fault> all_faults() {
  std::vector<Fault> faults(kEveryFault.begin(), kEveryFault.end());
  faults.push_back({"refused", true, Response{.status = 1}});
  for (const bool reaches_card : {false, true}) {
    faults.push_back({"noise", reaches_card, Response{.data = {0x55, 0x00, 0x55}}});
    faults.push_back({"short block", reaches_card, Response{.data = {0x0A}}});
  }
  return faults;
}

// Which of the reader's commands carries a command to the card.
enum class Route {
  kHost,       // the host runs the block protocol, one block at a time
  kCardApdu,   // the reader runs it: ExchangeCardApdu
  kShortD012,  // ExchangeShortD012
  kLongD012,   // ExchangeD012
};

// What the reader puts into one block, where it runs the protocol itself.
constexpr size_t kReaderSegment = 60;

// A k5 reader with a freshly activated card, and faults at some of the blocks that it carries. Each
// block is one exchange of `faults`; the short form takes two of the reader's for it. An activation
// is one exchange too.
class Field {
 public:
  explicit Field(bool long_form) : long_form_(long_form) {}

  StandardCard card;
  ExchangeFaults faults;

  // What the host puts into one block.
  size_t segment_size() const { return long_form_ ? 252 : 60; }

  std::optional<Bytes> Transmit(const Bytes& command, Route route = Route::kHost) {
    Bytes out(long_form_ || route != Route::kHost ? kLongestApduAnswer : 255);
    uint32_t length = 0;
    int int_length = 0;
    uint8_t short_length = 0;
    const auto size = static_cast<uint32_t>(command.size());
    const uint8_t* in = command.data();
    Result result = kFailed;
    switch (route) {
      case Route::kHost:
        result = long_form_
                     ? reader_->ExchangeApduWithCid(0, size, in, &length, out.data(), 1)
                     : reader_->ExchangeApduFrameSize(0, size, in, &length, out.data(), 1, 64);
        break;
      case Route::kCardApdu:
        result =
            reader_->ExchangeCardApdu(0, static_cast<int>(size), in, &int_length, out.data(), 1);
        break;
      case Route::kShortD012:
        result = reader_->ExchangeShortD012(0, static_cast<uint8_t>(size), in, &short_length,
                                            out.data(), 1);
        int_length = short_length;
        break;
      case Route::kLongD012:
        result = reader_->ExchangeD012(0, static_cast<int>(size), in, &int_length, out.data(), 1);
        break;
    }
    if (route != Route::kHost) length = static_cast<uint32_t>(int_length);
    if (result == kOk) return Bytes(out.data(), out.data() + length);
    EXPECT_EQ(result, kFailed);
    return std::nullopt;
  }

  bool Activate() {
    uint8_t length = 0;
    std::array<uint8_t, 255> ats{};
    return reader_->RequestAts(0, &length, ats.data()) == kOk;
  }

  bool RequestTypeB() {
    std::array<uint8_t, 13> atqb{};
    return reader_->RequestTypeB(0, 0, 0, 0, atqb.data()) == kOk;
  }

 private:
  std::optional<Response> Serve(const Exchange& exchange) {
    const Bytes& request = exchange.request;
    if (request.empty()) return std::exchange(pending_, std::nullopt);
    const auto from = [&](size_t offset) { return Bytes(request.begin() + offset, request.end()); };
    const bool long_frame = exchange.long_frame;
    switch (request.front()) {
      case 0x85:
        return Activation({0x01});
      case 0x88:
        return Activation(Bytes(12, 0x50));
      case 0xD0:
        return Carry(from(2));
      case 0xEB:  // the reader's own protocol: [wait], in the short form [length], [PCB][command]
        return long_frame ? ReaderRun(request.at(2), from(3), false)
                          : ReaderRun(request.at(3), from(4), true);
      default:  // 0x86: [units][PCB][command] to the reader's own protocol, or
                // [units][length][block]
        if (long_frame) return ReaderRun(request.at(2), from(3), false);
        pending_ = Carry(from(3));
        if (pending_)
          pending_->data = Bytes{static_cast<uint8_t>(pending_->data.size())} + pending_->data;
        return Response{};
    }
  }

  std::optional<Response> Activation(const Bytes& answer) {
    return faults.Carry([&] {
      card.Activate();
      return Response{.data = answer};
    });
  }

  std::optional<Response> Carry(const Bytes& block) {
    return faults.Carry([&] { return Response{.data = card.Take(block)}; });
  }

  // What the reader answers after running the protocol itself. It waits for the card until the
  // host gives up, so a failure is silence. The short forms count the card's bytes.
  std::optional<Response> ReaderRun(uint8_t last_pcb, const Bytes& command, bool counted) {
    const std::optional<std::pair<uint8_t, Bytes>> run = RunForHost(last_pcb, command);
    if (!run) return std::nullopt;
    const auto& [pcb, answer] = *run;
    const Bytes head = counted ? Bytes{static_cast<uint8_t>(answer.size()), pcb} : Bytes{pcb};
    return Response{.data = head + answer};
  }

  // The block protocol as a reader runs it: it numbers its blocks on from the byte that the host
  // gives it, chains a command longer than its frame, and gives up at the first block that goes
  // wrong. It hands back the byte to number on from, and the card's answer.
  std::optional<std::pair<uint8_t, Bytes>> RunForHost(uint8_t last_pcb, const Bytes& command) {
    uint8_t number = (last_pcb & 1) ^ 1;
    const auto is = [&](const std::optional<Bytes>& block, uint8_t type) {
      return block && block->size() >= 2 && (block->front() & 0xF1) == (type | number);
    };
    std::optional<Bytes> block;
    for (size_t sent = 0;;) {
      const auto segment =
          std::span(command).subspan(sent, std::min(kReaderSegment, command.size() - sent));
      sent += std::max<size_t>(segment.size(), 1);
      const bool chained = sent < command.size();
      const auto pcb = static_cast<uint8_t>((chained ? 0x1A : 0x0A) | number);
      block = CarryThroughExtensions(Bytes{pcb, 0x00} + Bytes(segment.begin(), segment.end()));
      if (!chained) break;
      if (!is(block, 0xA0)) return std::nullopt;
      number ^= 1;
    }
    Bytes answer;
    for (bool chained = true; chained; number ^= 1) {
      chained = is(block, 0x10);
      if (!chained && !is(block, 0x00)) return std::nullopt;
      answer.insert(answer.end(), block->begin() + 2, block->end());
      if (chained)
        block = CarryThroughExtensions({static_cast<uint8_t>(0xAA | (number ^ 1)), 0x00});
    }
    return std::pair{static_cast<uint8_t>(0x0A | (number ^ 1)), answer};
  }

  // The card's next block that is not a request for time, or nothing when an exchange fails.
  std::optional<Bytes> CarryThroughExtensions(Bytes block) {
    for (;;) {
      const std::optional<Response> reply = Carry(block);
      if (!reply || reply->status != 0) return std::nullopt;
      if (reply->data.size() < 3 || (reply->data[0] & 0xF1) != 0xF0) return reply->data;
      block = {0xFA, 0x00, static_cast<uint8_t>(reply->data[2] & 0x3F)};
    }
  }

  bool long_form_;
  std::optional<Response> pending_;
  TestReader reader_{kK5, [this](const Exchange& exchange) { return Serve(exchange); }};
};

struct Conversation {
  bool long_form;
  size_t command_halves;  // the command's length, in half segments
  size_t answer_blocks;
  int extensions;
};

// Two commands in a row, so that the second proves the numbering that the first left behind.
// Returns the number of blocks that were sent.
size_t check(const Conversation& conversation, const FaultSet& faults) {
  Field field(conversation.long_form);
  field.faults.at = faults;
  SCOPED_TRACE(field.faults.Describe());
  field.card.segment_size = 5;
  field.card.extensions = conversation.extensions;
  std::vector<Bytes> commands;
  for (const uint8_t first : Bytes{0x03, 0x81}) {
    commands.push_back(bytes(ramp(conversation.command_halves * field.segment_size() / 2, first)));
    field.card.answer = bytes(ramp(conversation.answer_blocks * 5 - 2, first + 1));
    EXPECT_EQ(field.Transmit(commands.back()), field.card.answer);
  }
  EXPECT_EQ(field.card.commands, commands);
  return field.faults.exchanges;
}

TEST(BlockProtocol, NoSingleFaultDoublesOrDropsAnything) {
  for (const bool long_form : {false, true}) {
    for (const size_t halves : {1, 3, 4}) {
      for (const size_t answer_blocks : {1, 3}) {
        for (const int extensions : {0, 2}) {
          SCOPED_TRACE(testing::Message()
                       << "long form " << long_form << ", " << halves << " half segments out, "
                       << answer_blocks << " blocks back, " << extensions << " extensions");
          const Conversation conversation{long_form, halves, answer_blocks, extensions};
          search_faults([&](const FaultSet& faults) { return check(conversation, faults); }, 1,
                        all_faults());
        }
      }
    }
  }
}

TEST(BlockProtocol, NorDoesAFaultDuringRecovery) {
  const Conversation chained{
      .long_form = false, .command_halves = 3, .answer_blocks = 2, .extensions = 0};
  search_faults([&](const FaultSet& faults) { return check(chained, faults); }, 2, all_faults());
}

// The failed call leaves the host one block number ahead of the card.
TEST(BlockProtocol, ARetryAfterALostCommandRunsItOnce) {
  for (const bool long_form : {false, true}) {
    for (const size_t answer_size : {2, 100}) {
      SCOPED_TRACE(testing::Message() << "long form " << long_form << ", " << answer_size);
      Field field(long_form);
      field.card.answer = bytes(ramp(answer_size));
      for (size_t block = 0; block < 5; ++block) field.faults.at[block] = Fault::kLost;
      ASSERT_EQ(field.Transmit({0x01}), std::nullopt);
      ASSERT_TRUE(field.card.commands.empty());

      EXPECT_EQ(field.Transmit({0x01}), std::nullopt);
      EXPECT_EQ(field.Transmit({0x02}), field.card.answer) << "in step again";
      EXPECT_EQ(field.card.commands, (std::vector<Bytes>{{0x01}, {0x02}}));
    }
  }
}

// A good command, one that fails, and four more, with `fault` at one of their blocks.
void check_after_a_failure(bool reached_card, int extensions, size_t at, const Fault& fault) {
  SCOPED_TRACE(testing::Message() << "reached " << reached_card << ", " << extensions
                                  << " extensions, " << fault.name << " at " << at);
  Field field(false);
  field.card.extensions = extensions;
  const auto succeeds = [&](uint8_t command) {
    field.card.answer = {command, 0x90};
    const std::optional<Bytes> answer = field.Transmit({command});
    const auto runs = std::ranges::count(field.card.commands, Bytes{command});
    EXPECT_LE(runs, 1) << int{command};
    EXPECT_TRUE(!answer || (runs == 1 && answer == field.card.answer)) << int{command};
    return answer.has_value();
  };
  ASSERT_TRUE(succeeds(1));
  const Fault& lost = reached_card ? Fault::kUnanswered : Fault::kLost;
  for (size_t i = 0; i < 5; ++i) field.faults.at[field.faults.exchanges + i] = lost;
  ASSERT_FALSE(succeeds(2));
  field.faults.at[field.faults.exchanges + at] = fault;
  for (const uint8_t command : Bytes{3, 4, 5}) succeeds(command);
  EXPECT_TRUE(succeeds(6));
}

TEST(BlockProtocol, AFaultAfterAFailureNeitherDoublesACommandNorGivesAnOldAnswer) {
  for (const bool reached_card : {false, true}) {
    for (const int extensions : {0, 1}) {
      for (size_t at = 0; at < 5; ++at) {
        for (const Fault& fault : all_faults())
          check_after_a_failure(reached_card, extensions, at, fault);
      }
    }
  }
}

// The call that fails before the two.
enum class Failure {
  kExchange,    // the host's, with all its blocks lost from the first or from its first R(ACK)
  kActivation,  // a RATS
  kTypeB,       // a REQB, which is tried twice: the first is lost
  kReaderRun,   // a command that the reader sends in blocks, of which the last is lost
};

struct AfterAFailure {
  bool long_form;
  Failure failure;
  bool reached_card;  // the failed call's lost blocks, or its activation
  int extensions;
  bool chained_answer;  // the failed call's answer in two blocks
  Route route = Route::kHost;
  size_t command_size = 1;  // of a reader-run command

  friend std::ostream& operator<<(std::ostream& out, const AfterAFailure& setup) {
    return out << "long form " << setup.long_form << ", failure " << static_cast<int>(setup.failure)
               << " through " << static_cast<int>(setup.route) << " of " << setup.command_size
               << " bytes, reached " << setup.reached_card << ", " << setup.extensions
               << " extensions, chained answer " << setup.chained_answer;
  }
};

std::vector<AfterAFailure> every_failure() {
  std::vector<AfterAFailure> setups;
  for (const bool long_form : {false, true}) {
    for (const bool reached : {false, true}) {
      for (const int extensions : {0, 1}) {
        for (const bool chained : {false, true}) {
          setups.push_back({long_form, Failure::kExchange, reached, extensions, chained});
          for (const Route route : {Route::kCardApdu, Route::kShortD012, Route::kLongD012}) {
            for (const size_t size : {1, 150}) {
              setups.push_back(
                  {long_form, Failure::kReaderRun, reached, extensions, chained, route, size});
            }
          }
        }
        setups.push_back({long_form, Failure::kActivation, reached, extensions, false});
        setups.push_back({long_form, Failure::kTypeB, reached, extensions, false});
      }
    }
  }
  return setups;
}

// A call that fails; a chained command and one more, with `faults` among the blocks of those two;
// then a new activation and a last command. Returns the number of blocks of the two. `kept` turns
// false where a call gives 0 without the card having run its command as it was sent, or where the
// card runs what was not sent, or runs a command twice.
size_t run_after_a_failure(const AfterAFailure& setup, const FaultSet& faults, bool& kept) {
  Field field(setup.long_form);
  field.card.extensions = setup.extensions;
  field.card.segment_size = 5;
  std::vector<Bytes> sent;
  const auto succeeds = [&](const Bytes& command, size_t answer_size, Route route) {
    sent.push_back(command);
    field.card.answer = bytes(ramp(answer_size, command.front()));
    const std::optional<Bytes> answer = field.Transmit(command, route);
    const std::vector<Bytes>& ran = field.card.commands;
    kept &= !answer || (answer == field.card.answer && !ran.empty() && ran.back() == command);
    return answer.has_value();
  };
  const auto lose = [&](size_t first, size_t count, const Fault& fault) {
    for (size_t i = first; i < first + count; ++i) {
      field.faults.at[field.faults.exchanges + i] = fault;
    }
  };
  const Fault& lost = setup.reached_card ? Fault::kUnanswered : Fault::kLost;
  const size_t answer_size = setup.chained_answer ? 8 : 2;
  const size_t turn = 1 + setup.extensions;  // the exchanges of a block that the card answers
  // Unless it fails itself, a first command leaves an answer that the card could give again.
  if (setup.failure == Failure::kExchange) {
    lose(setup.chained_answer ? turn : 0, 5, lost);
  } else {
    kept &= succeeds({0x01}, answer_size, Route::kHost);
  }
  switch (setup.failure) {
    case Failure::kExchange:
      kept &= !succeeds({0x01}, answer_size, Route::kHost);
      break;
    case Failure::kActivation:
      lose(0, 1, lost);
      kept &= !field.Activate();
      break;
    case Failure::kTypeB:
      lose(0, 1, Fault::kLost);
      lose(1, 1, lost);
      kept &= !field.RequestTypeB();
      break;
    case Failure::kReaderRun: {
      const size_t blocks_out =
          std::max<size_t>(1, (setup.command_size + kReaderSegment - 1) / kReaderSegment);
      const size_t blocks_back = setup.chained_answer ? 2 : 1;
      lose(setup.reached_card ? (blocks_out + blocks_back - 1) * turn - 1 : (blocks_out - 1) * turn,
           1, lost);
      kept &= !succeeds(bytes(ramp(setup.command_size, 0x05)), answer_size, setup.route);
      break;
    }
  }
  const size_t start = field.faults.exchanges;
  std::erase_if(field.faults.at, [&](const auto& fault) { return fault.first >= start; });
  for (const auto& [block, fault] : faults) field.faults.at.emplace(start + block, fault);
  succeeds(bytes(ramp(field.segment_size() * 3 / 2, 0x02)), 2, Route::kHost);
  succeeds({0x03}, 2, Route::kHost);
  const size_t blocks = field.faults.exchanges - start;
  kept &= field.Activate();
  kept &= succeeds({0x04}, 2, Route::kHost);
  for (const Bytes& ran : field.card.commands) {
    kept &= std::ranges::count(field.card.commands, ran) == 1 && std::ranges::count(sent, ran) == 1;
  }
  return blocks;
}

// After a call that failed, the card may be a block number apart from the host, hold the first
// blocks of a chain that broke off, or have been activated anew without the host knowing.
TEST(BlockProtocol, NoFaultAfterAFailureGivesAnotherCommandsAnswer) {
  int cases = 0;
  int wrong = 0;
  std::string first_wrong;
  for (const AfterAFailure& setup : every_failure()) {
    const auto run = [&](const FaultSet& faults) {
      bool kept = true;
      const size_t blocks = run_after_a_failure(setup, faults, kept);
      cases += faults.empty() ? 0 : 1;
      if (!kept && wrong++ == 0) {
        first_wrong =
            (testing::Message() << setup << ": " << ExchangeFaults{faults}.Describe()).GetString();
      }
      return blocks;
    };
    search_faults(run, 2, all_faults());
  }
  RecordProperty("cases", cases);
  EXPECT_EQ(wrong, 0) << "of " << cases << " cases with faults; the first: " << first_wrong;
}

TEST(BlockProtocol, AnswersAreBounded) {
  for (const auto& [long_form, longest] : {std::pair{false, 255}, std::pair{true, 65538}}) {
    Field field(long_form);
    field.card.segment_size = field.segment_size();
    field.card.answer = bytes(ramp(longest));
    EXPECT_EQ(field.Transmit({0x01}), field.card.answer);
    field.card.answer.push_back(0);
    EXPECT_EQ(field.Transmit({0x02}), std::nullopt);
  }
}

TEST(BlockProtocol, ACardCannotStallForever) {
  Field slow(false);
  slow.card.answer = {0x90, 0x00};
  slow.card.extensions = 1000;
  EXPECT_EQ(slow.Transmit({0x01}), slow.card.answer);
  slow.card.extensions = 1001;
  EXPECT_EQ(slow.Transmit({0x02}), std::nullopt);

  Field empty_chain(false);
  empty_chain.card.answer = {0x90, 0x00};
  empty_chain.card.segment_size = 0;
  EXPECT_EQ(empty_chain.Transmit({0x01}), std::nullopt);
  EXPECT_EQ(empty_chain.faults.exchanges, 1001U);
}

// The blocks of the long form, each with its answer; "-" is none.
Row dialogue(Row row, std::initializer_list<std::pair<std::string, std::string>> blocks) {
  for (const auto& [sent, answer] : blocks) {
    const bool extension = sent.starts_with("FA");
    row.SendsLong((extension ? "D0 0A" : "D0 01") + sent).Within(extension ? 7500 : 5250);
    answer == "-" ? row.Silence() : row.Gets(answer);
  }
  return row;
}

// clang-format off

TEST(BlockProtocol, Segments) {
  check_sequence(kK5, {
      CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Gets("01").Gives(1, "01"),
      dialogue(CALL(ExchangeApduWithCid(0, 8, in("00A40400 02 3F00 00"), out[0], out[1], 1)),
               {{"0A00 00A40400 02 3F00", "0A00 9000"}}).Gives(2, "9000"),
      dialogue(CALL(ExchangeApduWithCid(0, 252, in("11*252"), out[0], out[1], 1)),
               {{"0B00 11*252", "1B00 C1"}, {"AA00", "FA00 41"}, {"FA00 01", "0A00 C2"}})
          .Gives(2, "C1C2"),
      dialogue(CALL(ExchangeApduWithCid(0, 504, in("11*252 22*252"), out[0], out[1], 1)),
               {{"1B00 11*252", "AB00"}, {"1A00 22*252", "AA00"}, {"0B00", "0B00"}}).Gives(0, ""),
      CALL(ExchangeApduSized(0, 4, in("01020304"), out[0], out[1], 0, 7))
          .SendsOnly("86 00 05 1A00 010203").Receives().Gets("02 AA00")
          .SendsOnly("86 00 03 0B00 04").Receives().Gets("03 0B00 90").Gives(1, "90"),
      CALL(ExchangeApduSized(0, 1, in("01"), out[0], out[1], 0, 6)).Returns(kRefused),
      CALL(ExchangeApduSized(0, 1, nullptr, out[0], out[1], 0, 64)).Returns(kFailed),
      CALL(ExchangeApduWithCid(0, 65545, in("00*65545"), out[0], out[1], 0)).Returns(kFailed),
  });
}

TEST(BlockProtocol, Recovery) {
  const Row single = CALL(ExchangeApduWithCid(0, 1, in("84"), out[0], out[1], 1));
  const Row chain = CALL(ExchangeApduWithCid(0, 253, in("11*252 22"), out[0], out[1], 1));
  check_rows(kK5, {
      // The first R(NAK) is free; three retries follow.
      dialogue(single, {{"0A00 84", "-"}, {"BA00", "-"}, {"BA00", "-"}, {"BA00", "-"}, {"BA00", "-"}})
          .Returns(kFailed),
      // The phases share those three.
      dialogue(chain, {{"1A00 11*252", "-"}, {"BA00", "AB00"}, {"1A00 11*252", "AA00"},
                       {"0B00 22", "-"}, {"BB00", "AA00"}, {"0B00 22", "1B00 C1"},
                       {"AA00", "-"}, {"AA00", "-"}}).Returns(kFailed),
      // A block with the wrong number is asked for again, and then believed.
      dialogue(single, {{"0A00 84", "0B00 C1"}, {"BA00", "0B00 C2"}}).Gives(1, "C2"),
      dialogue(single, {{"0A00 84", "1A00 C1"}, {"AB00", "1A00 C1"}, {"BB00", "0B00 C2"}})
          .Gives(2, "C1C2"),
      // A command that has had an answer is never sent again, whatever comes in between.
      dialogue(single, {{"0A00 84", "0B00 C1"}, {"BA00", "-"}, {"BA00", "AB00"}}).Returns(kFailed),
      // A command for which the card has asked for time is never sent again.
      dialogue(single, {{"0A00 84", "FA00 01"}, {"FA00 01", "-"}, {"BA00", "AB00"},
                        {"BA00", "0B00 C1"}, {"BA00", "0A00 C2"}}).Gives(1, "C2"),
      dialogue(single, {{"0A00 84", "FA00"}, {"BA00", "0A00 C1"}}).Gives(1, "C1"),
  });

  // After a failure, a success or an activation restores the trust in what an R(NAK) brings.
  const Row failed = dialogue(single, {{"0A00 84", "0B00 C1"}, {"BA00", "AB00"}}).Returns(kFailed);
  check_sequence(kK5, {
      failed,
      dialogue(single, {{"0A00 84", "0A00 C1"}}).Gives(1, "C1"),
      dialogue(single, {{"0B00 84", "-"}, {"BB00", "0B00 C2"}}).Gives(1, "C2"),
      failed,
      CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Gets("01").Gives(1, "01"),
      dialogue(single, {{"0A00 84", "-"}, {"BA00", "0A00 C3"}}).Gives(1, "C3"),
  });

  // The card holds the first block of a chain that broke off, and would add the next I-block to it,
  // whoever sends that. Nothing goes out until the card is activated again.
  const Row broken = dialogue(chain, {{"1A00 11*252", "AA00"}, {"0B00 22", "-"}, {"BB00", "-"},
                                      {"BB00", "-"}, {"BB00", "-"}, {"BB00", "-"}}).Returns(kFailed);
  for (const Row& activation :
       {CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Gets("01").Gives(1, "01"),
        CALL(RequestTypeB(0, 0, 0, 0, out[0])).Sends("88 000000").Gets("50*12").Gives("50*12 00")}) {
    check_sequence(kK5, {
        broken,
        CALL(ExchangeApduSized(0, 1, in("84"), out[0], out[1], 1, 64)).Returns(kFailed),
        CALL(ExchangeApduWithCid(0, 253, in("11*252 22"), out[0], out[1], 1)).Returns(kFailed),
        CALL(ExchangeCardApdu(0, 1, in("84"), out[0], out[1], 1)).Returns(kFailed),
        CALL(ExchangeApduDirect(0, 1, in("84"), out[0], out[1], 0, 9)).Returns(kFailed),
        CALL(ExchangeShortD012(0, 1, in("A1"), out[0], out[1], 4)).Returns(kFailed),
        CALL(ExchangeD012(0, 1, in("A1"), out[0], out[1], 4)).Returns(kFailed),
        CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Silence().Returns(kFailed),
        CALL(ExchangeApduSized(0, 1, in("84"), out[0], out[1], 1, 64)).Returns(kFailed),
        activation,
        dialogue(single, {{"0A00 84", "0A00 C1"}}).Gives(1, "C1"),
    });
  }
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
