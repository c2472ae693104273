// A whole card read through the shipping DLL, against a bare loop that moves the same reports over
// the same kind of simulated USB device.
#include <windows.h>
extern "C" {
#include <hidsdi.h>
}

#include <array>
#include <cstdio>
#include <cstdlib>

#include "../time_ratio.h"
#include "dll/loaded_dll.h"
#include "foundation/os/win32/unique_handle.h"
#include "simulator/simulated_reader.h"
#include "stand_ins/usb_bus.h"

namespace sdtapi::test {
namespace {

constexpr size_t kBlockSize = 64;

class BareLoop {
 public:
  explicit BareLoop(int reader)
      : device_(own_handle(CreateFileA(usb_offer(reader), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       OPEN_EXISTING, 0, nullptr))) {
    HIDD_ATTRIBUTES attributes{sizeof attributes, 0, 0, 0};
    HidD_GetAttributes(device_.get(), &attributes);
    HidD_SetNumInputBuffers(device_.get(), 512);

    // Find, select, read and read-address; a reader of our own tells how long each answer is.
    SimulatedReader model;
    for (const char* command : {"2001 22", "2002 21", "3010 23", "3003 30"}) {
      const Bytes frame =
          bytes(std::string("02 0000000D 0424 00 AAAAAA9669 0003 ") + command + " 7A 03");
      Bytes report = Bytes{0} + frame;
      report.resize(1 + kBlockSize);
      steps_.push_back({report, (model.Receive(frame).size() + kBlockSize - 1) / kBlockSize});
    }
  }

  bool Run() {
    bool right = true;
    std::array<uint8_t, 1 + kBlockSize> input{};
    for (const auto& [request, reports] : steps_) {
      DWORD moved = 0;
      right &=
          reports > 0 && WriteFile(device_.get(), request.data(), request.size(), &moved, nullptr);
      for (size_t i = 0; i < reports; ++i) {
        right &= ReadFile(device_.get(), input.data(), input.size(), &moved, nullptr) &&
                 moved == input.size();
      }
    }
    return right;
  }

 private:
  struct Step {
    Bytes request;
    size_t reports;
  };

  UniqueHandle device_;
  std::vector<Step> steps_;
};

bool measure(const char* figure, bool paced) {
  usb_unplug_all();
  usb_set_paced(usb_plug(kR70U3), paced);
  const LoadedDll dll;
  ENTRY(dll, SDT_OpenPort)(1001);
  const int second = usb_plug(kR70U3);
  usb_set_paced(second, paced);
  BareLoop bare(second);

  const IdCard expected = invented_card();
  const auto through_dll = [&] {
    std::array<uint8_t, 8> reply{};
    return ENTRY(dll, SDT_StartFindIDCard)(1001, reply.data(), 0) == SDT_FOUND &&
           ENTRY(dll, SDT_SelectIDCard)(1001, reply.data(), 0) == SDT_OK && dll.Card() == expected;
  };
  int turns = 100;
  const auto ratio = bench::time_ratio(
      through_dll, [&] { return bare.Run(); }, [&] { return turns-- > 0; });
  if (ratio) std::printf("%s %.2f\n", figure, *ratio);
  return ratio.has_value();
}

}  // namespace
}  // namespace sdtapi::test

int main() {
  using sdtapi::test::measure;
  return measure("card_read_vs_wire", true) && measure("card_read_unpaced", false) ? EXIT_SUCCESS
                                                                                   : EXIT_FAILURE;
}
