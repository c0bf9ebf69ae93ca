#pragma once

// The render object of one document drawing pass: the document's drawing
// services set it up step by step and it draws the list through the drawing
// unit. The maker stands in for the drawing view of a control that has a
// palette but no window: each pass takes the palette's entries, and a pass
// over the drawn layout looks through that layout's view frame.

#include <memory>

#include "core/color/Palette.h"
#include "document/draw/DrawingPass.h"

class KxRenderPassMaker final : public KxDrawingPassMaker {
 public:
  // palette: the control's, read at each pass; it outlives the maker.
  explicit KxRenderPassMaker(const KxPalette& palette) : m_palette(palette) {}

  std::unique_ptr<KxDrawingPass> MakePass(KxDocumentInterface& document, bool ownList) override;

 private:
  const KxPalette& m_palette;
};
