#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/scoped_folder.h"

// The lines of a file, without their line ends (LF or CR LF); empty lines
// kept, none where the file is missing.
inline std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(FileBytes(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Whether one of `lines` holds `part`.
inline bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}
