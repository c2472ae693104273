// The shipping DLL, unchanged, against the stand-in system libraries.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include "dll/import_patch.h"
#include "dll/loaded_dll.h"
#include "dll/process_usage.h"
#include "simulator/simulated_reader.h"
#include "stand_ins/usb_bus.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

void* no_memory(size_t) { return nullptr; }
BOOLEAN WINAPI no_longer_queue(HANDLE, ULONG) { return FALSE; }

class Dll : public testing::Test {
 protected:
  explicit Dll(const char* path = "sdtapi.dll") : dll(path) { usb_unplug_all(); }

  int Open() { return ENTRY(dll, SDT_OpenPort)(1001); }
  int Find() { return ENTRY(dll, SDT_StartFindIDCard)(1001, std::array<uint8_t, 4>().data(), 0); }

  LoadedDll dll;
};

TEST_F(Dll, ReadsACardOverEveryKindOfReport) {
  for (int person = 1; const UsbModel& model : {kR70U, kR70U3, kR70U4, kR70SankyoU}) {
    SCOPED_TRACE(model.id.product);
    usb_unplug_all();
    const int reader = usb_plug(model);
    usb_present_card(reader, ++person);
    ASSERT_EQ(Open(), SDT_OK);

    std::array<char, SDT_SAMID_SIZE> number{};
    EXPECT_EQ(ENTRY(dll, SDT_GetSAMIDToStr)(1001, number.data(), 0), SDT_FOUND);
    EXPECT_STREQ(number.data(), kModuleNumber);
    EXPECT_EQ(Find(), SDT_FOUND);
    EXPECT_EQ(dll.Card(), invented_card(person));
    EXPECT_EQ(ENTRY(dll, SDT_ClosePort)(1001), SDT_OK);
    EXPECT_FALSE(usb_is_open(reader));
  }
}

TEST_F(Dll, OpensAReaderWhoseQueueCannotGrow) {
  usb_plug(kR70U);
  const ImportPatch failing(dll.module(), "hid", "HidD_SetNumInputBuffers", no_longer_queue);
  EXPECT_EQ(Open(), SDT_OK);
}

TEST_F(Dll, LeavesNoReportOfAGarbledAnswerToTheNextRead) {
  for (const UsbModel& model : {kR70U, kR70U3, kR70SankyoU}) {
    SCOPED_TRACE(model.id.product);
    usb_unplug_all();
    const int reader = usb_plug(model);
    ASSERT_EQ(Open(), SDT_OK);
    // The first byte of the appended address's answer, which takes two reports.
    usb_arm(reader, {.kind = UsbFault::kGarble, .answers_before = 3, .position = 0});
    EXPECT_EQ(Find(), SDT_FOUND);
    EXPECT_TRUE(dll.Card().address.empty());

    usb_present_card(reader, 7);
    EXPECT_EQ(Find(), SDT_FOUND);
    EXPECT_EQ(dll.Card(), invented_card(7));
  }
}

TEST_F(Dll, PassesOverAForeignDeviceAndASilentReader) {
  const int foreign = usb_plug({{0x1234, 0x5678}, true, true});
  const int silent = usb_plug(kR70U);
  const int working = usb_plug(kR70U4);
  usb_set_silent(silent, true);
  usb_present_card(working, 7);
  ASSERT_EQ(Open(), SDT_OK);
  EXPECT_EQ(Find(), SDT_FOUND);
  EXPECT_EQ(dll.Card(), invented_card(7));
  EXPECT_FALSE(usb_is_open(foreign));
  EXPECT_FALSE(usb_is_open(silent));
}

TEST_F(Dll, OpensAK5ReaderButReadsNoCardWithIt) {
  usb_plug(kK5U);
  EXPECT_EQ(Open(), SDT_OK);
  EXPECT_EQ(Find(), SDT_FAILED);
  EXPECT_EQ(dll.Card(), IdCard());
}

TEST_F(Dll, SurvivesUnpluggingAndForgetsTheCard) {
  for (const UsbModel& model : {kR70U, kR70U3, kR70U4}) {
    usb_plug(model);
    ASSERT_EQ(Open(), SDT_OK);
    EXPECT_EQ(Find(), SDT_FOUND);
    usb_unplug_all();
    EXPECT_EQ(Find(), SDT_FAILED);
    EXPECT_EQ(dll.Card(), IdCard());
    EXPECT_EQ(Open(), SDT_OPEN_FAILED);
  }
}

