// The sixteen exports. Nothing behind them throws: the qx_ calls catch, and the rest cannot.
#include "registry/card_interface.h"
#include "sdtapi.h"

namespace {

sdtapi::CardInterface cards("D:/QX_LOG/stdapi-QX.LOG");

}  // namespace

int SDT_CALL SDT_OpenPort(int iPort) { return cards.OpenPort(iPort); }

int SDT_CALL SDT_ClosePort(int iPort) { return cards.ClosePort(iPort); }

int SDT_CALL SDT_GetSAMID(int iPort, unsigned char* pucSAMID, int iIfOpen) {
  return cards.GetSAMID(iPort, pucSAMID, iIfOpen);
}

int SDT_CALL SDT_GetSAMIDToStr(int iPort, char* pcSAMID, int iIfOpen) {
  return cards.GetSAMIDToStr(iPort, pcSAMID, iIfOpen);
}

int SDT_CALL SDT_StartFindIDCard(int iPort, unsigned char* pucManaInfo, int iIfOpen) {
  return cards.StartFindIDCard(iPort, pucManaInfo, iIfOpen);
}

int SDT_CALL SDT_ReadBaseMsg(int iPort, unsigned char* pucText, unsigned int* puiTextLen,
                             unsigned char* pucPhoto, unsigned int* puiPhotoLen, int iIfOpen) {
  return cards.ReadBaseMsg(iPort, pucText, puiTextLen, pucPhoto, puiPhotoLen, iIfOpen);
}

int SDT_CALL SDT_ReadBaseFPMsg(int iPort, unsigned char* pucText, unsigned int* puiTextLen,
                               unsigned char* pucPhoto, unsigned int* puiPhotoLen,
                               unsigned char* pucFingerprint, unsigned int* puiFingerprintLen,
                               int iIfOpen) {
  return cards.ReadBaseFPMsg(iPort, pucText, puiTextLen, pucPhoto, puiPhotoLen, pucFingerprint,
                             puiFingerprintLen, iIfOpen);
}

int SDT_CALL SDT_ReadNewAppMsg(int iPort, unsigned char* pucAddress, unsigned int* puiAddressLen,
                               int iIfOpen) {
  return cards.ReadNewAppMsg(iPort, pucAddress, puiAddressLen, iIfOpen);
}

int SDT_CALL SDT_ReadBaseMsgToFile(int iPort, const char* pcTextFile, unsigned int* puiTextLen,
                                   const char* pcPhotoFile, unsigned int* puiPhotoLen,
                                   int iIfOpen) {
  return cards.ReadBaseMsgToFile(iPort, pcTextFile, puiTextLen, pcPhotoFile, puiPhotoLen, iIfOpen);
}

int SDT_CALL SDT_ReadBaseFPMsgToFile(int iPort, const char* pcTextFile, unsigned int* puiTextLen,
                                     const char* pcPhotoFile, unsigned int* puiPhotoLen,
                                     const char* pcFingerprintFile, unsigned int* puiFingerprintLen,
                                     int iIfOpen) {
  return cards.ReadBaseFPMsgToFile(iPort, pcTextFile, puiTextLen, pcPhotoFile, puiPhotoLen,
                                   pcFingerprintFile, puiFingerprintLen, iIfOpen);
}

int SDT_CALL SDT_SelectIDCard(int iPort, unsigned char* pucManaMsg, int iIfOpen) {
  return cards.SelectIDCard(iPort, pucManaMsg, iIfOpen);
}

int SDT_CALL SDT_ResetSAM(int iPort, int iIfOpen) { return cards.ResetSAM(iPort, iIfOpen); }

int SDT_CALL SDT_SetMaxRFByte(int iPort, unsigned char ucByte, int iIfOpen) {
  return cards.SetMaxRFByte(iPort, ucByte, iIfOpen);
}

int SDT_CALL SDT_GetSAMStatus(int iPort, int iIfOpen) { return cards.GetSAMStatus(iPort, iIfOpen); }

int SDT_CALL SDT_GetCOMBaud(int iPort, unsigned int* puiBaudRate) {
  return cards.GetCOMBaud(iPort, puiBaudRate);
}

int SDT_CALL SDT_SetCOMBaud(int iPort, unsigned int uiCurrBaud, unsigned int uiSetBaud) {
  return cards.SetCOMBaud(iPort, uiCurrBaud, uiSetBaud);
}
