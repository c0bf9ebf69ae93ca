/*
 * Keeps one provider shared by the whole program and reduces the box it gives to a half width.
 */
#include "entities/common/LineTypePatternBox.h"

#include <algorithm>
#include <cmath>

namespace {

KxLineTypePatternBoxProvider g_provider = nullptr;

}  // namespace

void KxSetLineTypePatternBoxProvider(KxLineTypePatternBoxProvider provider) { g_provider = provider; }

KxLineTypePatternBoxProvider KxGetLineTypePatternBoxProvider() { return g_provider; }

double KxLineTypePatternHalfWidth(const CKxFigure& figure) {
  C_extents box;
  if (!g_provider || !g_provider(figure, box) || box.IsEmpty()) return 0.0;
  // A box from y = -0.3 to 0.1 gives 0.3.
  return std::max(std::fabs(box.minY), std::fabs(box.maxY));
}
