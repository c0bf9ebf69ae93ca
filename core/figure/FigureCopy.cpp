// The common part of every copy of a figure. The copy keeps its own colour
// object (clients may hold it); only the value and the palette follow.

#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/xproperty/XPropertyList.h"

void CKxFigure::CopyProperties(const CKxFigure* source) {
  if (!source) return;
  AttachDocument(source->GetDocument());
  SetLabelText(source->CKxPrimary::GetLabel());
  if (source->HasXProperties() || HasXProperties()) GetXProperties().CopyFrom(&source->GetXProperties());
  m_state = source->m_state;
  SetExtrusionValue(source->GetExtrusion());
  m_gripsShown = source->m_gripsShown;
  SetThicknessValue(source->SeldomDouble(&SeldomFields::thickness));
  SetPenWidthValue(source->SeldomDouble(&SeldomFields::penWidth));
  m_penStyle = source->m_penStyle;
  SetPenColorValue(source->GetPenColorValue());
  SetPenColorPalette(source->PenColorObject() ? source->PenColorObject()->GetPalette() : nullptr);
  SetLayerNameText(source->m_layerName);
  SetRareString(&KxRareParts::url, source->RareString(&KxRareParts::url));
  SetRareString(&KxRareParts::toolTip, source->RareString(&KxRareParts::toolTip));
  m_lineWeight = source->m_lineWeight;
  SetSeldomDouble(&SeldomFields::lineTypeScale, source->SeldomDouble(&SeldomFields::lineTypeScale));
  Update();
}
