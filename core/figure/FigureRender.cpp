#include "core/figure/FigureRender.h"

#include <algorithm>

namespace {

constexpr double kMinPixelSize = 1e-8;

}  // namespace

double KxRenderPixelSize(const KxFigureRender& render) {
  const LONG height = render.GetPixelHeight();
  if (height <= 0) return kMinPixelSize;
  return std::max(kMinPixelSize, render.GetViewHeight() / static_cast<double>(height));
}

KxPixelRect KxRenderPixelRect(const KxFigureRender& render) {
  const LONG left = render.GetPixelOffsetX();
  const LONG top = render.GetPixelOffsetY();
  return {left, top, left + render.GetPixelWidth(), top + render.GetPixelHeight()};
}
