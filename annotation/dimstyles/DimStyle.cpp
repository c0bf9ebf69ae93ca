/*
 * Manages a dimension style's life: construction makes three colour objects owned by the style
 * under separate tags, value changes keep a zero scale factor out, and destruction detaches the
 * colours before dropping the style's references.
 */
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
  colour->SetOwner(&ColorOwner(), tag);
  return colour;
}

CKxDimStyle::CKxDimStyle()
    : KxNamedTableRecord(kxTypeDimStyle, u"KXDIMSTYLE", u"STANDARD"),
      m_textColor(MakeColor(kTextColorTag)),
      m_extLineColor(MakeColor(kExtLineColorTag)),
      m_dimLineColor(MakeColor(kDimLineColorTag)) {
  EnableAutomation();
}

CKxDimStyle::~CKxDimStyle() = default;

void CKxDimStyle::SetValues(const Values& values) {
  // Replaces the whole base of numbers at once, leaving name, strings and colours alone; a
  // scaleFactor of 0.0 passed in ends as 1.0.
  static_cast<Values&>(*this) = values;
  MendScaleFactor();
}

void CKxDimStyle::MendScaleFactor() {
  if (scaleFactor == 0.0) scaleFactor = 1.0;
}

void CKxDimStyle::AfterCopy(CKxDimStyle& clone) const { clone.Update(); }
