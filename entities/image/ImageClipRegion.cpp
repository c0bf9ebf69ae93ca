// The image's clip outline as a device region.

#include "core/figure/FigureRender.h"
#include "entities/image/Image.h"

HRGN CKxImage::CreateClipRegion(const KxFigureRender& render, const std::vector<KxPoint3d>& outline) const {
  if (outline.empty() || m_clip.empty()) return nullptr;
  return KxRenderPolygonRegion(render, outline);
}
