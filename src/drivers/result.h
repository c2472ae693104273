#pragma once

#include <cstdint>

namespace sdtapi {

using Result = int16_t;

inline constexpr Result kOk = 0;

// A bad argument, a failed transport, or an answer that is malformed, too short or too long.
inline constexpr Result kFailed = -1;

// This series of readers lacks the operation; nothing was sent.
inline constexpr Result kUnsupported = -1;

// The reader answered with a status other than 0, which GetLastStatus reports.
inline constexpr Result kRefused = -2;

// No contactless card answered a request.
inline constexpr Result kNoCard = 1;

}  // namespace sdtapi
