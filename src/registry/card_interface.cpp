#include "registry/card_interface.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "foundation/files.h"
#include "foundation/os/clock.h"
#include "registry/qx_calls.h"

namespace sdtapi {
namespace {

constexpr int16_t default_port = 100;
constexpr int default_baud = 115200;
constexpr int kWholeCard = kReadHolder | kReadAppendedAddress;
constexpr size_t kTraceRoom = 10240;

static_assert(SDT_TEXT_SIZE == kTextRoom && SDT_PHOTO_SIZE == kPhotoRoom &&
              SDT_FINGERPRINT_SIZE == kFingerprintRoom && SDT_ADDRESS_SIZE == kExtraRoom &&
              SDT_SAMID_SIZE == kModuleNumberRoom);

ByteView text_block(const CardData& card) { return card.text.view(); }
ByteView photo_block(const CardData& card) { return card.photo.view(); }
ByteView fingerprint_block(const CardData& card) { return card.fingerprint.view(); }
ByteView address_block(const CardData& card) { return card.extra.view(); }

}  // namespace

void CardInterface::Trace(const char* format, ...) const {
  const File file = open_file(trace_path_, "a+");
  Buffer message(file ? kTraceRoom : 0);
  if (message.size() == 0) return;
  auto* text = reinterpret_cast<char*>(message.data());
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, message.size(), format, arguments);
  va_end(arguments);
  const LocalTime now = local_time();
  std::fprintf(file.get(), "[%02d:%02d:%02d] %s; \r\n", now.hour, now.minute, now.second, text);
}

const FallbackEntries* CardInterface::Enter(const char* name, int port, int if_open) const {
  Trace("%s: iPort=%d, iIfOpen=%d", name, port, if_open);
  return forward_to_;
}

int CardInterface::GetCOMBaud(int port, unsigned* baud) {
  Trace("SDT_GetCOMBaud: iPort=%d, puiBaudRate=%d", port, baud ? *baud : 0);
  if (!baud) return SDT_FAILED;
  *baud = default_baud;
  if (const auto* fallback = fallback_library_.Load()) fallback->GetCOMBaud(default_port, baud);
  return SDT_OK;
}

int CardInterface::SetCOMBaud(int port, unsigned current_baud, unsigned new_baud) {
  Trace("SDT_SetCOMBaud: iPort=%d, uiCurrBaud=%d, uiSetBaud=%d", port, current_baud, new_baud);
  if (const auto* fallback = fallback_library_.Load())
    fallback->SetCOMBaud(port, current_baud, new_baud);
  return SDT_OK;
}

int CardInterface::OpenPort(int port) {
  Trace("SDT_OpenPort: iPort=%d", port);
  const LockGuard guard(lock_);
  if (reader_handle_ > 0) ClosePort(port);
  reader_handle_ = qx_init(default_port, default_baud);
  Trace("%d=qx_init(%d,%d)", reader_handle_, default_port, default_baud);

  if (reader_handle_ > 0) {
    std::array<char, 50> serial_number{};
    qx_readdevsnr(reader_handle_, serial_number.data());
    Trace("qx_readdevsnr(%d, %s)", reader_handle_, serial_number.data());
    forward_to_ = nullptr;
    return SDT_OK;
  }

  const auto* fallback = fallback_library_.Load();
  if (!fallback || fallback->OpenPort(port) != SDT_OK) return SDT_OPEN_FAILED;
  forward_to_ = fallback;
  return SDT_OK;
}

int CardInterface::ClosePort(int port) {
  Trace("SDT_ClosePort: iPort=%d", port);
  if (const auto* fallback = forward_to_.load()) return fallback->ClosePort(port);
  const LockGuard guard(lock_);
  qx_exit(reader_handle_);
  reader_handle_ = 0;
  return SDT_OK;
}

int CardInterface::ResetSAM(int port, int if_open) {
  const auto* fallback = Enter("SDT_ResetSAM", port, if_open);
  return fallback ? fallback->ResetSAM(port, if_open) : SDT_OK;
}

int CardInterface::SetMaxRFByte(int port, uint8_t byte, int if_open) {
  Trace("SDT_SetMaxRFByte: iPort=%d, ucByte=%d, iIfOpen=%d", port, byte, if_open);
  const auto* fallback = forward_to_.load();
  return fallback ? fallback->SetMaxRFByte(port, byte, if_open) : SDT_OK;
}

