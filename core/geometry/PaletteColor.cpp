#include "core/geometry/PaletteColor.h"

#include <cmath>

namespace {
int Red(DWORD c) { return static_cast<int>(c & 0xFF); }
int Green(DWORD c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(DWORD c) { return static_cast<int>((c >> 16) & 0xFF); }
}  // namespace

double KxRgbDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
  const double dr = r1 - r2;
  const double dg = g1 - g2;
  const double db = b1 - b2;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

double KxColorDistance(DWORD c1, DWORD c2) {
  return KxRgbDistance(Red(c1), Green(c1), Blue(c1), Red(c2), Green(c2), Blue(c2));
}

int KxNearestPaletteColor(const DWORD* palette, int count, int r, int g, int b) {
  constexpr int kStart = 7;
  if (palette == nullptr || count < 2) return kStart;
  // Index 7 is looked at first even in a palette that has fewer entries; such a
  // palette has no entry 7, so its candidate stands without a distance.
  int best = kStart;
  double bestDistance =
      kStart < count ? KxRgbDistance(Red(palette[kStart]), Green(palette[kStart]), Blue(palette[kStart]), r, g, b)
                     : HUGE_VAL;
  for (int i = 1; i < count; ++i) {
    const double d = KxRgbDistance(Red(palette[i]), Green(palette[i]), Blue(palette[i]), r, g, b);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}
