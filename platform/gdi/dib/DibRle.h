#pragma once

// Run-length compression of 4- and 8-bit DIBs, in the platform's stream form.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/dib/DibPixels.h"

// The uncompressed layout (same size, depth and colours) that an RLE picture
// of streamBytes decodes into; none when the picture is larger than such a
// stream can reach with its codes: 255 columns for a two-byte run and 255 rows
// for a four-byte delta. An early end of line or of bitmap could leave any
// size blank, and a picture of a few bytes would then make its reader
// allocate gigabytes.
std::optional<KxDibLayout> KxRleDecodedLayout(const KxDibLayout& compressed, std::size_t streamBytes);

// Decodes an RLE8 (bitCount 8) or RLE4 (bitCount 4) stream into target, an
// uncompressed DIB of that depth. Pixels a delta or an early end skips keep
// their value. False, with nothing written outside target, when a run passes
// the row or the image or the stream ends before its end-of-bitmap mark.
bool KxDecodeRle(std::span<const BYTE> stream, WORD bitCount, KxDibPixels& target);

// The RLE8 or RLE4 stream (by source's depth, 8 or 4) of an uncompressed DIB.
std::vector<BYTE> KxEncodeRle(const KxDibPixels& source);
