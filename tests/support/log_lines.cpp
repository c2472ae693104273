/*
 * Reads log files back in a form that tests can compare with fixed text, whatever the time of
 * writing. Digits are zeroed both in the stamps and in the file names, so one pattern matches
 * every date.
 */
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

std::string zero_digits(std::string text, size_t end) {
  // A line without a bracket gives npos as `end`, which is cut to the length: all its digits are
  // zeroed.
  const auto last = text.begin() + static_cast<std::ptrdiff_t>(std::min(end, text.size()));
  std::replace_if(
      text.begin(), last, [](char c) { return c >= '0' && c <= '9'; }, '0');
  return text;
}

}  // namespace

Lines lines_of(const std::filesystem::path& path) {
  std::ifstream file(path);
  Lines lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(zero_digits(line, line.find(']')));
  return lines;
}

Lines daily_log(const std::string& kind, const std::string& folder) {
  const std::string stamp = "[time:0000-00-00 00:00:00.000]";
  Lines lines;
  for (const std::string& name : files_in(folder)) {
    // For "func", a name such as func20300102.log becomes func00000000.log and matches.
    if (zero_digits(name, name.size()) != kind + "00000000.log") continue;
    for (const std::string& line : lines_of(std::filesystem::path(folder) / name)) {
      EXPECT_TRUE(line.starts_with(stamp)) << line;
      lines.push_back(line.substr(stamp.size()));
    }
  }
  return lines;
}

}  // namespace sdtapi::test
