#pragma once

// The geometric operations whose arguments the figure base does not carry:
// crossings with another figure and the break between two points. Entity
// classes implement them; a figure without them has no crossing and no break.
// The operations are a figure class of their own between CKxFigure and the
// kinds that have them (KindFigure.h chooses it), so that they add no
// interface pointer to every such entity.

#include <vector>

#include "core/figure/Figure.h"
#include "core/geometry/DoublePoint.h"
#include "core/geometry/Point3d.h"

class KxEntityOperations : public CKxFigure {
 public:
  // The crossings of this figure with other, appended in world coordinates
  // (what points held stays). mode: a KxConstInters value. testFlag 0 tests
  // "on a segment" in 3D, any other value in the x-y plane. swapped: the call
  // is made on other's behalf (roles exchanged). lastFlag: passed on by
  // polylines. True when at least one point was appended.
  virtual bool IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                             bool swapped, int lastFlag) = 0;

  // Removes the part between p1 and p2. thisEntity becomes null when the
  // whole figure went (erased); newEntity receives a second part carrying its
  // creator reference for the caller, or null.
  virtual bool Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) = 0;

  using CKxFigure::Break;
  using CKxFigure::IntersectWith;

 protected:
  using CKxFigure::CKxFigure;
};

// What a kind with the operations declares in its public part: the two
// operations, and the figure's automation members of the same names, which
// those declarations would otherwise hide.
#define KX_ENTITY_OPERATIONS                                                                                      \
  using CKxFigure::Break;                                                                                         \
  using CKxFigure::IntersectWith;                                                                                 \
  bool IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped, \
                     int lastFlag) override;                                                                      \
  bool Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) override

// The intersection options with modes 1 and 2 exchanged, for a call made on
// the other figure's behalf (0 and 3 stay).
constexpr int KxSwapIntersectMode(int mode) { return mode == 1 ? 2 : mode == 2 ? 1 : mode; }
