#include "registry/fallback_library.h"

#include <string>

#include "foundation/no_throw.h"
#include "foundation/os/library.h"

namespace sdtapi {
namespace {

std::optional<FallbackEntries> find_entries(const Library& library) {
  const auto find = [&]<typename Entry>(const char* name, Entry& entry) {
    entry = library.GetSymbol<Entry>(name);
    return entry != nullptr;
  };
  FallbackEntries entries{};
  const bool complete =
      find("SDT_ReadNewAppMsg", entries.ReadNewAppMsg) &&
      find("SDT_ReadBaseFPMsgToFile", entries.ReadBaseFPMsgToFile) &&
      find("SDT_ReadBaseFPMsg", entries.ReadBaseFPMsg) &&
      find("SDT_ReadBaseMsgToFile", entries.ReadBaseMsgToFile) &&
      find("SDT_ReadBaseMsg", entries.ReadBaseMsg) &&
      find("SDT_SelectIDCard", entries.SelectIDCard) &&
      find("SDT_StartFindIDCard", entries.StartFindIDCard) &&
      find("SDT_GetSAMIDToStr", entries.GetSAMIDToStr) && find("SDT_GetSAMID", entries.GetSAMID) &&
      find("SDT_GetSAMStatus", entries.GetSAMStatus) &&
      find("SDT_SetMaxRFByte", entries.SetMaxRFByte) && find("SDT_ResetSAM", entries.ResetSAM) &&
      find("SDT_ClosePort", entries.ClosePort) && find("SDT_GetCOMBaud", entries.GetCOMBaud) &&
      find("SDT_SetCOMBaud", entries.SetCOMBaud) && find("SDT_OpenPort", entries.OpenPort);
  return complete ? std::optional(entries) : std::nullopt;
}

}  // namespace

const FallbackEntries* FallbackLibrary::Load() {
  const LockGuard guard(lock_);
  if (!loaded_) {
    std::optional<Library> library;
    // Without the memory for its names, it is not found this time.
    no_throw([&] {
      for (const std::string& folder : library_folders()) {
        if (library.emplace((folder + "sdtapi_origin.dll").c_str()).loaded()) break;
      }
    });
    loaded_ = library && library->loaded();
    // A copy of this library under that name would pass each call on to itself, without end.
    if (!loaded_ || library->is_this_module()) return nullptr;
    entries_ = find_entries(*library);
    // Windows forbids unloading it from our own unloading, and no earlier moment is safe.
    library->Detach();
  }
  return entries_ ? &*entries_ : nullptr;
}

}  // namespace sdtapi
