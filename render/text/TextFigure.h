#pragma once

// The drawing unit's road for the text entity: its box kept fresh, then the
// text drawn through KxDraw::DrawText.

class CKxText;
class KxgeoRender;

namespace KxDraw {

// False for a text that draws nothing (no style, a blank display string or
// no box).
bool DrawTextFigure(KxgeoRender& render, CKxText& text);

}  // namespace KxDraw
