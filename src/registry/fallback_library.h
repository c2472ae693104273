#pragma once

#include <optional>

#include "foundation/os/lock.h"
#include "sdtapi.h"

namespace sdtapi {

struct FallbackEntries {
  decltype(&SDT_ReadNewAppMsg) ReadNewAppMsg;
  decltype(&SDT_ReadBaseFPMsgToFile) ReadBaseFPMsgToFile;
  decltype(&SDT_ReadBaseFPMsg) ReadBaseFPMsg;
  decltype(&SDT_ReadBaseMsgToFile) ReadBaseMsgToFile;
  decltype(&SDT_ReadBaseMsg) ReadBaseMsg;
  decltype(&SDT_SelectIDCard) SelectIDCard;
  decltype(&SDT_StartFindIDCard) StartFindIDCard;
  decltype(&SDT_GetSAMIDToStr) GetSAMIDToStr;
  decltype(&SDT_GetSAMID) GetSAMID;
  decltype(&SDT_GetSAMStatus) GetSAMStatus;
  decltype(&SDT_SetMaxRFByte) SetMaxRFByte;
  decltype(&SDT_ResetSAM) ResetSAM;
  decltype(&SDT_ClosePort) ClosePort;
  decltype(&SDT_GetCOMBaud) GetCOMBaud;
  decltype(&SDT_SetCOMBaud) SetCOMBaud;
  decltype(&SDT_OpenPort) OpenPort;
};

// The standard library, which serves the readers that this one does not know.
class FallbackLibrary {
 public:
  // Null while the library is missing, and for good once it has turned out to lack an entry.
  const FallbackEntries* Load();

 private:
  Lock lock_;
  bool loaded_ = false;
  std::optional<FallbackEntries> entries_;
};

}  // namespace sdtapi
