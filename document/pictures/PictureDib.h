#pragma once

// A picture's DIB taken out of a BMP file image, and the values the picture
// list derives from it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PackedDib.h"
#include "platform/mfc/String.h"

struct KxLoadedDib {
  KxGlobalBlock block;
  KxPackedDibLayout layout;
};

// The packed DIB of a whole BMP file image (see KxPackedDibOfBitmapFile) in a
// new global block; nullopt for a damaged file or a failed allocation.
std::optional<KxLoadedDib> KxLoadDibFromBitmapFile(std::span<const BYTE> file);

// A packed DIB another reader made, taken over; nullopt (the block freed)
// unless it is sound.
std::optional<KxLoadedDib> KxAdoptPackedDib(KxGlobalBlock block);

// The RGB copy of a picture: every picture but a monochrome one, which gets
// one only when monochromeCopies is set.
std::vector<BYTE> KxPictureRgbCopy(const KxLoadedDib& dib, bool monochromeCopies);
void KxPictureMonochromeColor(const KxLoadedDib& dib, LONG& colour);
void KxPictureTransparentColor(const KxLoadedDib& dib, LONG& colour);

// Far above any picture a drawing shows, and the bound of what it reads.
inline constexpr std::uintmax_t kKxLargestPictureFile = std::uintmax_t{1} << 30;

// The bytes of a bitmap file on disk; empty when it cannot be read, is not a
// bitmap ("BM") or is larger than largest bytes.
std::vector<BYTE> KxReadBitmapFile(const CString& path, std::uintmax_t largest = kKxLargestPictureFile);
