// Identity cards that the reader reads whole, by itself, and the record that keeps the last one.
#include "drivers/r70/r70_device.h"
#include "foundation/no_throw.h"

namespace sdtapi {
namespace {

constexpr uint16_t kReadWholeCard = 0x0420;
constexpr size_t kWholeCardRoom = 10240;

}  // namespace

Result R70Device::ReadIdCardAuto(Handle handle) {
  const Result result = RunCmd0426(handle);
  if (result != kRefused || last_status_ != kUnknownCommand) return result;
  return ReadIdCardToRecord(handle) >= 0 ? kOk : kFailed;
}

Result R70Device::RunCmd0421(Handle) { return Command(0x0421).Run().result(); }
Result R70Device::RunCmd0426(Handle) { return Command(0x0426).Run().result(); }

Result R70Device::ReadIdCardRaw(Handle, uint8_t* out) {
  return Command(kReadWholeCard, kWholeCardRoom).Run().Into(Counted16(out));
}

int R70Device::ReadIdCardToRecord(Handle handle) {
  const Request request = Command(kReadWholeCard, kWholeCardRoom);
  return ReadIntoRecord(request, IdCardRecord::kTexts | IdCardRecord::kPhoto) ? handle : kFailed;
}

int R70Device::ReadIdCardWithFingerprint(Handle handle) {
  if (ReadIdCardToRecord(handle) < 0 || RunCmd0421(handle) != kOk) return kFailed;
  const Request request = Command(0x0422, kWholeCardRoom).U8(0x0B);
  return ReadIntoRecord(request, IdCardRecord::kFingerprint) ? handle : kFailed;
}

bool R70Device::ReadIntoRecord(const Request& request, int parts) {
  Reply reply = request.Run();
  const uint16_t length = reply.U16();
  const ByteView data = reply.Take(length);
  return reply.result() == kOk && DecodeIdCardReply(parts, data.data(), length);
}

bool R70Device::DecodeIdCardReply(int parts, const uint8_t* data, int length) {
  return no_throw(false, [&] { return card_record_.Store(parts, Data(data, length).view()); });
}

const char* R70Device::GetIdCardName(Handle) { return card_record_.name.c_str(); }
const char* R70Device::GetIdCardGender(Handle) { return card_record_.gender.c_str(); }
const char* R70Device::GetIdCardNation(Handle) { return card_record_.nation.c_str(); }
const char* R70Device::GetIdCardBirthDate(Handle) { return card_record_.birth_date.c_str(); }
const char* R70Device::GetIdCardAddress(Handle) { return card_record_.address.c_str(); }
const char* R70Device::GetIdCardNumber(Handle) { return card_record_.id_number.c_str(); }
const char* R70Device::GetIdCardAuthority(Handle) { return card_record_.authority.c_str(); }
const char* R70Device::GetIdCardValidity(Handle) { return card_record_.validity.c_str(); }

Result R70Device::CopyIdCardName(Handle, char* out) {
  return hand_out(card_record_.name.view(), out);
}

Result R70Device::CopyIdCardGender(Handle, char* out) {
  return hand_out(card_record_.gender.view(), out);
}

Result R70Device::CopyIdCardNation(Handle, char* out) {
  return hand_out(card_record_.nation.view(), out);
}

Result R70Device::CopyIdCardBirthDate(Handle, char* out) {
  return hand_out(card_record_.birth_date.view(), out);
}

Result R70Device::CopyIdCardAddress(Handle, char* out) {
  return hand_out(card_record_.address.view(), out);
}

Result R70Device::CopyIdCardNumber(Handle, char* out) {
  return hand_out(card_record_.id_number.view(), out);
}

Result R70Device::CopyIdCardAuthority(Handle, char* out) {
  return hand_out(card_record_.authority.view(), out);
}

Result R70Device::CopyIdCardValidity(Handle, char* out) {
  return hand_out(card_record_.validity.view(), out);
}

const uint8_t* R70Device::GetIdCardPhoto(Handle) { return card_record_.photo.view().data(); }

Result R70Device::CopyIdCardPhoto(Handle, uint8_t* out) {
  return hand_out(card_record_.photo.view(), out);
}

int R70Device::GetIdCardPhotoLength(Handle) { return card_record_.photo.length(); }

const uint8_t* R70Device::GetIdCardFingerprint(Handle) {
  return card_record_.fingerprint.view().data();
}

Result R70Device::CopyIdCardFingerprint(Handle, uint8_t* out) {
  return hand_out(card_record_.fingerprint.view(), out);
}

int R70Device::GetIdCardFingerprintLength(Handle) { return card_record_.fingerprint.length(); }

Result R70Device::SaveIdCardPhotoBmp(Handle, const char* path) {
  return SavePhoto(card_record_.photo.view(), path);
}

Result R70Device::GetIdCardPhotoBmp(Handle handle, uint8_t* out, int* size) {
  return DecodeWltPhoto(handle, kPhotoAsBytes, GetIdCardPhotoLength(handle), GetIdCardPhoto(handle),
                        size, reinterpret_cast<char*>(out));
}

Result R70Device::ReadIdCardUid(Handle, uint8_t* out) {
  return Command(0x0425).Run().Into(Fixed(kIdCardUidSize, out));
}

}  // namespace sdtapi
