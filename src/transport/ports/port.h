#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sdtapi {

// The settings of a port. Each port class names its keys; an absent key reads as the empty text.
using PortParams = std::map<std::string, std::string>;

// What a framing talks through. It knows nothing of frames or commands, and hides which kind of
// connection lies beneath. Constructing one connects, and sets the caller's `opened` if that
// worked; destroying it disconnects. One caller at a time.
class Port {
 public:
  Port() = default;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;
  virtual ~Port() = default;

  virtual void Close() = 0;

  // True when exactly `length` bytes arrived in time. What arrived beyond them waits for the next
  // Read. The time-out is for the whole call.
  virtual bool Read(uint8_t* buffer, int length, int timeout_ms) = 0;

  // True when all bytes were handed on in time.
  virtual bool Write(const uint8_t* buffer, int length, int timeout_ms) = 0;

  // Discards what was received and not yet read.
  virtual void Purge() = 0;

  // The number of bytes in the port's own receive queue.
  virtual int Available() = 0;

  virtual bool IsOpen() = 0;

  // Closes, then opens again with the settings given at construction.
  virtual bool Reopen() = 0;

  // A connection accepted by a listening port, which keeps owning it; null from any other port.
  virtual Port* GetChild(const PortParams* /*params*/, int /*timeout_ms*/) { return nullptr; }
};

}  // namespace sdtapi