TEST(DllLifetime, LoadingStartsNothingAndUnloadingWithAReaderOpenLeavesNothing) {
  keep_system_libraries_loaded();
  usb_unplug_all();
  const int reader = usb_plug(kR70U);
  const auto round = [&] {
    {
      const LoadedDll dll;
      EXPECT_EQ(ENTRY(dll, SDT_StartFindIDCard)(1001, std::array<uint8_t, 4>().data(), 0),
                SDT_FOUND);
      EXPECT_TRUE(usb_is_open(reader));
    }
    EXPECT_FALSE(usb_is_open(reader));
    EXPECT_EQ(GetModuleHandleA("sdtapi.dll"), nullptr);
  };
  round();
  round();

  const int handles = open_handles();
  const int threads = running_threads();
  {
    const LoadedDll dll;
    EXPECT_EQ(open_handles(), handles);
    EXPECT_EQ(running_threads(), threads);
  }
  const size_t heap = heap_bytes();
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(open_handles(), handles);
  EXPECT_LE(heap_bytes(), heap);
}

// The runtime inside the DLL must be able to unwind.
TEST_F(Dll, RunningOutOfMemoryFailsTheCall) {
  usb_plug(kR70U);
  {
    const ImportPatch failing(dll.module(), "msvcrt", "malloc", no_memory);
    EXPECT_EQ(Open(), SDT_OPEN_FAILED);
  }
  EXPECT_EQ(Find(), SDT_FOUND);
  {
    const ImportPatch failing(dll.module(), "msvcrt", "malloc", no_memory);
    EXPECT_EQ(Find(), SDT_FAILED);
  }
  EXPECT_EQ(Find(), SDT_FOUND);
}

std::filesystem::path program_folder() {
  std::array<char, MAX_PATH> program{};
  GetModuleFileNameA(nullptr, program.data(), program.size());
  return std::filesystem::path(program.data()).parent_path();
}

// A copy of the DLL in a folder of its own, which is neither the program's folder nor the current
// directory. A fallback library put beside it reaches no other program.
struct DllFolder {
  DllFolder() {
    std::filesystem::create_directory(dll_folder);
    std::filesystem::copy_file(program_folder() / "sdtapi.dll", dll_folder / "sdtapi.dll");
  }
  DllFolder(const DllFolder&) = delete;
  DllFolder& operator=(const DllFolder&) = delete;
  ~DllFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dll_folder, ignored);
  }

  const std::filesystem::path dll_folder = std::filesystem::temp_directory_path() /
                                           ("sdtapi-dll-" + std::to_string(std::random_device()()));
};

// The folder comes first, so that the copy is there before the DLL is loaded and after it is freed.
class Fallback : protected DllFolder, public Dll {
 protected:
  Fallback() : Dll((dll_folder / "sdtapi.dll").string().c_str()) {}
  ~Fallback() override {
    if (Module()) FreeLibrary(Module());
  }

  static HMODULE Module() { return GetModuleHandleA("sdtapi_origin.dll"); }

  void Install(const char* stand_in) const { Install(stand_in, dll_folder); }
  static void Install(const char* stand_in, const std::filesystem::path& folder) {
    std::filesystem::copy_file(program_folder() / stand_in, folder / "sdtapi_origin.dll");
  }

  static std::string LastCall() {
    return entry_of<const char*()>(Module(), "fallback_last_call")();
  }

  TempFolder folder;
};

// A pointer that would crash whoever used it.
struct Untouchable {
  template <typename T>
  operator T*() const {
    return reinterpret_cast<T*>(address);
  }
  uintptr_t address;
};

TEST_F(Fallback, GetsAllSixteenCallsUnchanged) {
  EXPECT_EQ(Open(), SDT_OPEN_FAILED);
  Install("fallback_whole.dll");
  EXPECT_EQ(ENTRY(dll, SDT_OpenPort)(3), SDT_OPEN_FAILED);

  const auto expect = [](int result, int wanted_result, const std::string& wanted_call) {
    EXPECT_EQ(result, wanted_result) << wanted_call;
    EXPECT_EQ(LastCall(), wanted_call);
  };
  const Untouchable a{0};
  const Untouchable b{2};
  const Untouchable c{3};
  const Untouchable d{4};
  const Untouchable e{5};
  const Untouchable f{6};
  expect(Open(), SDT_OK, "SDT_OpenPort 1001");
  expect(ENTRY(dll, SDT_ClosePort)(7), 1001, "SDT_ClosePort 7");
  expect(ENTRY(dll, SDT_GetSAMID)(7, a, 9), 1002, "SDT_GetSAMID 7 0 9");
  expect(ENTRY(dll, SDT_GetSAMIDToStr)(7, b, 9), 1003, "SDT_GetSAMIDToStr 7 2 9");
  expect(ENTRY(dll, SDT_StartFindIDCard)(7, b, 9), 1004, "SDT_StartFindIDCard 7 2 9");
  expect(ENTRY(dll, SDT_ReadBaseMsg)(7, a, b, c, d, 9), 1005, "SDT_ReadBaseMsg 7 0 2 3 4 9");
  expect(ENTRY(dll, SDT_ReadBaseFPMsg)(7, a, b, c, d, e, f, 9), 1006,
         "SDT_ReadBaseFPMsg 7 0 2 3 4 5 6 9");
  expect(ENTRY(dll, SDT_ReadNewAppMsg)(7, a, b, 9), 1007, "SDT_ReadNewAppMsg 7 0 2 9");
  expect(ENTRY(dll, SDT_ReadBaseMsgToFile)(7, a, b, c, d, 9), 1008,
         "SDT_ReadBaseMsgToFile 7 0 2 3 4 9");
  expect(ENTRY(dll, SDT_ReadBaseFPMsgToFile)(7, a, b, c, d, e, f, 9), 1009,
         "SDT_ReadBaseFPMsgToFile 7 0 2 3 4 5 6 9");
  expect(ENTRY(dll, SDT_SelectIDCard)(7, b, 9), 1010, "SDT_SelectIDCard 7 2 9");
  expect(ENTRY(dll, SDT_ResetSAM)(7, 9), 1011, "SDT_ResetSAM 7 9");
  expect(ENTRY(dll, SDT_SetMaxRFByte)(7, 200, 9), 1012, "SDT_SetMaxRFByte 7 200 9");
  expect(ENTRY(dll, SDT_GetSAMStatus)(7, 9), 1013, "SDT_GetSAMStatus 7 9");
  unsigned baud = 0;
  expect(ENTRY(dll, SDT_GetCOMBaud)(7, &baud), SDT_OK,
         "SDT_GetCOMBaud 100 " + std::to_string(reinterpret_cast<uintptr_t>(&baud)));
  expect(ENTRY(dll, SDT_SetCOMBaud)(7, 8, 9), SDT_OK, "SDT_SetCOMBaud 7 8 9");
}

