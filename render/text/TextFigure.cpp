#include "render/text/TextFigure.h"

#include <optional>

#include "annotation/text/Text.h"
#include "annotation/text/TextDrawArguments.h"
#include "render/core/Render.h"

bool KxDraw::DrawTextFigure(KxgeoRender& render, CKxText& text) {
  // The extents measure the box when it is stale; drawing takes its width.
  C_extents extents;
  if (text.GetExtents(extents, TRUE) == 0) return false;
  std::optional<KxTextDrawArgs> args = KxTextDrawArgumentsOf(text, text.GetDrawnString(), kKxTextDraw);
  if (!args) return false;
  args->render = &render;
  KxTextBox box = text.GetTextBox();
  return KxDraw::DrawText(*args, box);
}
