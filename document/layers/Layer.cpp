/*
 * Keeps a layer's name, flags and pen values in step with the layer table and with the entities
 * that refer to the layer by name. A rename runs from SetLayerName, which refuses duplicates and
 * records undo, through Rename, which updates references and the table's key, to
 * KxRenameLayerReferences, which walks the drawing. The value setters share one helper that takes
 * the document away while the figure's setters run.
 */
#include "document/layers/Layer.h"

#include "core/color/EntityColor.h"
#include "core/errors/RunTimeError.h"
#include "core/figure/automation/FigureInterface.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "core/undo/Undo.h"
#include "core/xproperty/XPropertyList.h"
#include "document/entities/DrawingEntities.h"
#include "document/layers/LayerList.h"
#include "document/tables/DrawingTables.h"
#include "document/xref/ExternalReferences.h"

IMPLEMENT_DYNCREATE(CKxLayer, CKxFigure)

namespace {

const KxObjectFactoryRegistration kLayerFactory(kxTypeLayer, &CKxLayer::CreateObject);

bool SameNameNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

// A figure's Layer answer comes from here: core knows layers only by name.
IDispatch* LayerInterfaceOf(CKxLayer* layer) {
  IDispatch* out = nullptr;
  layer->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&out));
  return out;
}

// The comma expression installs the provider during static initialization; the constant itself
// only gives the call a place to run.
[[maybe_unused]] const bool kLayerInterfaceInstalled = (KxSetLayerInterfaceProvider(&LayerInterfaceOf), true);

}  // namespace

void KxRenameLayerReferences(const KxDrawingTables& tables, const CString& oldName, const CString& newName) {
  // Built once before the walk, so each matching entity is given the same name object.
  const KxSharedName shared(newName);
  KxVisitDrawingEntities(tables, KxEntityWalk::kLive, [&](CKxFigure& entity) {
    if (!SameNameNoCase(entity.GetLayerName(), oldName)) return;
    entity.SetLayerNameText(shared);
    // Figures cache the layer they resolved, so the update has to follow the new name.
    entity.Update();
  });
}

CKxLayer::CKxLayer() : KxTableRecord(kxTypeLayer, u"KXLAYER") {
  EnableAutomation();
  SetLayerNameText(CString());
  PenColor().SetColorIndex(kDefaultColorIndex);
  SetPenStyleValue(0);
  SetLineWeightValue(0);
}

CKxLayer::~CKxLayer() = default;

template <class Store>
void CKxLayer::WithoutDocument(Store store) {
  KxDocumentInterface* const document = GetDocument();
  if (!document) {
    store();
    return;
  }
  AttachDocument(nullptr);
  try {
    store();
  } catch (...) {
    // The document goes back on the failure path too; otherwise a throwing setter would leave the
    // layer detached.
    AttachDocument(document);
    throw;
  }
  AttachDocument(document);
}

void CKxLayer::SetPenStyleValue(WORD style) {
  WithoutDocument([&] { SetPenStyle(style); });
}

void CKxLayer::SetLineWeightValue(WORD weight) {
  WithoutDocument([&] { SetLineWeight(weight); });
}

void CKxLayer::SetPenWidthValue(double width) {
  WithoutDocument([&] { SetPenWidth(width); });
}

void CKxLayer::SetThicknessValue(double thickness) {
  WithoutDocument([&] { SetThickness(thickness); });
}

CKxLayerList* CKxLayer::GetLayerList() const { return KxObjectAs<CKxLayerList>(GetOwnerList()); }

void CKxLayer::Update() {}

void CKxLayer::SetFlag(WORD flag, bool on) {
  if (GetDocument()) SaveUndo(static_cast<int>(kUndoModified));
  // The bit is cleared first and then set again if wanted, leaving the others alone: flags 0x5
  // with kLockedFlag off give 0x1, and on again 0x5.
  m_flags = static_cast<WORD>(m_flags & ~flag);
  if (on) m_flags = static_cast<WORD>(m_flags | flag);
  MarkModified();
}

LONG CKxLayer::SetLayerName(const CString& name) {
  const CString oldName = GetLayerName();
  const CKxLayerList* list = GetLayerList();
  // A change of case only needs no uniqueness test.
  if (list && !SameNameNoCase(oldName, name) && list->FindName(name)) {
    return ReportRunTimeError(KX_ERR_LAYER_SETLAYERNAME);
  }
  // The record keeps the layer as it was, so it goes before the rename.
  if (GetDocument()) SaveUndo(static_cast<int>(kUndoModified));
  Rename(name);
  // Called with its class name because the layer's own Update does nothing.
  CKxFigure::Update();
  SetLayerNameText(name);
  MarkModified();
  return S_OK;
}

LONG CKxLayer::Rename(const CString& name) {
  const CString oldName = GetLayerName();
  CKxLayerList* list = GetLayerList();
  // A change of case, such as "walls" to "Walls", skips this block: the lookup could find this
  // very layer, and entities still spelled "walls" match without regard to case.
  if (list && !SameNameNoCase(oldName, name)) {
    if (list->FindName(name)) return 0;
    RenameReferences(oldName, name);
    list->RenameKey(oldName, name);
  }
  SetLayerNameText(name);
  return 1;
}

void CKxLayer::RenameReferences(const CString& oldName, const CString& newName) const {
  KxDocumentInterface* document = GetDocument();
  const KxExternalReferences* references = KxExternalReferences::Of(document);
  const KxDrawingTables* tables = KxDrawingTables::Of(document);
  // External-reference children share their parent's control but are not
  // its own document: their entities keep their names.
  if (!references || !tables || !document->HasControl() || !references->IsMainDocument()) return;
  KxRenameLayerReferences(*tables, oldName, newName);
}

// The layer's own part answers first; an interface it doesn't know falls through to the figure.
LPUNKNOWN CKxLayer::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return CKxFigure::GetInterfaceHook(iid);
}
