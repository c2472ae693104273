// The sixteen exports, from open to close, on a reader whose answers the input edits.
#include <array>
#include <numeric>

#include "fuzz/fuzz_target.h"
#include "registry/card_interface.h"
#include "support/adapter_host.h"

namespace sdtapi::test {
namespace {

constexpr const char* kNowhere = "/dev/null";

// Stores the XOR of the bytes from first up to the check byte, which lies from_end bytes before
// the end. With 20 bytes, first 15 and from_end 3, byte 17 becomes the XOR of bytes 15 and 16.
// Frames too short for this stay as they are.
void mend_check_byte(Bytes& frame, size_t first, size_t from_end) {
  if (frame.size() < first + from_end) return;
  const auto check = frame.end() - static_cast<ptrdiff_t>(from_end);
  *check = std::accumulate(frame.begin() + static_cast<ptrdiff_t>(first), check, uint8_t{0},
                           std::bit_xor<>());
}

// Returns whether it changed the answer and hid that from the check bytes.
bool edit(Bytes& answer, Choices& choices) {
  // 1 cuts the answer short, 2 alters a byte and leaves the check bytes wrong, 3 mends the outer
  // one and 4 both. The other four values change nothing, so that exchanges often succeed and a
  // run gets further.
  const size_t kind = choices.Below(8);
  if (kind == 1) answer.resize(choices.Below(answer.size()));
  if (kind < 2 || kind > 4) return false;
  answer[choices.Below(std::min<size_t>(answer.size(), 32))] = choices.Byte();
  if (kind == 2) return false;
  // The inner check byte comes first, because the outer one covers it too.
  if (kind == 4) mend_check_byte(answer, 15, 3);  // the security module's
  mend_check_byte(answer, 0, 2);
  return true;
}

// Every block consists of the holder's number alone, so a mixed card shows.
IdCard card_of(uint8_t holder, Choices& choices) {
  const auto block = [&](size_t usual) {
    // One block in four gets an odd size, from 0 to 8191 bytes.
    return Bytes(choices.Below(4) == 1 ? choices.Number() & 0x1FFF : usual, holder);
  };
  return {block(256), block(1024), block(1024), block(70)};
}

}  // namespace

void fuzz(Choices& choices) {
  using Framing = SimulatedReader::Framing;
  static const std::array models{std::pair(parameter_of("r70-u"), Framing::kR70),
                                 std::pair(parameter_of("r70-x"), Framing::kPcscR70),
                                 std::pair(parameter_of("k5-u"), Framing::kK5Usb)};
  AdapterHost host;
  const auto& model = models[choices.Below(models.size())];
  SimulatedReader& reader = host.Plug(model.first, model.second);
  bool forged = false;
  // Once a forgery has passed with valid check bytes, the flag stays set for the rest of the run,
  // since later reads may still return the altered data. The |= evaluates edit() every time.
  reader.tamper = [&](Bytes& answer) { forged |= edit(answer, choices); };
  reader.card.reset();

  CardInterface cards(kNowhere);
  // Counts up with each new card. A run has at most 20 calls, so the number cannot wrap.
  uint8_t holder = 0;
  uint8_t oldest_allowed = 0;  // nobody who left before the application's latest search
  for (int calls = 0; calls < 20 && !choices.empty(); ++calls) {
    Bytes text(SDT_TEXT_SIZE);
    Bytes photo(SDT_PHOTO_SIZE);
    Bytes fingerprint(SDT_FINGERPRINT_SIZE);
    Bytes address(SDT_ADDRESS_SIZE);
    Bytes number(SDT_SAMID_SIZE);
    Bytes reply(SDT_FIND_SIZE);
    std::array<unsigned, 4> lengths{};
    // Zero before every call, so a block that the call does not deliver counts as empty.
    auto& [t, p, f, a] = lengths;
    unsigned baud = 0;
    const int if_open = static_cast<int>(choices.Below(2));
    // The first two cases change the card on the reader, and the other sixteen call one export
    // each.
    switch (choices.Below(18)) {
      case 0:
        reader.card = card_of(++holder, choices);
        break;
      case 1:
        reader.card.reset();
        break;
      case 2:
        cards.OpenPort(0);
        break;
      case 3:
        cards.ClosePort(0);
        break;
      case 4:
        cards.GetCOMBaud(0, &baud);
        break;
      case 5:
        cards.SetCOMBaud(0, 1, 2);
        break;
      case 6:
        cards.ResetSAM(0, if_open);
        break;
      case 7:
        cards.SetMaxRFByte(0, 1, if_open);
        break;
      case 8:
        cards.GetSAMStatus(0, if_open);
        break;
      case 9:
        cards.GetSAMID(0, number.data(), if_open);
        break;
      case 10:
        cards.GetSAMIDToStr(0, reinterpret_cast<char*>(number.data()), if_open);
        break;
      case 11:
        cards.SelectIDCard(0, reply.data(), if_open);
        break;
      case 12:
        cards.ReadBaseMsgToFile(0, kNowhere, &t, kNowhere, &p, if_open);
        break;
      case 13:
        cards.ReadBaseFPMsgToFile(0, kNowhere, &t, kNowhere, &p, kNowhere, &f, if_open);
        break;
      case 14:
        cards.ReadBaseMsg(0, text.data(), &t, photo.data(), &p, if_open);
        break;
      case 15:
        cards.ReadBaseFPMsg(0, text.data(), &t, photo.data(), &p, fingerprint.data(), &f, if_open);
        break;
      case 16:
        cards.ReadNewAppMsg(0, address.data(), &a, if_open);
        break;
      default:
        cards.StartFindIDCard(0, reply.data(), if_open);
        // A search that finds holder 3 still allows 3 afterwards. If the card was gone, only 4 and
        // later may appear, so data kept from an earlier read is caught.
        oldest_allowed = reader.card ? holder : static_cast<uint8_t>(holder + 1);
    }

    IdCard read{text, photo, fingerprint, address};
    // Keeps of each buffer only what the call said it delivered; the rest is the buffer's own
    // filling.
    read.CutTo(t, p, f, a);
    const Bytes all = read.text + read.photo + read.fingerprint + read.address;
    if (forged || all.empty()) continue;
    // Each block repeats its holder's number, so any byte that differs from the first comes from
    // another card or from outside the card's data.
    require(all == Bytes(all.size(), all[0]), "the blocks are one person's");
    require(all[0] >= oldest_allowed, "the card is not an earlier holder's");
  }
  // The run may stop with the port open or closed; either way this must release every adapter.
  cards.ClosePort(0);
  require(host.adapters_alive == 0, "a closed reader holds nothing");
}

}  // namespace sdtapi::test
