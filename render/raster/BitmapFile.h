#pragma once

// Image files: bitmap files (".bmp") read and written here, the other
// formats through the image module.

#include <optional>
#include <span>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win32/GlobalMemory.h"
#include "render/raster/DibView.h"

inline constexpr DWORD kKxDefaultImageQuality = 75;

// The packed DIB of a bitmap file's bytes: "BM", then bfSize bytes (the
// file's length when bfSize is below 15), all of which must be there and
// hold a sound DIB. Nullopt otherwise.
std::optional<KxDibView> KxDibOfBitmapFile(std::span<const BYTE> file);

// The 14-byte file header and the DIB: bfSize = 14 + header, table and
// pixels; bfOffBits = 14 + header and table.
std::vector<BYTE> KxBitmapFileOf(const KxDibView& dib);

// A bitmap file's DIB in a new block, or none.
HGLOBAL ReadBmpFile(const CString& path);

// A bitmap file, or what the image module reads (which may set quality and
// key colour); quality starts at 75 and the key at -1. With compress8 an
// 8-bit bitmap is kept RLE8-compressed. None for an empty path or a file
// nothing reads.
HGLOBAL ReadImageFile(const CString& path, DWORD& quality, LONG& keyColour, bool compress8);

// By the path's last four characters, without case: ".bmp" written here;
// ".tif", ".tga", ".gif", ".png", ".jpg" by the image module (".gif" first
// reduced to 8 bits); anything else, or a path shorter than five characters,
// refused. dibOrSection is a packed DIB or a DIB section.
bool SaveDIBToFile(HANDLE dibOrSection, const CString& path, DWORD quality, LONG keyColour);
