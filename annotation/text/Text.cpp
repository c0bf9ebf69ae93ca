/*
 * Holds the text entity's style lookups, field stores and setters. Client setters refuse bad input
 * first, then change fields through the plain stores inside a recorded change; the entity list's
 * setters call the stores directly. Aligned and fit texts depend on both points, the string, the
 * style and, for fit, the height, so setters of those values end by deriving the alignment again
 * through UpdateAlignment or ApplyAlignmentPoint. The style is held by name only and resolved
 * against the document's tables at each use.
 */
#include "annotation/text/Text.h"

#include <cmath>

#include "annotation/textlayout/TextControlCodes.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/DocumentInterface.h"
#include "core/errors/RunTimeError.h"
#include "core/figure/RecordedChange.h"
#include "core/object/ObjectKind.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/fonts/InstalledFonts.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTable.h"
#include "document/xref/ExternalReferences.h"

IMPLEMENT_DYNCREATE(CKxText, CKxFigure)

namespace {

// A value of the enumeration: the interface's constants name it.
bool IsHorJustify(WORD value) { return KxConstHorJustName(value) != nullptr; }

bool IsVerJustify(WORD value) { return KxConstVerJustName(value) != nullptr; }

bool ReadFinitePoint(const VARIANT& point, KxPoint3d& value) {
  return VariantToPoint(point, value) && std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace

CKxText::CKxText() { StoredFields().ApplyDefaults(*this); }

// Delegating first applies the table defaults, which the two assignments then override; the other
// way round the defaults would win.
CKxText::CKxText(const KxPoint3d& insertion, const CString& textString) : CKxText() {
  m_insertion = insertion;
  m_textString = textString;
}

CKxText::~CKxText() = default;

// --- what the text is drawn with ----------------------------------------------------

CKxTextStyle* CKxText::ResolveStyle() const {
  const KxDrawingTables* tables = KxDrawingTables::Of(GetDocument());
  // A drawing whose tables are already released resolves no style, so callers have to handle null
  // even for a name that was once valid.
  return tables && !tables->IsReleased() ? tables->GetTextStyles().FindName(m_styleName) : nullptr;
}

double CKxText::GetEffectiveHeight() const {
  double height = m_height;
  if (height == 0.0) {
    if (const CKxTextStyle* style = ResolveStyle()) height = style->GetHeight();
  }
  // A stored 0 with a style height of 2.5 gives 2.5; with no style, or a style height of 0, it
  // gives 1. A stored -3 never consults the style and also gives 1.
  return height > 0.0 ? height : 1.0;
}

WORD CKxText::GetGenerationFlags() const {
  const CKxTextStyle* style = ResolveStyle();
  if (!style) return m_flag;
  const WORD both = m_flag | style->GetFlag();
  // Text flag 2 with style flag 4 gives 6. The mask drops other bits the style's flag may carry;
  // without a style the text's flag is returned unmasked.
  return static_cast<WORD>(both & (kKxTextBackward | kKxTextUpsideDown));
}

CString CKxText::GetDisplayString(const CString& text) const {
  const KxDocumentInterface* document = GetDocument();
  const UINT codePage = document ? document->GetWindowsCodePage() : 0;
  return CString(ConvertTextControlCodes(
      std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())), codePage));
}

CString CKxText::GetFaceName(const CKxTextStyle& style) const {
  if (const KxInstalledFonts* fonts = KxInstalledFonts::Of(GetDocument())) {
    const CStringArray& faces = fonts->FaceNames();
    for (INT_PTR i = 0; i < faces.GetSize(); ++i) {
      // The match ignores case, but the list's own spelling is returned.
      if (faces[i].CompareNoCase(style.GetFontFile().GetString()) == 0) return faces[i];
    }
  }
  return CString(u"Arial");
}

void CKxText::Update() {
  CKxFigure::Update();
  UpdateAlignment();
}

// Passing the stored point back in leaves it as it is and reruns the derivation that goes with it.
void CKxText::UpdateAlignment() { ApplyAlignmentPoint(m_alignment); }

LONG CKxText::AddStyles(CKxObList* target) {
  CKxTextStyle* style = ResolveStyle();
  if (!style || !target) return 0;
  for (const CKxTextStyle& held : KxLiveMembers<CKxTextStyle>(*target)) {
    // Names match without regard to case, and a style already present counts as success, so
    // repeated calls add no duplicate.
    if (held.GetName().CompareNoCase(style->GetName().GetString()) == 0) return 1;
  }
  // A list that does not own its members can hold the document's style itself; an owning list gets
  // a clone, so that the style does not end up with two owners.
  if (!target->IsOwningObjects()) {
    target->Add(style);
    return 1;
  }
  CKxFigure* copy = style->Clone();
  // A clone the list refuses has no owner, so its reference is given up here.
  if (copy && !target->Add(copy)) copy->ExternalRelease();
  return 1;
}

// --- field stores -------------------------------------------------------------------

void CKxText::SetInsertionPointValue(const KxPoint3d& point) { StoreShapeField(m_insertion, point); }

void CKxText::SetAlignmentPointValue(const KxPoint3d& point) { StoreShapeField(m_alignment, point); }

void CKxText::SetHeightValue(double height) { StoreShapeField(m_height, height); }

void CKxText::SetRotationValue(double rotation) { StoreShapeField(m_rotation, rotation); }