int CardInterface::GetSAMStatus(int port, int if_open) {
  const auto* fallback = Enter("SDT_GetSAMStatus", port, if_open);
  return fallback ? fallback->GetSAMStatus(port, if_open) : SDT_OK;
}

int CardInterface::SelectIDCard(int port, uint8_t* reply, int if_open) {
  const auto* fallback = Enter("SDT_SelectIDCard", port, if_open);
  return fallback ? fallback->SelectIDCard(port, reply, if_open) : SDT_OK;
}

template <typename Use>
int CardInterface::WithReader(int port, int if_open, Use use) {
  const LockGuard guard(lock_);
  const auto for_this_call_only = [&] { return if_open != 0 || reader_handle_ <= 0; };
  if (for_this_call_only() && OpenPort(port) == SDT_OPEN_FAILED) return SDT_OPEN_FAILED;
  const Result result = use();
  if (for_this_call_only()) ClosePort(port);
  return result == kOk ? SDT_FOUND : SDT_FAILED;
}

int CardInterface::GetSAMID(int port, uint8_t* number, int if_open) {
  if (const auto* fallback = Enter("SDT_GetSAMID", port, if_open)) {
    return fallback->GetSAMID(port, number, if_open);
  }
  return ReadModuleNumber(port, reinterpret_cast<char*>(number), if_open);
}

int CardInterface::GetSAMIDToStr(int port, char* number, int if_open) {
  if (const auto* fallback = Enter("SDT_GetSAMIDToStr", port, if_open)) {
    return fallback->GetSAMIDToStr(port, number, if_open);
  }
  return ReadModuleNumber(port, number, if_open);
}

int CardInterface::ReadModuleNumber(int port, char* number, int if_open) {
  if (!number) return SDT_FAILED;
  return WithReader(port, if_open, [&] {
    const Result result = qx_SamAReadSerialNumber(reader_handle_, number);
    Trace("%d=qx_SamAReadSerialNumber(%d,%s)", result, reader_handle_, result == kOk ? number : "");
    return result;
  });
}

int CardInterface::StartFindIDCard(int port, uint8_t* reply, int if_open) {
  if (const auto* fallback = Enter("SDT_StartFindIDCard", port, if_open)) {
    ForgetCard();  // It is no longer the latest, should an own reader open again.
    return fallback->StartFindIDCard(port, reply, if_open);
  }
  const LockGuard guard(lock_);
  const Found found = reply ? FindCard(port, if_open) : Found{SDT_FAILED};
  card_data_cache_.AfterOwnFind(found.card);
  if (reply && found.result != SDT_OPEN_FAILED) std::fill_n(reply, SDT_FIND_SIZE, 0);
  return found.result;
}

void CardInterface::ForgetCard() {
  const LockGuard guard(lock_);
  card_data_cache_.AfterOwnFind(std::nullopt);
}

CardInterface::Found CardInterface::FindCard(int port, int if_open) {
  CardData card;
  const int outcome = WithReader(port, if_open, [&] {
    const Result result = qx_SamAReadCardInfo(
        reader_handle_, kWholeCard, &card.text.length, card.text.bytes.data(), &card.photo.length,
        card.photo.bytes.data(), &card.fingerprint.length, card.fingerprint.bytes.data(),
        &card.extra.length, card.extra.bytes.data());
    Trace("%d=qx_SamAReadCardInfo(%d,3)", result, reader_handle_);
    // The reader is content with the appended address alone, which names nobody.
    return card.text.length > 0 ? result : kFailed;
  });
  return outcome == SDT_FOUND ? Found{outcome, card} : Found{outcome};
}

// A copy, so that another thread's read cannot change the card while it is handed out.
CardInterface::Found CardInterface::CardToHandOut(int port, int if_open) {
  const LockGuard guard(lock_);
  int failure = SDT_FAILED;
  if (reader_handle_ <= 0) {
    Enter("SDT_StartFindIDCard", port, if_open);
    const Found found = FindCard(port, if_open);
    card_data_cache_.AfterImplicitFind(found.card);
    failure = found.result;
  }
  return {card_data_cache_.card() ? SDT_OK : failure, card_data_cache_.card()};
}

