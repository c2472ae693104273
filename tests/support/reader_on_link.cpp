/*
 * Runs a simulated reader on a thread that passes what arrives on a link to the reader and writes
 * its answer back, until told to stop or the link gives no more. A separate helper reads a whole
 * card through a device.
 */
#include "support/reader_on_link.h"

#include <utility>

namespace sdtapi::test {

// `connect` runs on the new thread, so a slow connection does not hold up the test. The link lives
// until Serve returns.
ReaderOnLink::ReaderOnLink(Connect connect, SimulatedReader reader)
    : reader_(std::move(reader)),
      thread_([this, connect = std::move(connect)] { Serve(connect(stop_).get()); }) {}

ReaderOnLink::ReaderOnLink(std::unique_ptr<Link> link, SimulatedReader reader)
    : reader_(std::move(reader)), link_(std::move(link)), thread_([this] { Serve(link_.get()); }) {}

void ReaderOnLink::Serve(Link* link) {
  Bytes input(4096);
  while (link && !stop_.Wait(0)) {
    const std::optional<size_t> count = link->Receive(input, kPatienceMs, &stop_);
    if (!count) return;
    link->WriteAll(reader_.Receive(ByteView(input).first(*count)), Deadline(kPatienceMs));
  }
}

IdCard read_card(ReaderDevice* device) {
  // The device gets bare pointers without sizes, so each block starts at its full room and is cut
  // to the reported length afterwards.
  IdCard card{Bytes(kTextRoom), Bytes(kPhotoRoom), Bytes(kFingerprintRoom), Bytes(kExtraRoom)};
  int text = 0;
  int photo = 0;
  int fingerprint = 0;
  int address = 0;
  if (device) {
    device->SamAReadCardInfo(0, kReadHolder | kReadAppendedAddress, &text, card.text.data(), &photo,
                             card.photo.data(), &fingerprint, card.fingerprint.data(), &address,
                             card.address.data());
  }
  card.CutTo(text, photo, fingerprint, address);
  return card;
}

}  // namespace sdtapi::test
