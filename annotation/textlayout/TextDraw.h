#pragma once

// The one entry through which texts and attributes are measured and drawn,
// whatever their font. Measuring (mode 1) lays the text out with the font's
// metrics on a display DC of its own and needs no render object, so the text
// entity measures its box here. Drawing (mode 0) belongs to the render
// layer's text roads (render/text/TextDrawing.h), which every render object
// installs here when it is made.

#include <array>
#include <string>

#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"
#include "typelib/generated/textjustify_constants.h"

class CKxTextStyle;
class KxgeoRender;
struct ShxFont;

// Generation flags of a text.
inline constexpr WORD kKxTextBackward = 2;
inline constexpr WORD kKxTextUpsideDown = 4;

inline constexpr LONG kKxTextDraw = 0;
inline constexpr LONG kKxTextMeasure = 1;

// The text box: bottom-left, bottom-right, top-right, top-left of the text as
// laid out along its baseline, after justification, scaling, mirroring,
// rotation and the move to the insertion point, in the text's object
// coordinates. A shape-font box carries the glyph extents' z in its first and
// third corners.
using KxTextBox = std::array<KxPoint3d, 4>;

struct KxTextDrawArgs {
  // The document's Windows code page: turns the text into bytes for the 3D
  // outline lists only.
  LONG codePage = 0;
  // The style's character set, for the TrueType font.
  LONG charSet = 1;
  // None when only measuring.
  KxgeoRender* render = nullptr;
  // The style's shape font; a loaded one takes the shape-font road.
  const ShxFont* shapeFont = nullptr;
  std::u16string faceName = u"Arial";
  // KxConstTxtStylExtra: bold 2, italic 4, underline 8, strike-out 16, draw
  // outline 1024.
  DWORD extra = 0;
  // The display string (control codes already converted).
  std::u16string text;
  double height = 1.0;
  // World coordinates.
  KxPoint3d insertion;
  // Radians about the object z axis.
  double rotation = 0.0;
  LONG horJust = KxTextHorLeft;
  LONG verJust = KxTextVerBaseLine;
  WORD generation = 0;
  double widthFactor = 1.0;
  KxVector extrusion{0.0, 0.0, 1.0};
  LONG mode = kKxTextMeasure;
  // Extrusion height of the strokes.
  double thickness = 0.0;
  // For the 3D outline lists; may be none.
  CKxTextStyle* style = nullptr;
};

namespace KxDraw {

// Mode 1 writes the box and reports whether the text could be measured; a
// text that cannot (no font, a zero ascent or glyph height) leaves the box
// all zeros. Mode 0 draws on args.render using the box of the last
// measurement for the text's width; false without a render object.
bool DrawText(const KxTextDrawArgs& args, KxTextBox& box);

}  // namespace KxDraw

// The render layer's drawing roads; KxDraw::DrawText hands mode 0 to them.
using KxTextDrawingRoads = bool (*)(const KxTextDrawArgs& args, KxTextBox& box);
void KxInstallTextDrawingRoads(KxTextDrawingRoads roads);
