// The entries of the reader library. Each holds call_lock throughout, writes the call log, and
// gives -1 for a handle (`icdev`) that names no open reader.
#pragma once

#include <cstdint>

#include "drivers/reader_device.h"

namespace sdtapi {

// A handle is the reader's port number plus this.
inline constexpr int handle_offset = 80;

// DeviceRegistry::OpenByPort. Returns the handle, or -1.
int qx_init(int16_t port, int baud);

// 0 for every handle in range, whether or not a reader is open there.
Result qx_exit(Handle icdev);

// The ReaderDevice operations of the same names.
Result qx_readdevsnr(Handle icdev, char* snr);
Result qx_SamAReadCardInfo(Handle icdev, int type, int* text_len, uint8_t* text, int* photo_len,
                           uint8_t* photo, int* fingerprint_len, uint8_t* fingerprint,
                           int* extra_len, uint8_t* extra);
Result qx_SamAReadSerialNumber(Handle icdev, char* number);

}  // namespace sdtapi
