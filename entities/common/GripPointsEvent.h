#pragma once

// The control's grip-points event: before an entity lists its grips, the
// host may supply its own. The control implements this beside its figure
// services; a control that does not offers nothing.

#include <vector>

#include "core/geometry/DoublePoint.h"
#include "platform/com/Dispatch.h"
#include "platform/win32/Types.h"

class KxFigureControl;

inline constexpr DISPID kKxGripPointsEventId = 4057;

class KxGripPointsEventSource {
 public:
  // The host gets the figure, an empty point list and the flag (0 on entry).
  virtual void FireGripPoints(IDispatch* figure, std::vector<CKxDoublePoint>& points, SHORT& flag) = 0;

 protected:
  ~KxGripPointsEventSource() = default;
};

// Offers the event through control (null: no event). A flag of 1 clears out
// first; the host's points are appended. True when the flag came back
// non-zero: the host has answered and the entity adds nothing of its own.
bool KxOfferGripPoints(KxFigureControl* control, IDispatch* figure, std::vector<CKxDoublePoint>& out);
