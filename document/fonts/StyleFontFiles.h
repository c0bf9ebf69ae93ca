#pragma once

// The font files a drawing's text styles use, as the layer that owns text
// styles lists them (it registers the lister at start-up): each style's
// names resolved afresh, every shape font and big font found, once each.

#include <vector>

#include "platform/mfc/String.h"

class CQUARNDataBase;

using KxStyleFontFileLister = std::vector<CString> (*)(CQUARNDataBase& document);

// Replaces the registered lister (null lists nothing).
void KxRegisterStyleFontFiles(KxStyleFontFileLister lister);

// The full paths of the files found; empty without a lister.
std::vector<CString> KxStyleFontFiles(CQUARNDataBase& document);
