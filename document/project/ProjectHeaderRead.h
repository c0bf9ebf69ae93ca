#pragma once

// Reading the outside of a project file: the native header up to the
// payload.

#include "platform/win32/Types.h"

class CKxArchive;

// Reads i32 major and minor (the archive takes them), the tag, the preview
// (dropped), the compressed flag (ignored) and, from 4.1, the file-properties
// block (skipped: the drawing inside carries its own, and the document stays
// untouched until that drawing is opened), then i32 L: payloadBytes is L, or
// what the file still holds when that is less (a payload cut short then
// fails to inflate). 0, or 15 for a wrong tag or a negative L. Damage inside
// the header raises the archive exception.
LONG KxReadProjectHeader(CKxArchive& archive, ULONGLONG& payloadBytes);