void CKxText::SetWidthFactorValue(double factor) { StoreShapeField(m_widthFactor, factor); }

void CKxText::SetFlagValue(WORD flag) { StoreShapeField(m_flag, flag); }

void CKxText::SetHorJustifyValue(WORD value) { StoreShapeField(m_horJustify, value); }

void CKxText::SetVerJustifyValue(WORD value) { StoreShapeField(m_verJustify, value); }

void CKxText::SetStyleNameValue(const CString& name) { StoreShapeField(m_styleName, name); }

void CKxText::SetTextStringValue(const CString& text) { StoreShapeField(m_textString, text); }

// --- client setters -----------------------------------------------------------------

void CKxText::SetInsertionPoint(const VARIANT& point) {
  KxPoint3d value;
  if (!ReadFinitePoint(point, value)) return;
  // The insertion point is stored before the derivation that reads it, and both sit in one
  // recorded change.
  KxRecordedChange(*this, [&] {
    SetInsertionPointValue(value);
    UpdateAlignment();
  });
}

void CKxText::SetAlignmentPoint(const VARIANT& point) {
  KxPoint3d value;
  if (!ReadFinitePoint(point, value)) return;
  KxRecordedChange(*this, [&] { ApplyAlignmentPoint(value); });
}

void CKxText::SetHeight(double height) {
  // A fit text passes this test: its height is free and its width factor is the derived value.
  if (!std::isfinite(height) || m_horJustify == KxTextHorAligned) return;
  if (height >= 0.0) {
    KxRecordedChange(*this, [&] { SetHeightValue(height); });
  }
  // For a fit text the width factor has to follow the new height, since the distance between the
  // points stays the same.
  UpdateAlignment();
}

void CKxText::SetRotation(double rotation) {
  if (!std::isfinite(rotation) || IsAlignedOrFit()) return;
  KxRecordedChange(*this, [&] { SetRotationValue(rotation); });
}

void CKxText::SetWidthFactor(double factor) {
  if (!std::isfinite(factor) || m_horJustify == KxTextHorFit) return;
  // A factor of -0.8 is stored as 0.8 and 0 as 1, so this setter never stores a zero or negative
  // factor.
  KxRecordedChange(*this, [&] { SetWidthFactorValue(factor == 0.0 ? 1.0 : std::abs(factor)); });
}

void CKxText::SetFlag(WORD flag) {
  KxRecordedChange(*this, [&] { SetFlagValue(flag); });
}

void CKxText::SetTextString(const CString& text) {
  KxRecordedChange(*this, [&] {
    SetTextStringValue(text);
    // A longer or shorter string has to fill the same distance, so aligned and fit texts are
    // derived again.
    UpdateAlignment();
  });
}

void CKxText::SetVerJustify(WORD value) {
  if (!IsVerJustify(value)) return;
  // For aligned and fit texts a valid value is not refused but replaced by the baseline.
  KxRecordedChange(*this, [&] { SetVerJustifyValue(IsAlignedOrFit() ? KxTextVerBaseLine : value); });
}

HRESULT CKxText::SetStyleName(const CString& name) {
  // This comes before the table check, so setting the present name again succeeds even when the
  // table lacks it.
  if (name.CompareNoCase(m_styleName.GetString()) == 0) return S_OK;
  // Only the drawing a control shows refuses a name: a drawing being built
  // or read may name its styles before it holds them.
  const KxDocumentInterface* document = GetDocument();
  const KxExternalReferences* references = KxExternalReferences::Of(document);
  if (document && document->HasControl() && references && references->IsMainDocument()) {
    const KxDrawingTables* tables = KxDrawingTables::Of(GetDocument());
    if (!tables || tables->IsReleased() || !tables->GetTextStyles().FindName(name)) {
      // Returning before the recorded change leaves the text and its undo record untouched.
      return ReportRunTimeError(KX_ERR_TEXT_SETSTYLENAME);
    }
  }
  KxRecordedChange(*this, [&] {
    SetStyleNameValue(name);
    UpdateAlignment();
  });
  return S_OK;
}

// --- the entity list's settings ---------------------------------------------------------

void CKxText::SetTextStyle(CKxObject* /*style*/, const CString& styleName) { SetStyleNameValue(styleName); }

void CKxText::SetTextHeight(double height) { SetHeightValue(height); }

void CKxText::SetTextJustify(WORD horJustify, WORD verJustify) {
  // Unlike SetVerJustify, unknown values here fall back to left and bottom. The horizontal value
  // is stored before IsAlignedOrFit is asked, because that reads the stored field.
  SetHorJustifyValue(IsHorJustify(horJustify) ? horJustify : KxTextHorLeft);
  SetVerJustifyValue(IsVerJustify(verJustify) ? verJustify : KxTextVerBottom);
  // A new text is measured once it is in its list, in its drawing.
  if (IsAlignedOrFit()) {
    SetVerJustifyValue(KxTextVerBaseLine);
    // The alignment point cannot be placed yet, so the flag keeps the request until the text joins
    // its list.
    m_alignmentToPlace = true;
  }
}

// --- kxText -----------------------------------------------------------------------

void CKxText::get_InsertionPoint(VARIANT& out) const { PointToVariant(out, m_insertion); }

void CKxText::get_AlignmentPoint(VARIANT& out) const { PointToVariant(out, m_alignment); }
