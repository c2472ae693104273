/* Reads the identity card on the reader through sdtapi.dll, prints it, and saves its blocks. */
#include <sdtapi.h>
#include <stdio.h>
#include <stdlib.h>

/* The DLL's own readers ignore the port number; the fallback, sdtapi_origin.dll, takes it. */
enum { kPort = 1001 };

static void expect(const char* step, int result, int success) {
  if (result == success) return;
  fprintf(stderr, "%s failed with %d\n", step, result);
  SDT_ClosePort(kPort);
  exit(EXIT_FAILURE);
}

/* Prints, as UTF-8, `count` characters of UCS-2 text from character `first` on. */
static void print_field(const char* label, const unsigned char* text, int first, int count) {
  const unsigned char* unit = text + 2 * first;
  while (count > 0 && unit[2 * count - 2] == ' ' && unit[2 * count - 1] == 0) --count;
  printf("%-12s", label);
  for (; count > 0; --count, unit += 2) {
    const int code = unit[0] | unit[1] << 8;
    if (code >= 0x800) printf("%c%c", 0xE0 | code >> 12, 0x80 | (code >> 6 & 0x3F));
    if (code >= 0x80 && code < 0x800) putchar(0xC0 | code >> 6);
    putchar(code < 0x80 ? code : 0x80 | (code & 0x3F));
  }
  putchar('\n');
}

int main(void) {
  char module[SDT_SAMID_SIZE];
  unsigned char reply[SDT_FIND_SIZE];
  unsigned char text[SDT_TEXT_SIZE] = {0};
  unsigned char photo[SDT_PHOTO_SIZE];
  unsigned text_length;
  unsigned photo_length;

  expect("Open", SDT_OpenPort(kPort), SDT_OK);
  expect("Module number", SDT_GetSAMIDToStr(kPort, module, 0), SDT_FOUND);
  expect("Find", SDT_StartFindIDCard(kPort, reply, 0), SDT_FOUND);
  expect("Select", SDT_SelectIDCard(kPort, reply, 0), SDT_OK);
  expect("Read", SDT_ReadBaseMsg(kPort, text, &text_length, photo, &photo_length, 0), SDT_OK);
  expect("Save",
         SDT_ReadBaseMsgToFile(kPort, "card.txt", &text_length, "card.wlt", &photo_length, 0),
         SDT_OK);
  SDT_ClosePort(kPort);

  printf("%-12s%s\n", "Module", module);
  /* Some fields of a resident's card: the character where each begins, and its width. */
  print_field("Name", text, 0, 15);
  print_field("Born", text, 18, 8);
  print_field("Address", text, 26, 35);
  print_field("Number", text, 61, 18);
  printf("Saved %u bytes of text in card.txt and %u of photo in card.wlt\n", text_length,
         photo_length);
  return EXIT_SUCCESS;
}
