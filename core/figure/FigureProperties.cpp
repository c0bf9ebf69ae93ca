// The common properties: getters give copies or values; setters record undo
// (mode 2) and mark the document modified, both only with a document.

#include "core/DocumentInterface.h"
#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureDocument.h"
#include "core/figure/RecordedChange.h"
#include "core/geometry/LineWeight.h"
#include "core/undo/Undo.h"

void CKxFigure::MarkModified() const {
  if (KxDocumentInterface* document = GetDocument()) document->SetModifiedFlag(TRUE);
}

// SaveUndo writes the values the figure holds at that moment, so this must run before the change
// it is meant to undo.
void CKxFigure::RecordModification() {
  if (!GetDocument()) return;
  SaveUndo(static_cast<int>(kUndoModified));
}

CString CKxFigure::GetLabel() const { return CKxPrimary::GetLabel(); }

// SetLabelText is the bare store, which ReadUndoBody also calls when restoring; this form wraps it
// in a recorded change.
void CKxFigure::SetLabel(const CString& label) {
  KxRecordedChange(*this, [&] { SetLabelText(label); });
}

CString CKxFigure::GetURL() const { return RareString(&KxRareParts::url); }

void CKxFigure::SetURL(const CString& url) {
  KxRecordedChange(*this, [&] { SetRareString(&KxRareParts::url, url); });
}

CString CKxFigure::GetToolTip() const { return RareString(&KxRareParts::toolTip); }

void CKxFigure::SetToolTip(const CString& toolTip) {
  KxRecordedChange(*this, [&] { SetRareString(&KxRareParts::toolTip, toolTip); });
}

const KxSharedName& CKxFigure::DefaultLayerName() {
  // Every figure made holds it until its own name is set: it is not counted.
  static const KxSharedName name = KxSharedName::Lasting(CString(u"0"));
  return name;
}

CString CKxFigure::GetLayerName() const { return m_layerName.Get(); }

// Shares the name text of the document's layer when it has one of that name; otherwise, or without
// a document, the figure gets a text of its own.
void CKxFigure::SetLayerNameText(const CString& name) {
  const KxFigureDocument* document = FigureDocument();
  const KxSharedName* layerText = document ? document->FindLayerNameText(name) : nullptr;
  SetLayerNameText(layerText ? *layerText : KxSharedName(name));
}

LONG CKxFigure::SetLayerName(const CString& name) {
  // The cached layer belongs to the old name and must not outlive it.
  if (m_caches) m_caches->layer = nullptr;
  // The layer first, so that the figure shares the name text of one made for it.
  if (KxFigureDocument* document = FigureDocument()) document->RegisterLayer(name);
  SetLayerNameText(name);
  MarkModified();
  return 0;
}

WORD CKxFigure::GetHighLight() const { return m_state; }

// A state above kKxHighLightInvisible is ignored and the old one stays, though the call still goes
// through KxRecordedChange.
void CKxFigure::SetHighLight(WORD state) {
  KxRecordedChange(*this, [&] {
    if (state <= kKxHighLightInvisible) m_state = state;
  });
}

// The reference added here is the caller's to release.
kxCmEntityColor* CKxFigure::GetPenColor() {
  if (GetDocument()) {
    const KxFigureControl* control = FigureControl();
    // The palette is set again on each call, so the colour follows the control the figure has now;
    // with a document but no control it becomes null. Without a document the palette is left
    // alone.
    PenColor().SetPalette(control ? control->GetPalette() : nullptr);
  }
  kxCmEntityColor& colour = PenColor();
  colour.AddRef();
  return &colour;
}

WORD CKxFigure::GetPenStyle() const { return m_penStyle; }

void CKxFigure::SetPenStyle(WORD style) {
  KxRecordedChange(*this, [&] { m_penStyle = style; });
}

double CKxFigure::GetPenWidth() const { return SeldomDouble(&SeldomFields::penWidth); }

void CKxFigure::SetPenWidth(double width) {
  KxRecordedChange(*this, [&] { SetPenWidthValue(width); });
}

double CKxFigure::GetThickness() const { return SeldomDouble(&SeldomFields::thickness); }

void CKxFigure::SetThickness(double thickness) {
  KxRecordedChange(*this, [&] { SetThicknessValue(thickness); });
}

void CKxFigure::SetLineTypeScale(double scale) {
  KxRecordedChange(*this, [&] { SetSeldomDouble(&SeldomFields::lineTypeScale, scale); });
}

void CKxFigure::SetLineWeight(WORD weight) {
  KxRecordedChange(*this, [&] {
    // Checked before it is stored, as SerializeNative does on loading, so both ways in keep the
    // same rule.
    KxValidateLineWeight(weight);
    m_lineWeight = weight;
  });
}
