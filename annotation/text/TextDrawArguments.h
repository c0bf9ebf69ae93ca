#pragma once

// What the text layout is given for a text: its style's font, its display
// string and its placement. The box, the explosion and the drawing all lay
// a text out from these, so that it is drawn where it is measured.

#include <optional>

#include "annotation/textlayout/TextDraw.h"
#include "platform/mfc/String.h"

class CKxText;

// None for a text without a document or a resolving style, or whose
// display string of text is blank. The style's font is made first.
std::optional<KxTextDrawArgs> KxTextDrawArgumentsOf(const CKxText& entity, const CString& text, LONG mode);
