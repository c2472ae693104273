/*
 * Follows a photo from its WLT bytes to a bitmap delivered as bytes, Base64 or a file, with no
 * real photo library. PhotoLibraries takes the place of the global library_loader, and its GetBmp
 * reads the WLT file it is given and writes the bitmap beside it. The tests steer it through its
 * public members, then look at the result, at the names it was asked for and at the files left in
 * the temporary folder.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <map>

#include "foundation/log_settings.h"
#include "foundation/os/calling_convention.h"
#include "foundation/os/folders.h"
#include "foundation/os/library.h"
#include "support/card_text.h"
#include "support/operation_table.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

using Names = std::set<std::string>;

// The photo libraries of a machine. Their bitmap is "BM" and the WLT bytes.
class PhotoLibraries final : public LibraryLoader {
 public:
  // GetBmp is a plain function without an object, so it finds its state through current; only one
  // instance may live at a time.
  PhotoLibraries() { current = this; }
  // Each library that was loaded must have been unloaded by now, also after a failure.
  ~PhotoLibraries() { EXPECT_EQ(loaded_, 0); }

  std::map<std::string, bool> exports_get_bmp{{"wltrs_getbmp.dll", true}};
  bool writes = true;
  int answer = 1;
  std::vector<std::string> tried;
  std::filesystem::path wlt_path;

 private:
  void* Load(const char* name) override {
    // emplace_back returns the stored name, so tried also records the libraries that do not load.
    const auto library = exports_get_bmp.find(tried.emplace_back(name));
    if (library == exports_get_bmp.end()) return nullptr;
    ++loaded_;
    // The address of the map's flag serves as the module handle. Map nodes do not move, so it
    // survives entries added later.
    return &library->second;
  }
  Symbol Find(void* module, const char* name) override {
    const bool found = *static_cast<bool*>(module) && std::string_view(name) == "GetBmp";
    return found ? reinterpret_cast<Symbol>(reinterpret_cast<void*>(GetBmp)) : nullptr;
  }
  void Unload(void*) override { --loaded_; }

  static int SDTAPI_STDCALL GetBmp(const char* path, int mode) {
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(current->loaded_, 1);
    // file is a copy: replace_extension turns it into the .bmp path while wlt_path keeps the .wlt
    // name for the tests.
    std::filesystem::path file = current->wlt_path = path;
    if (current->writes) write_file(file.replace_extension("bmp"), "BM" + read_file(path));
    return current->answer;
  }

  static inline PhotoLibraries* current = nullptr;
  int loaded_ = 0;
  ScopedValue<LibraryLoader*> installed_{library_loader, this};
};

class Photo : public testing::Test {
 protected:
  Result Save(std::string path) {
    return reader_->DecodeWltPhoto(0, kPhotoAsFile, 3, bytes("'wlt'").data(), nullptr, path.data());
  }

  // Both ways of delivery fail, and the folder is as it was.
  void ExpectFailure(Result result) {
    // The old file shows that a failed save neither removes nor truncates its destination; the
    // check of names below catches leftover WLT and bitmap files.
    write_file("old.bmp", "old");
    EXPECT_EQ(Save("old.bmp"), result);
    CALL(DecodeWltPhoto(0, 1, 1, in("57"), out[0].Holding(9), out[1]))
        .Returns(result)
        .CheckOn(reader_);
    EXPECT_EQ(files_in(), Names{"old.bmp"});
    EXPECT_EQ(read_file("old.bmp"), "old");
  }

  TempFolder folder_;
  PhotoLibraries libraries_;
  TestReader reader_{kR70};
};

// clang-format off

TEST_F(Photo, ComesAsBytesOrBase64WhenTheRoomIsEnough) {
  for (const char* model : {kR70, kK5}) {
    // The first output holds the room on entry and the size on return. "BM" and two bytes need 4,
    // so 3 fails; the 8 characters of Base64 need 9, for the terminator. A negative WLT length
    // counts as empty, even with a null pointer. Windows text mode would alter 0A and 1A, so these
    // bytes show that the files are binary.
    check_rows(model, {
        CALL(DecodeWltPhoto(0, 1, 2, in("0A1A"), out[0].Holding(99), out[1])).Gives(4, raw("'BM' 0A1A")),
        CALL(DecodeWltPhoto(0, 1, 2, in("0A1A"), out[0].Holding(4), out[1])).Gives(4, raw("'BM' 0A1A")),
        CALL(DecodeWltPhoto(0, 1, 2, in("0A1A"), out[0].Holding(3), out[1])).Returns(kFailed),
        CALL(DecodeWltPhoto(0, 1, 2, in("0A1A"), out[0].Holding(-1), out[1])).Returns(kFailed),
        CALL(DecodeWltPhoto(0, 1, -5, nullptr, out[0].Holding(9), out[1])).Gives(2, raw("'BM'")),
        CALL(DecodeWltPhoto(0, 2, 2, in("0A1A"), out[0].Holding(9), out[1])).Gives(8, "Qk0KGg=="),
        CALL(DecodeWltPhoto(0, 2, 2, in("0A1A"), out[0].Holding(8), out[1])).Returns(kFailed),
    });
  }
  EXPECT_EQ(files_in(), Names{});
}

TEST_F(Photo, OfTheRecordBecomesBytesOrAFile) {
  const Bytes card = card_data(text_block(resident_text()), bytes("'face'"));
  // The order matters: the last two calls take the photo from the record that the first one fills.
  check_sequence(kR70, {
      CALL(ReadIdCardToRecord(0)).Sends("0420").Room(10240).Gets(hex(length16(card) + card)),
      CALL(GetIdCardPhotoBmp(0, out[0], out[1].Holding(99))).Gives("'BMface'", 6),
      CALL(SaveIdCardPhotoBmp(0, "face.bmp")),
  });
  EXPECT_EQ(files_in(), Names{"face.bmp"});
  EXPECT_EQ(read_file("face.bmp"), "BMface");
}

TEST_F(Photo, BadArgumentsAreRefusedBeforeAnyWork) {
  check_rows(kR70, {
      CALL(DecodeWltPhoto(0, 3, 1, in("57"), out[0].Holding(9), out[1])).Returns(kFailed),
      CALL(DecodeWltPhoto(0, -1, 1, in("57"), out[0].Holding(9), out[1])).Returns(kFailed),
      CALL(DecodeWltPhoto(0, 1, 1, nullptr, out[0].Holding(9), out[1])).Returns(kFailed),
      CALL(DecodeWltPhoto(0, 1, 1, in("57"), nullptr, out[1])).Returns(kFailed),
      CALL(SaveIdCardPhotoBmp(0, nullptr)).Returns(kFailed),
  });
  EXPECT_EQ(Save(std::string(512, 'a')), kFailed);
  // The path has just 499 characters, but the WLT file beside it needs 498 + 10 digits of time + 4
  // of extension = 512, which is too long.
  EXPECT_EQ(Save(std::string(497, 'a') + kPathSeparator + "a"), kFailed);  // for the WLT file
  // The library name follows log_folder directly: 496 + 16 for wltrs_getbmp.dll = 512 again.
  const ScopedValue folder(log_folder, std::string(496, 'a'));
  EXPECT_EQ(Save("a.bmp"), kFailed);
  EXPECT_TRUE(libraries_.tried.empty());
}

// clang-format on

TEST_F(Photo, IsMadeBesideItsDestinationAndReplacesIt) {
  std::filesystem::create_directory("photos");
  const std::string path = std::string("photos") + kPathSeparator + "a.bmp";
  write_file(path, "old");
  const std::time_t before = std::time(nullptr);
  EXPECT_EQ(Save(path), kOk);
  EXPECT_EQ(read_file(path), "BMwlt");
  EXPECT_EQ(files_in("photos"), Names{"a.bmp"});
  EXPECT_EQ(libraries_.wlt_path.parent_path(), "photos");
  EXPECT_EQ(libraries_.wlt_path.extension(), ".wlt");
  EXPECT_GE(std::stoll(libraries_.wlt_path.stem()), before);
  EXPECT_LE(std::stoll(libraries_.wlt_path.stem()), std::time(nullptr));
}

TEST_F(Photo, TakesOverNoFileEvenWhenTheDestinationHasTheNextFreeName) {
  const std::time_t now = std::time(nullptr);
  // Even steps take the .bmp and odd ones the .wlt, so a number counts as free only if both its
  // names are. If the clock ticks meanwhile, the search starts later but still ends at now + 60.
  // There the working bitmap and the destination are the same file, which must survive the
  // cleanup.
  for (int i = 0; i < 60; ++i) write_file(std::to_string(now + i) + (i % 2 ? ".wlt" : ".bmp"), "x");
  const Names others = files_in();
  const std::string next = std::to_string(now + 60);

  EXPECT_EQ(Save(next + ".bmp"), kOk);
  EXPECT_EQ(libraries_.wlt_path, next + ".wlt");
  EXPECT_EQ(read_file(next + ".bmp"), "BMwlt");
  EXPECT_EQ(files_in().size(), others.size() + 1);
  for (const std::string& name : others) EXPECT_EQ(read_file(name), "x") << name;
}

TEST_F(Photo, TheSecondLibraryServesOnlyWhenTheFirstDoesNotLoad) {
  // With this prefix the entry wltrs_getbmp.dll no longer matches, so at first neither library
  // loads.
  const ScopedValue folder(log_folder, "lib-");
  ExpectFailure(-2);
  libraries_.exports_get_bmp["lib-WltRS.dll"] = true;
  EXPECT_EQ(Save("old.bmp"), kOk);
  // Now the first library loads but lacks GetBmp. That ends the attempt, although the second would
  // serve.
  libraries_.exports_get_bmp["lib-wltrs_getbmp.dll"] = false;
  ExpectFailure(-2);
}

TEST_F(Photo, ARefusalLeavesNoBitmapThatTheLibraryHadBegun) {
  libraries_.answer = 2;
  ExpectFailure(-4);
}

TEST_F(Photo, ABitmapThatWasNeverWrittenIsAFailure) {
  // GetBmp still answers 1, so only the absence of the file can give the failure away.
  libraries_.writes = false;
  ExpectFailure(-3);
}

TEST_F(Photo, ADestinationThatCannotBeWrittenIsAFailure) {
  std::filesystem::create_directory("taken");
  EXPECT_EQ(Save("taken"), -3);
  EXPECT_EQ(Save(std::string("missing") + kPathSeparator + "a.bmp"), -3);
  EXPECT_EQ(files_in(), Names{"taken"});
}

}  // namespace
}  // namespace sdtapi::test
