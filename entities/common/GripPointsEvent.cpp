/*
 * Asks the control for a figure's grip points: flag 1 replaces those in out, any other value
 * appends, and 0 returns false either way.
 */
#include "entities/common/GripPointsEvent.h"

#include "core/figure/FigureControl.h"

bool KxOfferGripPoints(KxFigureControl* control, IDispatch* figure, std::vector<CKxDoublePoint>& out) {
  auto* source = dynamic_cast<KxGripPointsEventSource*>(control);
  if (!source) return false;
  std::vector<CKxDoublePoint> hostPoints;
  SHORT flag = 0;
  source->FireGripPoints(figure, hostPoints, flag);
  if (flag == 1) out.clear();
  out.insert(out.end(), hostPoints.begin(), hostPoints.end());
  return flag != 0;
}
