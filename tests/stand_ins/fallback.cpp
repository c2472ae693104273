// Stands in for sdtapi_origin.dll. Each entry records its call and returns a number of its own.
#include <cstdint>
#include <string>

#include "sdtapi.h"

namespace {

std::string last_call;

template <typename... Arguments>
int record(int result, const char* name, Arguments... arguments) {
  last_call = name;
  ((last_call += " " + std::to_string((uintptr_t)arguments)), ...);
  return result;
}

}  // namespace

// The entry's name and its arguments as decimal numbers.
extern "C" const char* fallback_last_call() { return last_call.c_str(); }

int SDT_CALL SDT_OpenPort(int iPort) { return record(iPort == 1001 ? SDT_OK : 5, __func__, iPort); }

int SDT_CALL SDT_ClosePort(int iPort) { return record(1001, __func__, iPort); }

int SDT_CALL SDT_GetSAMID(int iPort, unsigned char* pucSAMID, int iIfOpen) {
  return record(1002, __func__, iPort, pucSAMID, iIfOpen);
}

int SDT_CALL SDT_GetSAMIDToStr(int iPort, char* pcSAMID, int iIfOpen) {
  return record(1003, __func__, iPort, pcSAMID, iIfOpen);
}

int SDT_CALL SDT_StartFindIDCard(int iPort, unsigned char* pucManaInfo, int iIfOpen) {
  return record(1004, __func__, iPort, pucManaInfo, iIfOpen);
}

int SDT_CALL SDT_ReadBaseMsg(int iPort, unsigned char* pucText, unsigned int* puiTextLen,
                             unsigned char* pucPhoto, unsigned int* puiPhotoLen, int iIfOpen) {
  return record(1005, __func__, iPort, pucText, puiTextLen, pucPhoto, puiPhotoLen, iIfOpen);
}

int SDT_CALL SDT_ReadBaseFPMsg(int iPort, unsigned char* pucText, unsigned int* puiTextLen,
                               unsigned char* pucPhoto, unsigned int* puiPhotoLen,
                               unsigned char* pucFingerprint, unsigned int* puiFingerprintLen,
                               int iIfOpen) {
  return record(1006, __func__, iPort, pucText, puiTextLen, pucPhoto, puiPhotoLen, pucFingerprint,
                puiFingerprintLen, iIfOpen);
}

int SDT_CALL SDT_ReadNewAppMsg(int iPort, unsigned char* pucAddress, unsigned int* puiAddressLen,
                               int iIfOpen) {
  return record(1007, __func__, iPort, pucAddress, puiAddressLen, iIfOpen);
}

int SDT_CALL SDT_ReadBaseMsgToFile(int iPort, const char* pcTextFile, unsigned int* puiTextLen,
                                   const char* pcPhotoFile, unsigned int* puiPhotoLen,
                                   int iIfOpen) {
  return record(1008, __func__, iPort, pcTextFile, puiTextLen, pcPhotoFile, puiPhotoLen, iIfOpen);
}

int SDT_CALL SDT_ReadBaseFPMsgToFile(int iPort, const char* pcTextFile, unsigned int* puiTextLen,
                                     const char* pcPhotoFile, unsigned int* puiPhotoLen,
                                     const char* pcFingerprintFile, unsigned int* puiFingerprintLen,
                                     int iIfOpen) {
  return record(1009, __func__, iPort, pcTextFile, puiTextLen, pcPhotoFile, puiPhotoLen,
                pcFingerprintFile, puiFingerprintLen, iIfOpen);
}

int SDT_CALL SDT_SelectIDCard(int iPort, unsigned char* pucManaMsg, int iIfOpen) {
  return record(1010, __func__, iPort, pucManaMsg, iIfOpen);
}

#ifndef LACKS_AN_ENTRY
int SDT_CALL SDT_ResetSAM(int iPort, int iIfOpen) { return record(1011, __func__, iPort, iIfOpen); }
#endif

int SDT_CALL SDT_SetMaxRFByte(int iPort, unsigned char ucByte, int iIfOpen) {
  return record(1012, __func__, iPort, ucByte, iIfOpen);
}

int SDT_CALL SDT_GetSAMStatus(int iPort, int iIfOpen) {
  return record(1013, __func__, iPort, iIfOpen);
}

int SDT_CALL SDT_GetCOMBaud(int iPort, unsigned int* puiBaudRate) {
  return record(1014, __func__, iPort, puiBaudRate);
}

int SDT_CALL SDT_SetCOMBaud(int iPort, unsigned int uiCurrBaud, unsigned int uiSetBaud) {
  return record(1015, __func__, iPort, uiCurrBaud, uiSetBaud);
}
