#pragma once

// The formats of the image module, one row each: how a file of the format is
// recognised, read and written. A file is read by what it holds, not by its
// name, except for TGA, which has no signature; it is written in the format
// its name's last four characters give.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "modules/image/RasterImage.h"

struct KxSaveOptions {
  DWORD quality = 75;
  std::optional<COLORREF> keyColour;
};

struct KxImageCodec {
  std::string_view extension;  // ".png", lower case
  bool (*recognises)(std::span<const BYTE> bytes);
  std::optional<KxRasterImage> (*read)(std::span<const BYTE> bytes, const KxImageLimits& limits);
  std::optional<std::vector<BYTE>> (*write)(const KxRasterImage& image, const KxSaveOptions& options);
};

std::span<const KxImageCodec> KxImageCodecs();

// The codec of the name's last four characters, without regard to case.
const KxImageCodec* KxCodecForName(std::string_view name);

// The picture in bytes: the codec that recognises them, else the name's
// codec when that one recognises nothing (TGA).
std::optional<KxRasterImage> KxReadImage(std::span<const BYTE> bytes, std::string_view name,
                                         const KxImageLimits& limits = {});

// The palette entry a save marks see-through: the first entry of the key
// colour, else the entry the picture itself names.
std::optional<DWORD> KxSeeThroughEntry(const KxRasterImage& image, const KxSaveOptions& options);
