#pragma once

// What the figures of a windowless control's document see of it: the
// control's switches and palette, a grip colour of palette index 5 and grip
// size 15 as a new control has, and no events (there is no window to fire
// them through) and no view. With it the figures of such a document are
// visible, as those of any document with a control are.

#include <memory>

#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"
#include "document/DataBaseControl.h"

class KxHeadlessFigureControl final : public KxFigureControl {
 public:
  static constexpr int kGripColorIndex = 5;
  static constexpr SHORT kGripSize = 15;

  explicit KxHeadlessFigureControl(const KxDocumentControl& control);

  DWORD GetActionValidates() const override { return m_control.GetActionValidates(); }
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
  KxPalette* GetPalette() const override { return m_control.GetPalette(); }
  SHORT GetGripSize() const override { return kGripSize; }
  const kxCmEntityColor& GetGripColor() const override { return *m_gripColor; }
  void SetPartialRedraw() override {}
  KxFigureView* GetView() const override { return nullptr; }

 private:
  struct ReleaseColor {
    void operator()(kxCmEntityColor* color) const { color->Release(); }
  };

  const KxDocumentControl& m_control;
  std::unique_ptr<kxCmEntityColor, ReleaseColor> m_gripColor;
};
