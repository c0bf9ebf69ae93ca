#include "annotation/textlayout/TextDraw.h"

#include <atomic>

#include "annotation/textlayout/TextMeasure.h"

namespace {

// Set by every render object as it is made, always to the same roads.
std::atomic<KxTextDrawingRoads> g_drawingRoads{nullptr};

}  // namespace

void KxInstallTextDrawingRoads(KxTextDrawingRoads roads) { g_drawingRoads.store(roads, std::memory_order_release); }

bool KxDraw::DrawText(const KxTextDrawArgs& args, KxTextBox& box) {
  if (args.mode == kKxTextMeasure) return KxMeasureText(args, box);
  if (args.mode != kKxTextDraw || args.render == nullptr) return false;
  const KxTextDrawingRoads roads = g_drawingRoads.load(std::memory_order_acquire);
  return roads != nullptr && roads(args, box);
}
