#pragma once

#include <windows.h>

#include "sdtapi.h"
#include "simulator/id_card.h"

namespace sdtapi::test {

template <typename Function>
Function* entry_of(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// sdtapi.dll, freshly loaded and called by name, as an application in any language would.
class LoadedDll {
 public:
  explicit LoadedDll(const char* path = "sdtapi.dll") : module_(LoadLibraryA(path)) {}
  LoadedDll(const LoadedDll&) = delete;
  LoadedDll& operator=(const LoadedDll&) = delete;
  ~LoadedDll() { FreeLibrary(module_); }

  HMODULE module() const { return module_; }

  // What the read exports hand out; empty blocks when they fail.
  IdCard Card() const;

 private:
  HMODULE module_;
};

#define ENTRY(dll, name) ::sdtapi::test::entry_of<decltype(name)>((dll).module(), #name)

inline IdCard LoadedDll::Card() const {
  IdCard card{Bytes(SDT_TEXT_SIZE), Bytes(SDT_PHOTO_SIZE), Bytes(SDT_FINGERPRINT_SIZE),
              Bytes(SDT_ADDRESS_SIZE)};
  unsigned text = 0;
  unsigned photo = 0;
  unsigned fingerprint = 0;
  unsigned address = 0;
  ENTRY(*this, SDT_ReadBaseFPMsg)
  (0, card.text.data(), &text, card.photo.data(), &photo, card.fingerprint.data(), &fingerprint, 0);
  ENTRY(*this, SDT_ReadNewAppMsg)(0, card.address.data(), &address, 0);
  card.CutTo(text, photo, fingerprint, address);
  return card;
}

}  // namespace sdtapi::test
