/* sdtapi: reads second-generation resident identity cards. For C and C++.
 *
 * The usual sequence, with iIfOpen = 0:
 *
 *   SDT_OpenPort, then for each card SDT_StartFindIDCard, SDT_SelectIDCard and SDT_ReadBaseMsg,
 *   and at the end SDT_ClosePort.
 *
 * SDT_OpenPort looks for a supported USB reader first, also after sdtapi_origin.dll opened one.
 * When none answers it loads sdtapi_origin.dll, and if that opens a reader, the calls that follow
 * are passed to it unchanged and give its results. When a supported reader answers, it takes over,
 * and the reader that sdtapi_origin.dll opened stays open. A new SDT_OpenPort keeps the last card
 * until the next SDT_StartFindIDCard. What follows describes the calls with a supported reader.
 *
 * iPort    matters to sdtapi_origin.dll only.
 * iIfOpen  when not 0, a call that talks to the reader opens it first and closes it afterwards.
 *
 * Any thread may call. A null pointer that a call would use gives SDT_FAILED.
 */
#ifndef SDTAPI_H
#define SDTAPI_H

#ifdef _WIN32
#define SDT_CALL __stdcall
#else
#define SDT_CALL
#endif

/* Results. */
#define SDT_OK 144        /* 0x90 */
#define SDT_FOUND 159     /* 0x9F: success of SDT_StartFindIDCard and the two SDT_GetSAMID calls */
#define SDT_FAILED 128    /* 0x80 */
#define SDT_OPEN_FAILED 1 /* no reader could be opened */

/* The bytes that each output must have room for. */
#define SDT_SAMID_SIZE 45
#define SDT_FIND_SIZE 4
#define SDT_TEXT_SIZE 260         /* a card gives 256: UCS-2 text, low byte first */
#define SDT_PHOTO_SIZE 1028       /* a card gives 1024: a WLT picture */
#define SDT_FINGERPRINT_SIZE 1028 /* a card gives 1024, or 0 */
#define SDT_ADDRESS_SIZE 72       /* a card gives 70, or 0: UCS-2 text */

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the reader, after closing one that is open. SDT_OK or SDT_OPEN_FAILED. */
int SDT_CALL SDT_OpenPort(int iPort);

/* SDT_OK. */
int SDT_CALL SDT_ClosePort(int iPort);

/* Both write the security module's number as text, and open the reader if it is closed.
 * SDT_FOUND, SDT_FAILED or SDT_OPEN_FAILED. */
int SDT_CALL SDT_GetSAMID(int iPort, unsigned char* pucSAMID, int iIfOpen);
int SDT_CALL SDT_GetSAMIDToStr(int iPort, char* pcSAMID, int iIfOpen);

/* Reads the whole card on the reader and keeps it for the SDT_Read calls, in place of the card kept
 * before; after a failure no card is kept. A read that brings no text is a failure. Opens the
 * reader if it is closed. Writes four zero bytes, also with SDT_FAILED, but not with
 * SDT_OPEN_FAILED. SDT_FOUND, SDT_FAILED or SDT_OPEN_FAILED. */
int SDT_CALL SDT_StartFindIDCard(int iPort, unsigned char* pucManaInfo, int iIfOpen);

/* The SDT_Read calls hand out the card that is kept, and give SDT_OK. Before any card has been
 * looked for, or for a block that the card did not give, the length is 0. After a failed
 * SDT_StartFindIDCard they give SDT_FAILED, with lengths 0 and no file written.
 *
 * When the reader is closed they first look for a card themselves. If that fails they still hand
 * out the card of your latest SDT_StartFindIDCard, provided that it is the one kept; otherwise they
 * give the result of their own search, with lengths 0.
 *
 * With iIfOpen 0 that search leaves the reader open, so later calls make none: they hand out that
 * same card with SDT_OK, or give SDT_FAILED if none is kept, until SDT_StartFindIDCard. With any
 * other iIfOpen each call hands out the card that it finds, so keep the reader open when the blocks
 * of several calls must be one person's. */
int SDT_CALL SDT_ReadBaseMsg(int iPort, unsigned char* pucText, unsigned int* puiTextLen,
                             unsigned char* pucPhoto, unsigned int* puiPhotoLen, int iIfOpen);
int SDT_CALL SDT_ReadBaseFPMsg(int iPort, unsigned char* pucText, unsigned int* puiTextLen,
                               unsigned char* pucPhoto, unsigned int* puiPhotoLen,
                               unsigned char* pucFingerprint, unsigned int* puiFingerprintLen,
                               int iIfOpen);
int SDT_CALL SDT_ReadNewAppMsg(int iPort, unsigned char* pucAddress, unsigned int* puiAddressLen,
                               int iIfOpen);

/* The same into files; SDT_FAILED when one was not written whole. The lengths are not written. */
int SDT_CALL SDT_ReadBaseMsgToFile(int iPort, const char* pcTextFile, unsigned int* puiTextLen,
                                   const char* pcPhotoFile, unsigned int* puiPhotoLen, int iIfOpen);
int SDT_CALL SDT_ReadBaseFPMsgToFile(int iPort, const char* pcTextFile, unsigned int* puiTextLen,
                                     const char* pcPhotoFile, unsigned int* puiPhotoLen,
                                     const char* pcFingerprintFile, unsigned int* puiFingerprintLen,
                                     int iIfOpen);

/* A supported reader needs none of these four: they do nothing and give SDT_OK. */
int SDT_CALL SDT_SelectIDCard(int iPort, unsigned char* pucManaMsg, int iIfOpen);
int SDT_CALL SDT_ResetSAM(int iPort, int iIfOpen);
int SDT_CALL SDT_SetMaxRFByte(int iPort, unsigned char ucByte, int iIfOpen);
int SDT_CALL SDT_GetSAMStatus(int iPort, int iIfOpen);

/* These two call sdtapi_origin.dll whenever it is there, whichever reader is open, and give SDT_OK
 * whatever it answers. The first writes 115200 and then asks it about port 100. */
int SDT_CALL SDT_GetCOMBaud(int iPort, unsigned int* puiBaudRate);
int SDT_CALL SDT_SetCOMBaud(int iPort, unsigned int uiCurrBaud, unsigned int uiSetBaud);

#ifdef __cplusplus
}
#endif

#endif /* SDTAPI_H */
