#pragma once

// A TrueType text exploded into drawing geometry: the glyph outlines laid
// out exactly as the outline road draws them, flattened, as the closed
// boundaries of one polyhatch in world coordinates. Shape-font texts explode
// through their glyph strokes instead (annotation/shapefonts).

#include "annotation/textlayout/TextDraw.h"
#include "core/object/ObjectRef.h"

class CKxPolyHatch;

namespace KxDraw {

// The text of args (its render, shape font and mode are not used) with box
// the text's last measured box, which gives its width. Each contour is a
// closed polyline, its combine value 0 when it runs clockwise and 16
// otherwise. None for a text whose glyphs leave no outline (spaces only),
// or when no font can be made.
KxObjectRef<CKxPolyHatch> ExplodeText(const KxTextDrawArgs& args, const KxTextBox& box);

}  // namespace KxDraw
