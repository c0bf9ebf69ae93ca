#pragma once

// The arithmetic of the document's drawing services: which view a window of
// the drawing becomes in a target of some pixels, and how far a bitmap is
// cut down to a size limit. Kept apart from the drawing so that it is tested
// on its own.

#include <optional>

#include "core/geometry/Point3d.h"
#include "document/draw/DrawingPass.h"

// DrawAll's view of the window lo-hi in a target of width x height pixels at
// (left, top): its height is the window's, height x scale when scale > 0,
// and with fit the window fitted with 2 pixels to spare. None when the
// window has no height (within 1e-8), or the target no pixels.
std::optional<KxDrawingPassView> KxDrawAllView(const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height,
                                               LONG left, LONG top, bool fit, double scale);

// What DrawToBitmap draws: the view of the window, and the window the pixels
// cover exactly (lo, hi become centre -/+ half the pixels times the pixel
// size). None as for KxDrawAllView without fit.
struct KxBitmapWindow {
  KxDrawingPassView view;
  KxPoint3d lo;
  KxPoint3d hi;
};
std::optional<KxBitmapWindow> KxBitmapWindowOf(const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height,
                                               double scale);

// Width and height halved together until width x height x 3 bytes fit in
// limitKiB KiB; unchanged for a limit below 1.
void KxHalveToLimit(LONG& width, LONG& height, LONG limitKiB);

// Drawing units per pixel of a view, at least 1e-8.
double KxPixelSizeOf(const KxDrawingPassView& view);
