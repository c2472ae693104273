// The card record, the text layouts, the code tables and the photo, with a hostile photo library.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "foundation/os/library.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/hostile_reader.h"
#include "support/scoped_value.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

// The photo function is called through a plain pointer and cannot carry state, so it finds the
// input of the current run here.
Choices* current = nullptr;

int get_bmp(const char* wlt_path, int) {
  // The bitmap and the result are drawn separately. Success without a file and failure with one
  // both occur, and the file's contents are arbitrary.
  if (current->Byte() < 240) {
    const Bytes bitmap = current->Block(current->Byte());
    write_file(std::filesystem::path(wlt_path).replace_extension("bmp"),
               {bitmap.begin(), bitmap.end()});
  }
  return current->Byte() < 240 ? 1 : 0;
}

class PhotoLibrary final : public LibraryLoader {
 public:
  // The loader itself serves as the handle; it only has to differ from null.
  void* Load(const char*) override { return current->Byte() < 240 ? this : nullptr; }
  Symbol Find(void*, const char*) override { return reinterpret_cast<Symbol>(get_bmp); }
  void Unload(void*) override {}
};

std::vector<Operation> decoding_operations() {
  std::vector<Operation> chosen;
  // The name alone decides. A new decoder is left out of this target unless its name starts with
  // Decode or contains IdCard.
  std::ranges::copy_if(
      all_operations(), std::back_inserter(chosen), [](const Operation& operation) {
        const std::string_view name = operation.name();
        return name.starts_with("Decode") || name.find("IdCard") != std::string_view::npos;
      });
  return chosen;
}

}  // namespace

void fuzz(Choices& choices) {
  // Built once and kept, since a fuzzer calls this function many times in one process.
  static const std::vector<Operation> operations = decoding_operations();
  const TempFolder folder;
  PhotoLibrary library;
  const ScopedValue<LibraryLoader*> loader(library_loader, &library);
  // Restored at the end of the run, before the objects that these globals point to are gone.
  const ScopedValue input(current, &choices);
  call_on_hostile_reader(operations, choices);

  // No text that the choices give has these letters.
  for (const std::string& name : files_in()) {
    require(!name.ends_with(".wlt") && !name.ends_with(".bmp"), "no temporary photo is left");
  }
}

}  // namespace sdtapi::test
