#pragma once
// Removal of the formatting codes of multi-line text: what is left is the text
// a plain text entity shows, and the last height code tells the height the
// text asked for.

#include <string>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// Rewrites the 8-bit text in place. Braces are dropped; of the backslash codes
// \A \C \F \Q \T \W (up to their ";"), \H (its value is the result), \L, \O and,
// when removeParagraphs is set, \P are dropped; \S keeps its stacked parts
// with the separators as spaces; \\, \{ and \} give the character, \~ two
// spaces; any other backslash stays. Returns the value of the last height code
// whose value is at most 97 characters long, 0.0 when there is none. A height
// code without ";" ends the text there.
double KxStripMTextBytes(std::string& text, bool removeParagraphs);

// The codes of text, which is taken through codePage (a Windows code page
// number; the system ANSI code page when codePage cannot hold the text).
// Returns the height as KxStripMTextBytes does.
double KxStripMTextCodes(UINT codePage, CString& text, bool removeParagraphs);
