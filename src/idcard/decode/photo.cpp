#include "idcard/decode/photo.h"

#include <ctime>
#include <optional>
#include <string>

#include "foundation/files.h"
#include "foundation/log_settings.h"
#include "foundation/os/calling_convention.h"
#include "foundation/os/folders.h"
#include "foundation/os/library.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// Writes the bitmap beside the WLT file, under the same name with "bmp", and answers 1.
using GetBmp = int(SDTAPI_STDCALL*)(const char* wlt_path, int mode);

constexpr std::string_view kLibraryName = "wltrs_getbmp.dll";
constexpr std::string_view kOtherLibraryName = "WltRS.dll";

constexpr size_t kLongestPath = 511;
constexpr size_t kLongestFileName = std::string_view("4294967295.wlt").size();

// Has the library write the bitmap file in `folder`, which is empty or ends with a separator.
PhotoResult convert(ByteView wlt, const std::string& folder, TemporaryFile& bitmap_file) {
  if (folder.size() + kLongestFileName > kLongestPath ||
      log_folder.size() + kLibraryName.size() > kLongestPath) {
    return PhotoResult::kPathTooLong;
  }
  std::optional<Library> library;
  for (const std::string_view name : {kLibraryName, kOtherLibraryName}) {
    if (library.emplace(std::string(log_folder).append(name).c_str()).loaded()) break;
  }
  const auto get_bmp = library->GetSymbol<GetBmp>("GetBmp");
  if (!get_bmp) return PhotoResult::kNoLibrary;

  const auto now = static_cast<uint32_t>(std::time(nullptr));
  const TemporaryFile wlt_file = TemporaryFile::Create(folder, now, ".wlt", ".bmp");
  if (!wlt_file || !save_file(wlt_file.path(), wlt)) return PhotoResult::kFileFailed;

  // Owned before the call: the library may fail after it has begun to write.
  const std::string wlt_path = wlt_file.path();
  bitmap_file = TemporaryFile(wlt_path.substr(0, wlt_path.rfind('.')) + ".bmp");
  return get_bmp(wlt_file.path(), 1) == 1 ? PhotoResult::kDone : PhotoResult::kPhotoRefused;
}

}  // namespace

PhotoResult save_photo_bitmap(ByteView wlt, const char* path) {
  const std::string_view destination = text_within(path, kLongestPath + 1);
  if (destination.size() > kLongestPath) return PhotoResult::kPathTooLong;
  const size_t separator = destination.rfind(kPathSeparator);
  const std::string folder(
      destination.substr(0, separator == std::string_view::npos ? 0 : separator + 1));

  TemporaryFile file;
  const PhotoResult result = convert(wlt, folder, file);
  if (result != PhotoResult::kDone) return result;
  if (!move_file(file.path(), path)) return PhotoResult::kFileFailed;
  file.Release();
  return PhotoResult::kDone;
}

PhotoResult load_photo_bitmap(ByteView wlt, Buffer& bitmap) {
  TemporaryFile file;
  const PhotoResult result = convert(wlt, "", file);
  if (result != PhotoResult::kDone) return result;
  std::optional<Buffer> content = load_file(file.path());
  if (!content) return PhotoResult::kFileFailed;
  bitmap = std::move(*content);
  return PhotoResult::kDone;
}

}  // namespace sdtapi
