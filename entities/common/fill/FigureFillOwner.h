#pragma once

// The fill group's owner services of a figure: its document, its undo record
// and modified mark, its extended properties; the figure itself is asked
// before a fill colour changes. A closed entity holds one beside its fill:
//   KxFigureFillOwner m_fillOwner{*this};
//   KxHatchFill m_fill{m_fillOwner};

#include "entities/common/fill/HatchFillOwner.h"

class CKxFigure;

class KxFigureFillOwner final : public KxHatchFillOwner {
 public:
  explicit KxFigureFillOwner(CKxFigure& figure) : m_figure(figure) {}

  KxDocumentInterface* GetFillDocument() const override;
  void RecordFillChange() override;
  void MarkFillModified() override;
  CKxXPropertyList& GetFillXProperties() const override;
  KxColorOwner& GetFillColorOwner() override;

 private:
  CKxFigure& m_figure;
};
