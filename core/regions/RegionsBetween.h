#pragma once

// The closed regions between the outlines of two figures A and B, from one
// crossing to the next, optionally cut where a third figure C crosses A's
// side, clipped to a band in y and one in x, and handed out as a VARIANT
// array of point arrays (one element per piece; empty without any piece).
// Works on the figures' sample chains; single-threaded, as the chain
// intersection it uses is.

#include <optional>
#include <vector>

#include "core/geometry/PointList.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"

class CKxFigure;

// Bits of the flags word: which bounds are given.
inline constexpr LONG kKxRegionYMin = 1;
inline constexpr LONG kKxRegionYMax = 2;
inline constexpr LONG kKxRegionXMin = 4;
inline constexpr LONG kKxRegionXMax = 8;

struct KxRegionBounds {
  std::optional<double> yMin;
  std::optional<double> yMax;
  std::optional<double> xMin;
  std::optional<double> xMax;
};

// out starts empty. A must be a figure of this module, and B too when given;
// otherwise the result stays empty. A C that is no figure is ignored.
HRESULT KxRegionsBetweenDispatch(VARIANT* out, IDispatch* a, IDispatch* b, IDispatch* c, LONG resolution,
                                 double precision, double yMin, double yMax, double xMin, double xMax, LONG flags);
HRESULT KxRegionsBetweenDispatch2(VARIANT* out, IDispatch* a, IDispatch* b, LONG resolution, double precision,
                                  double yMin, double yMax, double xMin, double xMax, LONG flags);

void KxRegionsBetweenFigures(VARIANT& out, CKxFigure& a, CKxFigure* b, CKxFigure* c, LONG resolution, double precision,
                             const KxRegionBounds& bounds);

// The outline from a0 up to the crossing a1 (A's end for a1 == a.end()), then
// back along B from the crossing b1 (B's end) to b0, closed on A's start.
// Nodes carry 1 (from A), 2 (from B), 3 (the closing copy).
PointList KxBuildRegion(PointList& a, PointList::iterator a0, PointList::iterator a1, PointList& b,
                        PointList::iterator b0, PointList::iterator b1);

// The outline cut where cut crosses its A side; the outline itself when cut
// is null or crosses nowhere.
std::vector<PointList> KxCutRegion(const PointList& outline, PointList* cut);
