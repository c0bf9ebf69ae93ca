#include "annotation/dimstyles/DimStyle.h"

#include "core/color/EntityColor.h"
#include "core/object/ObjectFactory.h"

IMPLEMENT_DYNCREATE(CKxDimStyle, CKxFigure)

// A client may still hold a colour: it is released, not deleted, and
// forgets the style first.
void CKxDimStyle::ColorRelease::operator()(kxCmEntityColor* colour) const {
  colour->SetOwner(nullptr, 0);
  colour->SetPalette(nullptr);
  colour->Release();
}

CKxDimStyle::ColorRef CKxDimStyle::MakeColor(WORD tag) {
  ColorRef colour(new kxCmEntityColor(kxCmEntityColor::kByLayerIndex));
  colour->SetOwner(this, tag);
  return colour;
}

CKxDimStyle::CKxDimStyle()
    : CKxFigure(kxTypeDimStyle, u"KXDIMSTYLE"),
      m_textColor(MakeColor(kTextColorTag)),
      m_extLineColor(MakeColor(kExtLineColorTag)),
      m_dimLineColor(MakeColor(kDimLineColorTag)) {
  EnableAutomation();
}

CKxDimStyle::~CKxDimStyle() = default;

bool CKxDimStyle::SetTableEntryName(const CString& name) {
  SetStyleNameValue(name);
  return true;
}

void CKxDimStyle::SetValues(const Values& values) {
  m_values = values;
  MendScaleFactor();
}

void CKxDimStyle::MendScaleFactor() {
  if (m_values.scaleFactor == 0.0) m_values.scaleFactor = 1.0;
}

CKxFigure* CKxDimStyle::Clone() {
  auto* clone = new CKxDimStyle;
  clone->CopyProperties(this);
  clone->Update();
  clone->m_styleName = m_styleName;
  clone->m_arrowName = m_arrowName;
  clone->m_textStyle = m_textStyle;
  clone->m_postString = m_postString;
  clone->m_values = m_values;
  *clone->m_textColor = *m_textColor;
  *clone->m_extLineColor = *m_extLineColor;
  *clone->m_dimLineColor = *m_dimLineColor;
  return clone;
}
