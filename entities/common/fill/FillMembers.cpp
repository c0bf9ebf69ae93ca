/*
 * Passes the fill group's requests to the figure that FilledFigure returns, so a fill change uses
 * that figure's own undo record and modified mark.
 */
#include "entities/common/fill/FillMembers.h"

#include "core/figure/Figure.h"

KxDocumentInterface* KxFillMembers::GetFillDocument() const { return Figure().GetDocument(); }

void KxFillMembers::RecordFillChange() { FilledFigure().RecordModification(); }

void KxFillMembers::MarkFillModified() { Figure().MarkModified(); }

CKxXPropertyList& KxFillMembers::GetFillXProperties() const { return Figure().GetXProperties(); }

KxColorOwner& KxFillMembers::GetFillColorOwner() { return Figure().ColorOwner(); }
