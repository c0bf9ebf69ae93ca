#pragma once

// What every road of the text drawing shares: the justification offsets and
// the placement matrix that takes a point of the laid-out text to its place.

#include "annotation/textlayout/TextDraw.h"
#include "core/geometry/Matrix.h"

// Offsets in the units of the laid-out text (font units or glyph units),
// applied before the scaling.
struct KxTextOffsets {
  double x = 0.0;
  double y = 0.0;
};

// Right moves left by the width, centre by half of it; top moves down by the
// ascent, bottom up by the descent, centre to the middle of the two. Every
// other value (left, aligned, fit, baseline) gives no shift.
KxTextOffsets KxJustificationOffsets(LONG horJust, LONG verJust, double width, double ascent, double descent);

// The text's width factor; 0, which would make no scaling at all, is 1.
double KxWidthFactorOf(const KxTextDrawArgs& args);

// Scaling by (sx, sy, sz), mirrored in x for a backward text and in y for an
// upside-down one; then the rotation about z.
struct KxTextScale {
  double x = 1.0;
  double y = 1.0;
  double z = 1.0;
};
KxTextScale KxMirroredScale(WORD generation, double sx, double sy, double sz);

// The text's object coordinates (of its extrusion) and its insertion point
// in them.
struct KxTextObjectFrame {
  KxMatrix ocs;
  KxPoint3d insertion;
};
KxTextObjectFrame KxTextObjectFrameOf(const KxTextDrawArgs& args);

// Applied in this order: the offsets, the scale, the rotation, the move to
// the insertion point in object coordinates; with toWorld also the object
// coordinates' matrix, so the result lands in world coordinates.
KxMatrix KxTextPlacement(const KxTextDrawArgs& args, KxTextOffsets offsets, KxTextScale scale, bool toWorld);

// The four corners of the rectangle (left, bottom) .. (right, top) through m.
KxTextBox KxPlaceBox(const KxMatrix& m, double left, double bottom, double right, double top);
