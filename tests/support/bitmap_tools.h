#pragma once

// What a bitmap file holds, and the size a window's bitmap has.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/ui/form.h"

// Width and height in pixels from the header of a .bmp file; {0, 0} when it
// is not one.
inline std::pair<int32_t, int32_t> BitmapSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return {0, 0};
  const auto le32 = [&](std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int32_t>(v);
  };
  return {le32(18), le32(22)};
}

// A window's outer size in pixels, as the hidden picture takes it.
inline std::pair<int32_t, int32_t> PixelSize(const Form& window) {
  return {static_cast<int32_t>(std::lround(window.Width() / 15)),
          static_cast<int32_t>(std::lround(window.Height() / 15))};
}
