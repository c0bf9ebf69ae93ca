#pragma once

// Regions drawn as rows of text ('#' inside, '.' outside) over a frame, and
// built back from such rows pixel by pixel, so that tests can state the
// expected pixels as a picture.

#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionCodes.h"

#include <string>
#include <vector>

inline std::vector<std::string> PictureOf(const KxRegionBands& region, const RECT& frame) {
  std::vector<std::string> rows;
  for (LONG y = frame.top; y < frame.bottom; ++y) {
    std::string row;
    for (LONG x = frame.left; x < frame.right; ++x) row += region.Contains(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// The pixels marked '#', with the first row's first character at origin.
inline KxRegionBands RegionOfPicture(const std::vector<std::string>& rows, POINT origin = {0, 0}) {
  KxRegionBands region;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] != '#') continue;
      const LONG px = origin.x + static_cast<LONG>(x);
      const LONG py = origin.y + static_cast<LONG>(y);
      region = KxRegionBands::Combine(region, KxRegionBands::FromRect({px, py, px + 1, py + 1}), RGN_OR);
    }
  }
  return region;
}
