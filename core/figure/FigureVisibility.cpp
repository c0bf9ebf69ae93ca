// The cached layer and what is read through it: visibility, the lock test
// and whether the figure shows in the active view; and the figure's extended
// properties read as numbers.

#include "core/figure/Figure.h"
#include "core/figure/FigureDocument.h"
#include "core/figure/LayerLookupScope.h"
#include "core/object/ListMembers.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyList.h"

CKxLayer* CKxFigure::ResolveLayer() const { return ResolveLayerIn(FigureDocument()); }

CKxLayer* CKxFigure::ResolveLayerIn(const KxFigureDocument* document) const {
  // Within a lookup scope (a draw) a figure without a record gets none.
  if (KxLayerLookupScope* scope = m_caches ? nullptr : KxLayerLookupScope::Open()) {
    return scope->ResolveFor(this, document, m_layerName);
  }
  if (!document) return m_caches ? m_caches->layer : nullptr;
  CKxLayer*& layer = Caches().layer;
  if (layer) return layer;
  layer = document->FindLayer(m_layerName.Get());
  if (!layer) layer = document->FindLayer(CString(u"0"));
  return layer;
}

bool CKxFigure::IsVisible() const {
  // A figure outside any drawing is only ever asked by lists of its own
  // (block imports, scratch lists): there the erased mark decides.
  KxDocumentInterface* owner = GetDocument();
  if (!owner) return !IsDeleted();
  if (KxLayerLookupScope* scope = m_caches ? nullptr : KxLayerLookupScope::Open()) {
    const KxFigureDocument* document = scope->ShowingDocumentOf(*owner);
    if (!document || m_state == kKxHighLightInvisible) return false;
    if (!scope->IsLayerThawedFor(this, *document, m_layerName)) return false;
    return !IsDeleted();
  }
  const KxFigureDocument* document = FigureDocument();
  if (!document || !document->GetFigureControl() || m_state == kKxHighLightInvisible) return false;
  const CKxLayer* layer = ResolveLayerIn(document);
  if (!layer || (document->GetLayerFlags(*layer) & kKxLayerFrozen) != 0) return false;
  return !IsDeleted();
}

bool CKxFigure::IsLayerLocked() const {
  const KxFigureDocument* document = FigureDocument();
  const CKxLayer* layer = ResolveLayer();
  return document && layer && (document->GetLayerFlags(*layer) & kKxLayerLocked) != 0;
}

bool CKxFigure::IsInView(BOOL check) {
  const KxFigureDocument* document = FigureDocument();
  if (!document || !document->GetFigureControl() || !IsVisible()) return false;
  if (!check) return true;
  if (!IsInsideClip(nullptr)) return false;
  C_extents view;
  if (!document->GetActiveViewExtents(view)) return false;
  C_extents& extents = CachedExtents();
  GetExtents(extents, TRUE);
  C_extents box = extents;
  document->TransformToActiveView(box);
  return !view.IsEmpty() && !box.IsEmpty() && C_extents::Intersects(view, box);
}

double CKxFigure::GetXPropertyDouble(const char* name, int code, double defaultValue) const {
  if (code != 1040 && code != 1041 && code != 1042) return defaultValue;
  const CKxXPropertyList& list = GetXProperties();
  for (const CKxXProperty& property : KxLiveMembers<CKxXProperty>(list)) {
    if (static_cast<int>(property.GetCode()) != code || !property.HasName(name)) continue;
    KxXValueRecord record;
    return CKxXProperty::GetValueRecord(property.GetXValue(), record) ? record.Real() : defaultValue;
  }
  return defaultValue;
}

int CKxFigure::GetXPropertyInt(const char* name) const {
  const CKxXPropertyList& list = GetXProperties();
  for (const CKxXProperty& property : KxLiveMembers<CKxXProperty>(list)) {
    if ((property.GetCode() != 1070 && property.GetCode() != 1071) || !property.HasName(name)) continue;
    KxXValueRecord record;
    return CKxXProperty::GetValueRecord(property.GetXValue(), record) ? record.Integer() : 0;
  }
  return 0;
}
