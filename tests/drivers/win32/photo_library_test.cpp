// The photo operations against a real DLL, under each of its two names.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "foundation/log_settings.h"
#include "simulator/id_card.h"
#include "support/operation_table.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

using Names = std::set<std::string>;

class PhotoLibrary : public testing::TestWithParam<std::string> {
 protected:
  // Runs after the members are initialized; the relative paths here and the folder given to
  // `library_folder` must mean the same place.
  PhotoLibrary() {
    std::filesystem::create_directory("lib");
    std::filesystem::create_directory("out");
    std::filesystem::copy_file(PHOTO_STAND_IN, "lib/" + GetParam());
  }

  // The body runs before the members are destroyed, so the folder can still be listed.
  ~PhotoLibrary() override {
    EXPECT_EQ(files_in(), (Names{"lib", "out"})) << "a temporary file is left";
    EXPECT_EQ(GetModuleHandleA(GetParam().c_str()), nullptr) << "the library is still loaded";
  }

  TempFolder folder;
  // Declared after `folder` because its initializer reads the current path. The empty last
  // component makes the path end in a separator.
  ScopedValue<std::string> library_folder{log_folder,
                                          (std::filesystem::current_path() / "lib" / "").string()};
};

// clang-format off

TEST_P(PhotoLibrary, TurnsAPhotoIntoBytesAndBase64) {
  for (const char* model : {kR70, kK5}) {
    // The four input bytes gain a leading 'BM', which makes six. Base64 turns six bytes into eight
    // characters, and the ninth place leaves room for a terminator.
    check_rows(model, {
        CALL(DecodeWltPhoto(0, kPhotoAsBytes, 4, in("'WLf' 0A"), out[0].Holding(6), out[1]))
            .Gives(6, raw("'BMWLf' 0A")),
        CALL(DecodeWltPhoto(0, kPhotoAsBase64, 4, in("'WLf' 0A"), out[0].Holding(9), out[1]))
            .Gives(8, "Qk1XTGYK"),
        CALL(DecodeWltPhoto(0, kPhotoAsBytes, 1, in("00"), out[0].Holding(6), out[1])).Returns(-4),
    });
  }
}

TEST_P(PhotoLibrary, SavesTheRecordsPhotoOrLeavesTheFileThatWasThere) {
  const std::string text = hex(invented_card().text);
  TestReader reader(kR70);
  // 010A is 266, the length of what follows: 3 status bytes, two 2-byte sizes, 0100 = 256 bytes of
  // text and 0003 = 3 of photo.
  CALL(ReadIdCardToRecord(0)).Sends("0420").Room(10240).Gets("010A 000090 0100 0003" + text + " 'WLf'")
      .CheckOn(reader);
  CALL(GetIdCardPhotoBmp(0, out[0], out[1].Holding(100))).Gives("'BMWLf'", 5).CheckOn(reader);

  write_file("out/held.bmp", "old");
  {
    // Keeps the file open during the first save only; the end of the scope closes it, so the
    // second save can succeed.
    const std::ifstream held_by_a_viewer("out/held.bmp");
    EXPECT_EQ(reader->SaveIdCardPhotoBmp(0, "out\\held.bmp"), -3);
  }
  EXPECT_EQ(read_file("out/held.bmp"), "old");
  EXPECT_EQ(reader->SaveIdCardPhotoBmp(0, "out\\held.bmp"), kOk);
  EXPECT_EQ(read_file("out/held.bmp"), "BMWLf");
  // Neither the failed save nor the successful one may leave another file beside the photo.
  EXPECT_EQ(files_in("out"), Names{"held.bmp"});
}

// clang-format on

INSTANTIATE_TEST_SUITE_P(Named, PhotoLibrary, testing::Values("wltrs_getbmp.dll", "WltRS.dll"));

}  // namespace
}  // namespace sdtapi::test
