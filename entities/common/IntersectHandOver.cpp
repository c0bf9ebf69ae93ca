#include "entities/common/IntersectHandOver.h"

#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"

namespace {

constexpr double kSameExtrusionTolerance = 1e-8;

// Two kinds that each hand the work to the other would otherwise ask each
// other for ever; real chains (a polyline's segments, a face's edges) stay
// far below this depth.
constexpr int kMaxHandOverDepth = 8;
thread_local int g_handOverDepth = 0;

class HandOverDepth {
 public:
  HandOverDepth() { ++g_handOverDepth; }
  ~HandOverDepth() { --g_handOverDepth; }
  HandOverDepth(const HandOverDepth&) = delete;
  HandOverDepth& operator=(const HandOverDepth&) = delete;
  static bool Exhausted() { return g_handOverDepth >= kMaxHandOverDepth; }
};

}  // namespace

bool KxShareObjectPlane(const CKxFigure& self, const CKxFigure& other) {
  return KxPoint3d::IsEqualTol(self.GetExtrusion(), other.GetExtrusion(), kSameExtrusionTolerance);
}

bool KxIntersectAccepts(int mode, bool onThis, bool onOther) {
  switch (mode) {
    case 0:
      return onThis && onOther;
    case 1:
      return onOther;
    case 2:
      return onThis;
    case 3:
      return true;
    default:
      return false;
  }
}

bool KxHandIntersectOver(CKxFigure& self, CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                         bool swapped) {
  auto* operations = dynamic_cast<KxEntityOperations*>(&other);
  if (!operations || HandOverDepth::Exhausted()) return false;
  const HandOverDepth depth;
  return operations->IntersectWith(self, KxSwapIntersectMode(mode), points, testFlag, !swapped, 0);
}
