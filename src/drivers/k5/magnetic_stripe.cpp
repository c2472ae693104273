#include <algorithm>
#include <bit>

#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

constexpr uint8_t kTracksFollow = 0xB0;
constexpr char kEndSentinel = '?';

// The unit sends a track as the head read it: in each byte four data bits and an odd parity bit,
// and the last byte first when the card was swiped backwards.
Result hand_out_track(ByteView codes, char* text, uint32_t* length) {
  const auto has_parity = [](uint8_t code) { return std::popcount(code & 0x1FU) % 2 == 1; };
  const auto character = [](uint8_t code) { return static_cast<uint8_t>('0' | (code & 0x0F)); };

  Buffer track(codes.size());
  if (track.size() != codes.size() || !std::ranges::all_of(codes, has_parity)) return kFailed;
  std::ranges::transform(codes, track.data(), character);
  if (text_of(track.view()).starts_with(kEndSentinel)) std::ranges::reverse(track.span());
  return hand_out(track.view(), text, length);
}

}  // namespace

Result K5Device::ReadMagTracksAll(Handle, uint8_t wait, char* track1, uint32_t* length1,
                                  char* track2, uint32_t* length2, char* track3,
                                  uint32_t* length3) {
  Reply reply = Command(0xF3).U8(wait).Wait(wait, 1000).Run();
  const uint8_t size1 = reply.U8();
  const uint8_t size2 = reply.U8();
  const uint8_t size3 = reply.U8();
  return reply.Into(Fixed(size1, track1, length1), Fixed(size2, track2, length2),
                    Fixed(size3, track3, length3));
}

Result K5Device::ReadMagTracks(Handle, uint8_t wait, char* track2, uint32_t* length2, char* track3,
                               uint32_t* length3) {
  Reply reply = ExchangeAuxFrame(wait, Packet().U8(0x0B, 1, wait));
  reply.Require(reply.U8() == kTracksFollow);
  const ByteView codes2 = reply.Take(reply.U8());
  const ByteView codes3 = reply.Take(reply.U8());
  if (reply.result() != kOk) return reply.result();
  if (hand_out_track(codes2, track2, length2) != kOk) return kFailed;
  return hand_out_track(codes3, track3, length3);
}

}  // namespace sdtapi
