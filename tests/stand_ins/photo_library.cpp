// Stands in for the photo library. It decodes nothing: its "bitmap" is "BM" and the WLT bytes.
#include <fstream>
#include <iterator>
#include <string>

// Writes the bitmap beside the WLT file and answers 1, or refuses what does not begin as a photo.
extern "C" int __stdcall GetBmp(const char* wlt_path, int mode) {
  std::ifstream in(wlt_path, std::ios::binary);
  const std::string wlt(std::istreambuf_iterator<char>(in), {});
  std::string path = wlt_path;
  if (mode != 1 || !path.ends_with(".wlt")) return -1;
  std::ofstream out(path.replace(path.size() - 3, 3, "bmp"), std::ios::binary);
  out << "BM" << wlt;
  return wlt.starts_with("WLf") ? 1 : -2;
}
