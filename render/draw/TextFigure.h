#pragma once

// A text entity on the render object: laid out from its style, string and
// placement as it is measured for its box, and drawn through the text
// drawing's roads.

class CKxText;
class KxgeoRender;

namespace KxDraw {

// False when the text has nothing to draw (no document, no style, a blank
// display string) or no road could draw it.
bool DrawTextFigure(KxgeoRender& render, CKxText& text);

}  // namespace KxDraw
