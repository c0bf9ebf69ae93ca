// Seeds of the image module's reader: small pictures of each format at the
// depths it writes, with and without a see-through colour.
//   fuzz_seed_images OUT   writes OUT/image_file/*

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "modules/image/ImageCodecs.h"

namespace {

// A width of 7 leaves the last byte of a row partly filled at 1 and 4 bits, and a 24-bit row of 21
// bytes needs padding to 24.
KxRasterImage Picture(WORD bits) {
  KxRasterImage image = *KxRasterImage::Make(7, 5, bits);
  // The products wrap at 256, as 7 * 37 = 259 does to 3. Entry 0 is black, which is the key colour
  // main asks for.
  for (std::size_t i = 0; i < image.layout.colours.size(); ++i)
    image.layout.colours[i] = RGBQUAD{BYTE(i * 37), BYTE(i * 91), BYTE(i * 13), 0};
  KxDibPixels pixels = image.Pixels();
  // The largest values are 240, 240 and 200, so no channel wraps.
  for (LONG y = 0; y < 5; ++y)
    for (LONG x = 0; x < 7; ++x) pixels.SetColour(x, y, RGB(BYTE(x * 40), BYTE(y * 60), BYTE((x + y) * 20)));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_images OUT\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "image_file";
  std::filesystem::create_directories(folder);
  for (const KxImageCodec& codec : KxImageCodecs()) {
    for (WORD bits : {1, 4, 8, 16, 24, 32}) {
      for (bool keyed : {false, true}) {
        KxSaveOptions options;
        if (keyed) options.keyColour = RGB(0, 0, 0);
        const auto bytes = codec.write(Picture(bits), options);
        if (!bytes) return 1;
        // Depth, key and extension together make each name unique, as in 8-keyed.gif, so no seed
        // overwrites another.
        const std::string name = std::to_string(bits) + (keyed ? "-keyed" : "") + std::string(codec.extension);
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
      }
    }
  }
  return 0;
}
