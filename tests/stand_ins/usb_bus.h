// The simulated USB bus inside the stand-in hid.dll. Until a program plugs or unplugs anything, it
// holds one r70-u reader with the invented card on it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "config/product.h"

namespace sdtapi::test {

// The class of interfaces that the bus is listed under.
inline constexpr GUID kHidClass{
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

struct UsbModel {
  product::UsbId id;
  bool interrupt_in;
  bool interrupt_out;
  bool report_ids = true;  // on the interrupt endpoints
  bool k5 = false;
};

inline constexpr UsbModel kK5U{product::kK5U, false, false, true, true};
inline constexpr UsbModel kR70U{product::kR70U, true, false};
inline constexpr UsbModel kR70U3{product::kR70U3, true, true};
inline constexpr UsbModel kR70U4{product::kR70U4, false, false};
inline constexpr UsbModel kR70SankyoU{product::kR70SankyoU, true, true, false};

inline constexpr int kNoCard = -1;

// Strikes once, at the answer after `answers_before` others.
struct UsbFault {
  enum Kind { kGarble, kCut, kUnplug, kSwapCard, kNone };

  Kind kind = kNone;
  int answers_before = 0;
  int position = 0;      // of the garbled byte or of the cut, modulo the answer's length
  int person = kNoCard;  // whose card takes the place of the one on the reader
};

extern "C" {

// Returns the reader's place on the bus.
int usb_plug(UsbModel model);
void usb_unplug_all();

// Lays the card of invented_card(person) on a reader, or takes it off with kNoCard.
void usb_present_card(int reader, int person);
void usb_set_silent(int reader, bool silent);
void usb_arm(int reader, UsbFault fault);

// Lets the reader take and give one report per millisecond, as a full-speed device does.
void usb_set_paced(int reader, bool paced);

// Whether a program holds the reader open.
bool usb_is_open(int reader);

// For the stand-in setupapi.dll: the number of readers, and a path at which one can be opened.
int usb_count();
const char* usb_offer(int reader);

}  // extern "C"

}  // namespace sdtapi::test
