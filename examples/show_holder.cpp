// Opens a USB reader with the static library, reads the identity card on it, and prints the
// holder's fields as UTF-8.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "registry/device_registry.h"

namespace {

using namespace sdtapi;

constexpr int kUsbPort = 100;

// Enough for the longest field, the 35 characters of the address.
using Text = std::array<char, 128>;

int fail(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  return EXIT_FAILURE;
}

Text name_of(ReaderDevice& reader, uint32_t table, const Text& code) {
  Text name{};
  reader.LookupIdCardCode(0, table + 16 * kFormUtf8, code.data(), name.data());
  return name;
}

}  // namespace

int main() {
  if (device_registry.OpenByPort(kUsbPort, 0) < 0) return fail("No reader");
  ReaderDevice& reader = *device_registry.GetDevice(kUsbPort);

  std::array<uint16_t, kTextRoom / 2> block{};
  std::array<uint8_t, kPhotoRoom> photo{};
  std::array<uint8_t, kFingerprintRoom> fingerprint{};
  std::array<int, 4> lengths{};
  auto& [block_length, photo_length, fingerprint_length, extra_length] = lengths;
  if (reader.SamAReadCardInfo(
          0, kReadHolder, &block_length, reinterpret_cast<uint8_t*>(block.data()), &photo_length,
          photo.data(), &fingerprint_length, fingerprint.data(), &extra_length, nullptr) != kOk) {
    return fail("No card");
  }

  std::array<Text, 10> fields{};
  auto& [name, gender, nation, born, address, number, authority, from, to, rest] = fields;
  if (reader.DecodeIdCardText(0, kFormUtf8, block_length, block.data(), name.data(), gender.data(),
                              nation.data(), born.data(), address.data(), number.data(),
                              authority.data(), from.data(), to.data(), rest.data()) != kOk) {
    return fail("Not a whole text block");
  }

  std::printf("Name        %s\n", name.data());
  std::printf("Gender      %s\n", name_of(reader, kGenderTable, gender).data());
  std::printf("Nation      %s\n", name_of(reader, kNationTable, nation).data());
  std::printf("Born        %s\n", born.data());
  std::printf("Address     %s\n", address.data());
  std::printf("Number      %s\n", number.data());
  std::printf("Issued by   %s\n", authority.data());
  std::printf("Valid       %s to %s\n", from.data(), to.data());
  device_registry.Close(kUsbPort);
  return EXIT_SUCCESS;
}
