#pragma once

// The preview picture of native files: the DIB block (u32 n, then an n-byte
// bitmap file image; n = 0 for none) read into and written from a packed DIB.

#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class CKxArchive;

// The preview of a loading archive (a storing one throws its write-only
// error) in a new block; none for no picture. A damaged picture (its own
// sizes disagree with n or with its header) is dropped, its n bytes read all
// the same. blockBytes receives n.
HGLOBAL ReadPreviewDib(CKxArchive& archive, DWORD& blockBytes);
HGLOBAL ReadPreviewDib(CKxArchive& archive);

// Writes dib (or n = 0 for none or a damaged DIB) to a storing archive (a
// loading one throws its read-only error). True when a picture was written.
bool WritePreviewDib(HGLOBAL dib, CKxArchive& archive);
