#pragma once

// The DIB block of native files, used by the picture list and the preview:
// u32 n, then n bytes of a BMP file image (n = 0 for none).

#include <vector>

#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class CKxArchive;

// The n bytes of a block, all of which must be there (n is checked against
// the bytes left before anything is allocated); empty for n = 0. The bytes are
// not checked as a bitmap.
std::vector<BYTE> KxReadDibBlock(CKxArchive& archive);

// A block holding the packed DIB dib behind a bitmap file header; a null or
// unsound DIB is written as no picture (n = 0). True when a picture was written.
bool KxWriteDibBlock(CKxArchive& archive, HGLOBAL dib);
