/*
 * Builds the matrix that takes laid-out text from font or glyph units to the drawing. The
 * justification offsets and the mirrored scale are computed first and passed to the placement,
 * which joins them with the rotation and the insertion point. Rectangles then go through that
 * matrix corner by corner.
 */
#include "annotation/textlayout/TextLayout.h"

#include "core/geometry/RenderGeometry.h"

KxTextOffsets KxJustificationOffsets(LONG horJust, LONG verJust, double width, double ascent, double descent) {
  KxTextOffsets offsets;
  if (horJust == KxTextHorRight) offsets.x = -width;
  if (horJust == KxTextHorCenter) offsets.x = -0.5 * width;
  if (verJust == KxTextVerTop) offsets.y = -ascent;
  if (verJust == KxTextVerBottom) offsets.y = descent;
  // Descent is a positive magnitude. With ascent 900 and descent 300 the shift is 300 - 600 =
  // -300, which brings the middle of the text to y 0.
  if (verJust == KxTextVerCen) offsets.y = descent - (descent + ascent) * 0.5;
  return offsets;
}

double KxWidthFactorOf(const KxTextDrawArgs& args) { return args.widthFactor == 0.0 ? 1.0 : args.widthFactor; }

// The mirroring acts after the offsets, so it turns them too: a backward, right-justified text
// runs to the right of its insertion point.
KxTextScale KxMirroredScale(WORD generation, double sx, double sy, double sz) {
  return KxTextScale{(generation & kKxTextBackward) != 0 ? -sx : sx, (generation & kKxTextUpsideDown) != 0 ? -sy : sy,
                     sz};
}

KxTextObjectFrame KxTextObjectFrameOf(const KxTextDrawArgs& args) {
  KxTextObjectFrame frame;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(args.extrusion, frame.ocs);
  KxMatrix toOcs;
  // The frame's matrix leads from object to world coordinates; its inverse brings the world
  // insertion point into the object frame.
  KxMatrix::Invert(frame.ocs, toOcs);
  KxMatrix::TransformPoint(toOcs, args.insertion, frame.insertion);
  return frame;
}

KxMatrix KxTextPlacement(const KxTextDrawArgs& args, KxTextOffsets offsets, KxTextScale scale, bool toWorld) {
  const auto [ocs, insertion] = KxTextObjectFrameOf(args);

  KxMatrix m;
  KxMatrix step;
  KxMatrix::Translation(offsets.x, offsets.y, 0.0, m);
  KxMatrix::Scaling(scale.x, scale.y, scale.z, step);
  KxMatrix::Multiply(m, step, m);
  // Rotating before the move turns the text about its insertion point instead of the origin.
  KxMatrix::RotationZ(args.rotation, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Translation(insertion.x, insertion.y, insertion.z, step);
  KxMatrix::Multiply(m, step, m);
  if (toWorld) KxMatrix::Multiply(m, ocs, m);
  return m;
}

// Corners keep their role under rotation and mirroring, so the distance from box[0] to box[1]
// stays the scaled text width.
KxTextBox KxPlaceBox(const KxMatrix& m, double left, double bottom, double right, double top) {
  KxTextBox box;
  KxMatrix::TransformPoint(m, KxPoint3d{left, bottom, 0.0}, box[0]);
  KxMatrix::TransformPoint(m, KxPoint3d{right, bottom, 0.0}, box[1]);
  KxMatrix::TransformPoint(m, KxPoint3d{right, top, 0.0}, box[2]);
  KxMatrix::TransformPoint(m, KxPoint3d{left, top, 0.0}, box[3]);
  return box;
}
