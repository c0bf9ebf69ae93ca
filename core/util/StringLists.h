#pragma once

// Splitting texts into lists and looking names up in them (font, style and
// filter names).

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

// Empties pieces, then cuts text at every occurrence of separator; each piece is
// trimmed of blanks at both ends and kept when not empty. An empty separator
// leaves the whole text as the one piece.
void KxSplitString(const CString& text, CStringArray& pieces, const CString& separator);

// TRUE when an element equals text without regard to case; text then takes the
// element's spelling.
BOOL KxFindStringNoCase(const CStringArray& list, CString& text);

// TRUE when an element equals text exactly.
BOOL KxFindStringExact(const CStringArray& list, const CString& text);
