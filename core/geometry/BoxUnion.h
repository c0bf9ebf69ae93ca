#pragma once

// The union of a stretch of boxes, as C_extents::Unite folds them one after
// the other, kept so that the unions of consecutive stretches, worked out
// apart (on threads of their own), give bit for bit the box of one fold
// over the whole sequence. A plain union of the stretches would not: Unite
// takes the first box as it is, each later one by both corners into both
// bounds; a NaN that a bound already holds stays, a new one is passed over;
// of equal values (0 and -0) the bound keeps the first. So the stretch keeps
// its first box apart, and for each bound of the later boxes the first of
// the extreme values that are not NaN.

#include <limits>

#include "core/geometry/Extents.h"

class KxBoxUnion {
 public:
  // The box after the boxes added so far, as Unite would grow it.
  void Add(const C_extents& box);
  // Grows target as uniting it with each box of the stretch in turn would.
  void UniteInto(C_extents& target) const;

 private:
  static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

  C_extents m_first;
  // Along x, y and z, the least and the greatest of the later boxes'
  // coordinates (of both corners); NaN while none counts.
  double m_least[3] = {kNone, kNone, kNone};
  double m_greatest[3] = {kNone, kNone, kNone};
};