int CardInterface::HandOut(int port, int if_open, std::initializer_list<ToBuffer> outputs) {
  const bool usable =
      std::ranges::all_of(outputs, [](const ToBuffer& to) { return to.buffer && to.length; });
  const Found found = usable ? CardToHandOut(port, if_open) : Found{SDT_FAILED};
  for (const ToBuffer& to : outputs) {
    const ByteView block = found.card ? to.block(*found.card) : ByteView();
    if (to.length) *to.length = static_cast<unsigned>(block.size());
    std::ranges::copy(block, to.buffer);
  }
  return found.result;
}

int CardInterface::Save(int port, int if_open, std::initializer_list<ToFile> outputs) {
  if (!std::ranges::all_of(outputs, &ToFile::path)) return SDT_FAILED;
  // Held throughout, so that two threads that name the same files do not mix their cards.
  const LockGuard guard(lock_);
  const Found found = CardToHandOut(port, if_open);
  if (!found.card) return found.result;
  bool whole = true;
  for (const ToFile& to : outputs) whole &= WriteBinary(to.path, to.block(*found.card));
  return whole ? SDT_OK : SDT_FAILED;
}

bool CardInterface::WriteBinary(const char* path, ByteView bytes) const {
  Trace("write_binary(%s)", path);
  return save_file(path, bytes);
}

int CardInterface::ReadBaseMsg(int port, uint8_t* text, unsigned* text_length, uint8_t* photo,
                               unsigned* photo_length, int if_open) {
  if (const auto* fallback = Enter("SDT_ReadBaseMsg", port, if_open)) {
    return fallback->ReadBaseMsg(port, text, text_length, photo, photo_length, if_open);
  }
  return HandOut(port, if_open,
                 {{text_block, text, text_length}, {photo_block, photo, photo_length}});
}

int CardInterface::ReadBaseMsgToFile(int port, const char* text_path, unsigned* text_length,
                                     const char* photo_path, unsigned* photo_length, int if_open) {
  if (const auto* fallback = Enter("SDT_ReadBaseMsgToFile", port, if_open)) {
    return fallback->ReadBaseMsgToFile(port, text_path, text_length, photo_path, photo_length,
                                       if_open);
  }
  return Save(port, if_open, {{text_block, text_path}, {photo_block, photo_path}});
}

int CardInterface::ReadBaseFPMsg(int port, uint8_t* text, unsigned* text_length, uint8_t* photo,
                                 unsigned* photo_length, uint8_t* fingerprint,
                                 unsigned* fingerprint_length, int if_open) {
  if (const auto* fallback = Enter("SDT_ReadBaseFPMsg", port, if_open)) {
    return fallback->ReadBaseFPMsg(port, text, text_length, photo, photo_length, fingerprint,
                                   fingerprint_length, if_open);
  }
  return HandOut(port, if_open,
                 {{text_block, text, text_length},
                  {photo_block, photo, photo_length},
                  {fingerprint_block, fingerprint, fingerprint_length}});
}

int CardInterface::ReadBaseFPMsgToFile(int port, const char* text_path, unsigned* text_length,
                                       const char* photo_path, unsigned* photo_length,
                                       const char* fingerprint_path, unsigned* fingerprint_length,
                                       int if_open) {
  if (const auto* fallback = Enter("SDT_ReadBaseFPMsgToFile", port, if_open)) {
    return fallback->ReadBaseFPMsgToFile(port, text_path, text_length, photo_path, photo_length,
                                         fingerprint_path, fingerprint_length, if_open);
  }
  return Save(
      port, if_open,
      {{text_block, text_path}, {photo_block, photo_path}, {fingerprint_block, fingerprint_path}});
}

int CardInterface::ReadNewAppMsg(int port, uint8_t* address, unsigned* address_length,
                                 int if_open) {
  if (const auto* fallback = Enter("SDT_ReadNewAppMsg", port, if_open)) {
    return fallback->ReadNewAppMsg(port, address, address_length, if_open);
  }
  return HandOut(port, if_open, {{address_block, address, address_length}});
}

}  // namespace sdtapi
