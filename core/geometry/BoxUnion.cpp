#include "core/geometry/BoxUnion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double C_extents::*kLows[3] = {&C_extents::minX, &C_extents::minY, &C_extents::minZ};
constexpr double C_extents::*kHighs[3] = {&C_extents::maxX, &C_extents::maxY, &C_extents::maxZ};

// The bound so far after value, as Unite's std::min and std::max take it:
// NaN is passed over and an equal value leaves the bound; a bound that is
// still NaN counts no value yet.
double Least(double bound, double value) { return std::isnan(bound) || value < bound ? value : bound; }
double Greatest(double bound, double value) { return std::isnan(bound) || bound < value ? value : bound; }

}  // namespace

void KxBoxUnion::Add(const C_extents& box) {
  if (box.IsEmpty()) return;
  if (m_first.IsEmpty()) {
    m_first = box;
    return;
  }
  for (int axis = 0; axis < 3; ++axis) {
    const double low = box.*kLows[axis];
    const double high = box.*kHighs[axis];
    m_least[axis] = Least(Least(m_least[axis], low), high);
    m_greatest[axis] = Greatest(Greatest(m_greatest[axis], low), high);
  }
}

void KxBoxUnion::UniteInto(C_extents& target) const {
  if (m_first.IsEmpty()) return;
  C_extents::Unite(target, m_first);
  // A fold of the later values onto a bound that is not NaN ends at the
  // first of their extremes unless the bound reaches as far; one that is NaN
  // stays so. std::min and std::max leave the bound for a NaN extreme.
  for (int axis = 0; axis < 3; ++axis) {
    target.*kLows[axis] = std::min(target.*kLows[axis], m_least[axis]);
    target.*kHighs[axis] = std::max(target.*kHighs[axis], m_greatest[axis]);
  }
}
