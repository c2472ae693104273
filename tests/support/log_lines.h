#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sdtapi::test {

using Lines = std::vector<std::string>;

// The lines of a text file, with every digit inside a line's first brackets turned into '0'.
Lines lines_of(const std::filesystem::path& path);

// The lines of the daily files of one kind, "func" or "port". Each must begin
// with a well-formed time stamp, which is taken off.
Lines daily_log(const std::string& kind, const std::string& folder = "qxrf32log");

}  // namespace sdtapi::test
