#include "core/color/DefaultPalette.h"

namespace {

constexpr DWORD Rgb(int red, int green, int blue) {
  return static_cast<DWORD>(red) | (static_cast<DWORD>(green) << 8) | (static_cast<DWORD>(blue) << 16);
}

struct HueWeights {
  double red, green, blue;
};

// The colour wheel in 15-degree steps: four steps between each pair of the six
// primary and secondary colours.
HueWeights WeightsOfHue(int hue) {
  const int sector = hue / 4;
  const double f = (hue % 4) / 4.0;
  switch (sector) {
    case 0:
      return {1, f, 0};
    case 1:
      return {1 - f, 1, 0};
    case 2:
      return {0, 1, f};
    case 3:
      return {0, 1 - f, 1};
    case 4:
      return {f, 0, 1};
    default:
      return {1, 0, 1 - f};
  }
}

int Component(double weight, int level, bool halfSaturated) {
  return static_cast<int>(halfSaturated ? level * (1 + weight) / 2 : weight * level);
}

KxPaletteEntries BuildDefaultEntries() {
  KxPaletteEntries entries{};
  const DWORD basic[10] = {Rgb(0, 0, 0),       Rgb(255, 0, 0),    Rgb(255, 255, 0), Rgb(0, 255, 0),
                           Rgb(0, 255, 255),   Rgb(0, 0, 255),    Rgb(255, 0, 255), Rgb(255, 255, 255),
                           Rgb(128, 128, 128), Rgb(192, 192, 192)};
  for (int i = 0; i < 10; ++i) entries[i] = basic[i];

  // Rows of ten per hue: five levels, each at full and at half saturation.
  constexpr int kLevels[5] = {255, 204, 153, 127, 76};
  for (int i = 10; i < 250; ++i) {
    const int hue = (i - 10) / 10;
    const int level = kLevels[((i - 10) % 10) / 2];
    const bool half = (i - 10) % 2 == 1;
    const HueWeights w = WeightsOfHue(hue);
    entries[i] = Rgb(Component(w.red, level, half), Component(w.green, level, half), Component(w.blue, level, half));
  }

  constexpr int kGreys[6] = {51, 91, 132, 173, 214, 255};
  for (int i = 0; i < 6; ++i) entries[250 + i] = Rgb(kGreys[i], kGreys[i], kGreys[i]);
  return entries;
}

}  // namespace

const KxPaletteEntries& KxDefaultPaletteEntries() {
  static const KxPaletteEntries entries = BuildDefaultEntries();
  return entries;
}

KxPaletteRef CKxDefaultPalette::Create() { return KxPaletteRef::Attach(new CKxDefaultPalette()); }

void CKxDefaultPalette::SetEntry(int index, DWORD rgb) {
  if (index < 0) index = 0;
  if (index >= kKxPaletteSize) index = kKxPaletteSize - 1;
  m_entries[index] = rgb;
}

KxPalette& KxModuleDefaultPalette() {
  // Whoever keeps it past the end of the run holds a reference of their own.
  static const KxPaletteRef palette = CKxDefaultPalette::Create();
  return *palette.get();
}
