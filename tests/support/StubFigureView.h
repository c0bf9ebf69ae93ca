#pragma once

// A drawing view that draws nothing, with the pixel size and client area a
// test gives it and no render object.

#include "core/figure/FigureRender.h"

namespace quarn::test {

class StubFigureView : public KxFigureView {
 public:
  void Invalidate(const KxPixelRect&, bool) override {}
  void WorldPointToView(KxPoint3d&) const override {}
  double GetPixelSize() const override { return pixelSize; }
  KxPoint3d GetViewCenter() const override { return {}; }
  KxPixelRect GetClientRect() const override { return client; }
  KxFigureRender* GetRender() const override { return nullptr; }
  void DrawGrips(CKxFigure&) override {}

  double pixelSize = 0.25;
  KxPixelRect client{10, 20, 650, 500};
};

}  // namespace quarn::test