TEST_F(Fallback, ThatLacksAnEntryIsNeverCalled) {
  Install("fallback_partial.dll");
  EXPECT_EQ(Open(), SDT_OPEN_FAILED);
  EXPECT_EQ(ENTRY(dll, SDT_SetCOMBaud)(7, 8, 9), SDT_OK);
  EXPECT_EQ(Find(), SDT_OPEN_FAILED);
  EXPECT_EQ(LastCall(), "");
}

TEST_F(Fallback, IsTakenFromBesideTheDllButNotFromTheCurrentDirectoryOrPath) {
  const std::filesystem::path on_path = std::filesystem::absolute("on_path");
  std::filesystem::create_directory(on_path);
  std::array<char, 32768> path{};
  GetEnvironmentVariableA("PATH", path.data(), path.size());
  SetEnvironmentVariableA("PATH", (on_path.string() + ';' + path.data()).c_str());
  Install("fallback_whole.dll", ".");
  Install("fallback_whole.dll", on_path);
  EXPECT_EQ(Open(), SDT_OPEN_FAILED);
  EXPECT_EQ(Module(), nullptr);
  SetEnvironmentVariableA("PATH", path.data());

  Install("fallback_whole.dll");
  EXPECT_EQ(Open(), SDT_OK);
  EXPECT_EQ(LastCall(), "SDT_OpenPort 1001");
}

// As an installer run twice leaves it.
TEST_F(Fallback, ThatIsACopyOfThisLibraryOpensNoReader) {
  Install("sdtapi.dll");
  EXPECT_EQ(Open(), SDT_OPEN_FAILED);
  unsigned baud = 0;
  EXPECT_EQ(ENTRY(dll, SDT_GetCOMBaud)(7, &baud), SDT_OK);
  EXPECT_EQ(baud, 115200U);
  usb_plug(kR70U);
  EXPECT_EQ(Open(), SDT_OK);
  EXPECT_EQ(Find(), SDT_FOUND);
}

// An own reader that answers again takes over, and the fallback's reader is left open.
TEST_F(Fallback, ItsReadOutdatesTheCardOfTheOwnReader) {
  Install("fallback_whole.dll");
  usb_present_card(usb_plug(kR70U), 3);
  EXPECT_EQ(Find(), SDT_FOUND);
  usb_unplug_all();
  EXPECT_EQ(Open(), SDT_OK);
  EXPECT_EQ(Find(), 1004);
  usb_plug(kR70U);
  EXPECT_EQ(Open(), SDT_OK);
  EXPECT_EQ(LastCall().substr(0, 20), "SDT_StartFindIDCard ");

  std::array<uint8_t, SDT_TEXT_SIZE> text{};
  std::array<uint8_t, SDT_PHOTO_SIZE> photo{};
  unsigned text_length = 9;
  unsigned photo_length = 9;
  EXPECT_EQ(
      ENTRY(dll, SDT_ReadBaseMsg)(1001, text.data(), &text_length, photo.data(), &photo_length, 0),
      SDT_FAILED);
  EXPECT_EQ(text_length + photo_length, 0U);
  EXPECT_EQ(Find(), SDT_FOUND);
  EXPECT_EQ(dll.Card(), invented_card());
}

}  // namespace
}  // namespace sdtapi::test
