// Opens, reads and closes through the shipping DLL, round after round, while cards change, answers
// are garbled or cut and the reader is unplugged:  soak [ROUNDS [LOADS]]
#include <windows.h>
extern "C" {
#include <hidsdi.h>
}

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include "dll/import_patch.h"
#include "dll/loaded_dll.h"
#include "dll/process_usage.h"
#include "stand_ins/usb_bus.h"

namespace sdtapi::test {
namespace {

constexpr std::array kModels{kR70U, kR70U3, kR70U4, kR70SankyoU};
constexpr int kPeople = 1000;

// An open asks for the version and the serial number; a read sends four or five commands.
constexpr int kAnswersPerRound = 6;

void require(bool condition, const char* what, int round) {
  if (condition) return;
  std::printf("FAILED in round %d: %s\n", round, what);
  std::exit(EXIT_FAILURE);
}

// An answer that never ends costs five seconds. In rounds with a fault, the DLL's clock is moved
// past such a wait instead.
bool hurry = false;
DWORD skipped_ms = 0;

DWORD WINAPI hurried_ticks() { return GetTickCount() + skipped_ms; }

DWORD WINAPI hurried_wait(DWORD count, const HANDLE* handles, BOOL all, DWORD timeout_ms) {
  const DWORD result = WaitForMultipleObjects(count, handles, all,
                                              hurry ? std::min<DWORD>(timeout_ms, 10) : timeout_ms);
  if (hurry && result == WAIT_TIMEOUT) skipped_ms += timeout_ms;
  return result;
}

BOOLEAN NTAPI hurried_feature(HANDLE device, void* report, ULONG size) {
  const BOOLEAN done = HidD_GetFeature(device, report, size);
  if (hurry && !done) skipped_ms += 2000;
  return done;
}

struct Outcome {
  bool found;
  IdCard card;
};

Outcome open_and_read(const LoadedDll& dll) {
  std::array<uint8_t, SDT_FIND_SIZE> reply{};
  ENTRY(dll, SDT_OpenPort)(1001);
  const bool found = ENTRY(dll, SDT_StartFindIDCard)(1001, reply.data(), 0) == SDT_FOUND;
  return {found, dll.Card()};
}

// Whether every block that was read is this person's.
bool belongs_to(const IdCard& read, int person) {
  const IdCard card = invented_card(person);
  return std::ranges::all_of(
      std::array{&IdCard::text, &IdCard::photo, &IdCard::fingerprint, &IdCard::address},
      [&](auto block) { return (read.*block).empty() || read.*block == card.*block; });
}

class Soak {
 public:
  void Run(int rounds) {
    for (int i = 0; i < rounds; ++i, ++round_) {
      // A round with a fault is always followed by one without.
      hurry = !hurry && Below(3) != 0;
      hurry ? FaultyRound() : CleanRound();
      ENTRY(dll_, SDT_ClosePort)(1001);
    }
    hurry = false;
    usb_unplug_all();
    plugged_ = false;
  }

  void Report() const {
    std::printf("soak: %d rounds, %d with a fault, of which %d failed and %d gave part of a card\n",
                round_, faulty_, failed_, partial_);
  }

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  int Present() {
    if (!plugged_ || Below(50) == 0) {
      usb_unplug_all();
      usb_plug(kModels[Below(kModels.size())]);
      plugged_ = true;
    }
    const int person = Below(kPeople);
    usb_present_card(0, person);
    return person;
  }

  void CleanRound() {
    const int person = Present();
    const Outcome outcome = open_and_read(dll_);
    require(outcome.found && outcome.card == invented_card(person),
            "a clean round did not give its card", round_);
  }

  void FaultyRound() {
    const int person = Present();
    const UsbFault fault{static_cast<UsbFault::Kind>(Below(4)), Below(kAnswersPerRound),
                         Below(1 << 20), Below(4) == 0 ? kNoCard : Below(kPeople)};
    usb_arm(0, fault);
    const Outcome outcome = open_and_read(dll_);
    usb_arm(0, {});
    plugged_ = fault.kind != UsbFault::kUnplug;

    const bool swapped = fault.kind == UsbFault::kSwapCard && fault.person != kNoCard;
    require(belongs_to(outcome.card, person) || (swapped && belongs_to(outcome.card, fault.person)),
            "a wrong or mixed card", round_);
    ++faulty_;
    failed_ += !outcome.found;
    partial_ += outcome.found && (outcome.card.fingerprint.empty() || outcome.card.address.empty());
  }

  LoadedDll dll_;
  ImportPatch ticks_{dll_.module(), "kernel32", "GetTickCount", hurried_ticks};
  ImportPatch wait_{dll_.module(), "kernel32", "WaitForMultipleObjects", hurried_wait};
  ImportPatch feature_{dll_.module(), "hid", "HidD_GetFeature", hurried_feature};
  std::mt19937 random_{1};
  bool plugged_ = false;
  int round_ = 0;
  int faulty_ = 0;
  int failed_ = 0;
  int partial_ = 0;
};

// Runs `work` briefly, so that all that is set up once exists, and then at length.
void require_no_growth(const char* name, int count, const std::function<void(int)>& work) {
  work(std::min(count, 50));
  const int handles = open_handles();
  const size_t heap = heap_bytes();
  work(count);
  const int more_handles = open_handles() - handles;
  const int more_bytes = static_cast<int>(heap_bytes() - heap);
  std::printf("%d %s: %+d handles, %+d bytes of heap\n", count, name, more_handles, more_bytes);

  // The stand-in's own tables vary by a few entries. A leak would take at least 8 bytes each time.
  require(more_handles <= 0 && more_bytes <= 512, "the process has grown", count);
}

void load_and_unload(int times) {
  usb_plug(kR70U);
  for (int i = 0; i < times; ++i) {
    require(open_and_read(LoadedDll()).card == invented_card(), "no card after loading", i);
  }
  usb_unplug_all();
}

}  // namespace
}  // namespace sdtapi::test

int main(int argc, char** argv) {
  using namespace sdtapi::test;
  keep_system_libraries_loaded();
  {
    Soak soak;
    require_no_growth("rounds", argc > 1 ? std::atoi(argv[1]) : 10'000,
                      [&](int rounds) { soak.Run(rounds); });
    soak.Report();
  }
  require_no_growth("loads", argc > 2 ? std::atoi(argv[2]) : 200, load_and_unload);
}
