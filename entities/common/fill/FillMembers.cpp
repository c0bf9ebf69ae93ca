#include "entities/common/fill/FigureFillOwner.h"

#include "core/figure/Figure.h"

KxDocumentInterface* KxFigureFillOwner::GetFillDocument() const { return m_figure.GetDocument(); }

void KxFigureFillOwner::RecordFillChange() { m_figure.RecordModification(); }

void KxFigureFillOwner::MarkFillModified() { m_figure.MarkModified(); }

CKxXPropertyList& KxFigureFillOwner::GetFillXProperties() const { return m_figure.GetXProperties(); }

KxColorOwner& KxFigureFillOwner::GetFillColorOwner() { return m_figure.ColorOwner(); }
