#include "render/draw/TextFigure.h"

#include <optional>

#include "annotation/text/Text.h"
#include "annotation/text/TextDrawArguments.h"
#include "annotation/textlayout/TextDraw.h"
#include "render/core/Render.h"

bool KxDraw::DrawTextFigure(KxgeoRender& render, CKxText& text) {
  // The drawing takes the text's width from its box: bring it up to date.
  C_extents extents;
  if (!text.GetExtents(extents, TRUE)) return false;
  std::optional<KxTextDrawArgs> args = KxTextDrawArgumentsOf(text, text.GetDrawnString(), kKxTextDraw);
  if (!args) return false;
  args->render = &render;
  KxTextBox box = text.GetTextBox();
  return KxDraw::DrawText(*args, box);
}
