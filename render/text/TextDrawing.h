#pragma once

// The drawing roads of KxDraw::DrawText (mode 0) on a render object: the
// shape-font road, the small-text road (a bar, or the box in the pick
// modes), the direct road (device text in a rotated font of the right pixel
// height) and the outline road (the glyph outlines taken from the device as
// a flattened path, placed point by point and filled). Every render object
// installs them into KxDraw::DrawText when it is made.

#include "annotation/textlayout/TextDraw.h"

namespace KxDraw {

// Draws the text on args.render (mode 0) or measures it (mode 1) in its
// shape font; false without a loaded font or codes to draw.
bool DrawShapeFontText(const KxTextDrawArgs& args, KxTextBox& box);

}  // namespace KxDraw

// The roads of mode 0, chosen in turn: a loaded shape font, then a text too
// small to read or any text in the pick modes, then the TrueType roads.
bool KxDrawTextRoads(const KxTextDrawArgs& args, KxTextBox& box);
