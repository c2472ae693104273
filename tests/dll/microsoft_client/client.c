#include <sdtapi.h>

static unsigned char reply[8], text[SDT_TEXT_SIZE], photo[SDT_PHOTO_SIZE];

/* The entry point. Its result is the exit code: 0 when a card was read. */
int start(void) {
  unsigned text_length = 0;
  unsigned photo_length = 0;
  if (SDT_OpenPort(1001) != SDT_OK) return 1;
  if (SDT_StartFindIDCard(1001, reply, 0) != SDT_FOUND) return 2;
  if (SDT_ReadBaseMsg(1001, text, &text_length, photo, &photo_length, 0) != SDT_OK) return 3;
  if (SDT_ClosePort(1001) != SDT_OK) return 4;
  return text_length == 256 && photo_length == 1024 ? 0 : 5;
}
