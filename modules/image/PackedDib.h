#pragma once

// Packed DIBs (header, colour table or masks, pixels) to and from pictures.

#include <span>
#include <vector>

#include "modules/image/RasterImage.h"

// The picture of a packed DIB of any depth and compression, its pixels
// decoded; nullopt when the header or the pixels do not fit in block.
std::optional<KxRasterImage> KxUnpackDib(std::span<const BYTE> block);

// The packed DIB of a picture: the 40-byte header, the colour table, the
// rows bottom-up. A see-through palette entry i is kept in the header's
// important-colours field as 257 + i.
std::vector<BYTE> KxPackDib(const KxRasterImage& image);
