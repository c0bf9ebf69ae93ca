#pragma once

// Run-length compression of 4- and 8-bit DIBs, in the platform's stream form.

#include <span>
#include <vector>

#include "platform/gdi/dib/DibPixels.h"

// Decodes an RLE8 (bitCount 8) or RLE4 (bitCount 4) stream into target, an
// uncompressed DIB of that depth. Pixels a delta or an early end skips keep
// their value. False, with nothing written outside target, when a run passes
// the row or the image or the stream ends before its end-of-bitmap mark.
bool KxDecodeRle(std::span<const BYTE> stream, WORD bitCount, KxDibPixels& target);

// The RLE8 or RLE4 stream (by source's depth, 8 or 4) of an uncompressed DIB.
std::vector<BYTE> KxEncodeRle(const KxDibPixels& source);
