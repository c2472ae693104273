// A card's photo is in WLT form, which only an outside library can decode, and only from a file to
// a file. Each call loads that library and frees it again, and leaves no temporary file behind.
#pragma once

#include "foundation/buffer.h"

namespace sdtapi {

// The values are the results of the photo operations.
enum class PhotoResult : int16_t {
  kDone = 0,
  kPathTooLong = -1,
  kNoLibrary = -2,
  kFileFailed = -3,
  kPhotoRefused = -4,
};

// Works in the folder of `path`. A file at `path` is replaced only by a whole bitmap.
PhotoResult save_photo_bitmap(ByteView wlt, const char* path);

// Works in the current directory.
PhotoResult load_photo_bitmap(ByteView wlt, Buffer& bitmap);

}  // namespace sdtapi
