#include "drivers/r70/r70_device.h"
#include "foundation/os/clock.h"

namespace sdtapi {

Reply R70Device::AwaitSwipe(uint8_t wait) {
  return Command(0x0700)
      .U8(wait)
      .Wait(wait, 1000)
      .Run()
      .MapStatus({{0x0701, -2}, {0x0702, -3}, {0x0011, -4}}, kFailed);
}

Result R70Device::ReadMagTracksAll(Handle, uint8_t wait, char* track1, uint32_t* length1,
                                   char* track2, uint32_t* length2, char* track3,
                                   uint32_t* length3) {
  return AwaitSwipe(wait).Into(Counted8(track1, length1), Counted8(track2, length2),
                               Counted8(track3, length3));
}

Result R70Device::ReadMagTracks(Handle, uint8_t wait, char* track2, uint32_t* length2, char* track3,
                                uint32_t* length3) {
  return AwaitSwipe(wait).Into(Counted8(Sink::Nowhere()), Counted8(track2, length2),
                               Counted8(track3, length3));
}

Result R70Device::WriteMagTracks(Handle, uint8_t wait, const uint8_t* track1, uint8_t length1,
                                 const uint8_t* track2, uint8_t length2, const uint8_t* track3,
                                 uint8_t length3) {
  Request request = Command(0x0701).U8(wait).Wait(wait, 1000);
  request.Counted8(track1, length1).Counted8(track2, length2).Counted8(track3, length3);
  return request.Run().NegateStatus().result();
}

Result R70Device::StartMagRead(Handle) { return Command(0x0701).Run().result(); }

Result R70Device::StartMagReadWithFlag(Handle handle, uint8_t flag) {
  return flag == 1 ? Command(0x0701).U8(flag).Run().result() : StartMagRead(handle);
}

Result R70Device::StopMagRead(Handle) { return Command(0x0702).Run().result(); }

Reply R70Device::PollSwipe() {
  sleep_ms(200);
  return Command(0x0703).Run().MapStatus({{0x0705, kNoSwipeYet}, {0x0703, kSwipeFailed}}, kFailed);
}

Result R70Device::ReadMagThreeFields(Handle, char* field1, uint32_t* length1, char* field2,
                                     uint32_t* length2, char* field3, uint32_t* length3) {
  return PollSwipe().Into(Counted8(field1, length1), Counted8(field2, length2),
                          Counted8(field3, length3));
}

Result R70Device::ReadMagTwelveFields(Handle, char* field1, uint32_t* length1, char* field2,
                                      uint32_t* length2, char* field3, uint32_t* length3,
                                      char* field4, uint32_t* length4, char* field5,
                                      uint32_t* length5, char* field6, uint32_t* length6,
                                      char* field7, uint32_t* length7, char* field8,
                                      uint32_t* length8, char* field9, uint32_t* length9,
                                      char* field10, uint32_t* length10, char* field11,
                                      uint32_t* length11, char* field12, uint32_t* length12) {
  return PollSwipe().Into(
      Counted8(field1, length1), Counted8(field2, length2), Counted8(field3, length3),
      Counted8(field4, length4), Counted8(field5, length5), Counted8(field6, length6),
      Counted8(field7, length7), Counted8(field8, length8), Counted8(field9, length9),
      Counted8(field10, length10), Counted8(field11, length11), Counted8(field12, length12));
}

Result R70Device::WaitMagRead(Handle handle, uint8_t wait, char* field1, uint32_t* length1,
                              char* field2, uint32_t* length2, char* field3, uint32_t* length3) {
  if (const Result started = StartMagRead(handle); started != kOk) return started;
  const Deadline deadline(1000 * wait);
  do {
    const Result result =
        ReadMagThreeFields(handle, field1, length1, field2, length2, field3, length3);
    if (result == kOk || result == kSwipeFailed) return result;
  } while (!deadline.expired());
  StopMagRead(handle);
  return kRefused;
}

}  // namespace sdtapi
