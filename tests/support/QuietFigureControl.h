#pragma once

// A figure control that fires nothing and locks nothing, with no view unless a
// test gives it one: what the figures of a test drawing need to count as
// shown (visible, pickable).

#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"

namespace quarn::test {

class QuietFigureControl : public KxFigureControl {
 public:
  DWORD GetActionValidates() const override { return 0; }
  WORD GetEntityEventSuppression() const override { return 0; }
  WORD GetEntityDrawSwitch16() const override { return 0; }
  DWORD GetEntityDrawSwitch32() const override { return 0; }
  bool CanFireEvents() const override { return false; }
  void LockControl(int) override {}
  void TraceEvent(LONG, const char16_t*, const char16_t*) override {}
  void FireEraseEntity(IDispatch*, SHORT*) override {}
  void FireDrawEntity(IDispatch*, IDispatch*, SHORT*) override {}
  void FireDrawAfterEntity(IDispatch*, IDispatch*) override {}
  bool FireEntityEvent4049(IDispatch*) override { return false; }
  KxPalette* GetPalette() const override { return nullptr; }
  SHORT GetGripSize() const override { return 6; }
  const kxCmEntityColor& GetGripColor() const override { return colour; }
  void SetPartialRedraw() override {}
  KxFigureView* GetView() const override { return view; }

  kxCmEntityColor colour;
  KxFigureView* view = nullptr;
};

}  // namespace quarn::test
