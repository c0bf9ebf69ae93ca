#pragma once

// The outline of a wide line as polygons whose union (winding rule) is the
// stroke: one rectangle per segment, and circles, triangles or wedges for the
// caps and joins the pen asks for.

#include "platform/gdi/raster/ScanFill.h"

#include <span>
#include <vector>

struct KxStrokeShape {
  double width = 1.0;
  UINT cap = 0;   // PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE or PS_ENDCAP_FLAT
  UINT join = 0;  // PS_JOIN_ROUND, PS_JOIN_BEVEL or PS_JOIN_MITER
  double miterLimit = 10.0;
};

struct KxOutline {
  // Bound on the vertices of one outline; a stroke that needs more is refused.
  static constexpr size_t kMaxPoints = size_t{1} << 22;
  std::vector<KxVertex> points;
  std::vector<INT> counts;
  bool tooLarge = false;
};

// Appends the outline of one figure (closed: its last point joins its first);
// sets tooLarge, and stops, when the outline would pass kMaxPoints.
void KxOutlineStroke(std::span<const KxVertex> figure, bool closed, const KxStrokeShape& shape, KxOutline& out);
