/*
 * Holds the entities of a layout as a list and does the part common to making, adding, removing
 * and finding them. A factory passes its new entity to Finish, which gives it the document's
 * active settings and then has Append put it in the list; objects from automation come in as
 * IDispatch pointers and are turned back into figures first. References are the shared concern: a
 * new entity carries its creator's reference, which the list takes over on a successful append,
 * and the dispatch pointers handed out carry none of their own.
 */
#include "document/entities/EntityList.h"

#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectFactory.h"
#include "document/entities/EntitySettingsTargets.h"
#include "document/settings/DocumentSettings.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTableEntry.h"
#include "document/xref/ExternalReferences.h"
#include "typelib/generated/figure.h"

// Creation by run-time class uses the default constructor, so that must stay.
IMPLEMENT_DYNCREATE(CKxEntityList, CKxObList)

namespace {

// The type codes of the sixteen entity classes; derived classes keep their
// base's code, so the test also lets them pass.
bool IsEntityTypeCode(DWORD code) {
  switch (code) {
    case kxTypeArc:
    case kxTypeAttrib:
    case kxTypeCircle:
    case kxTypeInsert:
    case kxTypeLine:
    case kxTypePolyLine:
    case kxTypeText:
    case kxTypeEllipse:
    case kxTypeRect:
    case kxTypeImage:
    case kxTypeDimension:
    case kxTypePoint:
    case kxType3DFace:
    case kxTypePolyFace:
    case kxTypePolyHatch:
    case kxTypeViewPort:
      return true;
    default:
      return false;
  }
}

// A failed cast and a code missing from the switch above both give null, so a new entity class
// with a code of its own must be listed there before AddItem accepts it.
CKxFigure* AsEntity(CKxObject* object) {
  auto* figure = KxObjectAs<CKxFigure>(object);
  return figure && IsEntityTypeCode(figure->GetTypeCode()) ? figure : nullptr;
}

}  // namespace

CKxEntityList::CKxEntityList() : CKxObList(10) {}

CKxEntityList::~CKxEntityList() {
  // Members go while the interface part still exists: a member's last
  // release must not find a half-destroyed list.
  ReleaseAllIfOwner();
}

LPUNKNOWN CKxEntityList::GetInterfaceHook(const void* iid) {
  const IID& asked = *static_cast<const IID*>(iid);
  if (asked == IID_IUnknown || asked == IID_IDispatch || asked == IID_kxEntities) return m_interface.AnswerFor(asked);
  return CKxObList::GetInterfaceHook(iid);
}

// kxObject is asked after the hook, so a derived list's own answer comes first.
void* CKxEntityList::GetInterface(const IID& iid) {
  if (iid == IID_kxObject || iid == IID_kxEntities) return m_interface.AnswerFor(iid);
  return CKxObList::GetInterface(iid);
}

bool CKxEntityList::AddItem(IDispatch* object) {
  CKxFigure* entity = AsEntity(::FromDispatch(object));
  if (!entity) return false;
  // The entity is bound to the root document before it joins; without a root it keeps the document
  // it had.
  if (KxDocumentInterface* root = KxExternalReferences::RootOf(GetDocument())) entity->SetDocument(root);
  return Add(entity) != nullptr;
}

bool CKxEntityList::RemoveItem(IDispatch* object) {
  auto* figure = KxObjectAs<CKxFigure>(::FromDispatch(object));
  // Find also turns away a figure that sits in another list.
  if (!figure || !Find(figure)) return false;
  figure->Erase();
  return true;
}

IDispatch* CKxEntityList::GetItemDispatch(INT_PTR index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  const POSITION position = FindIndex(index);
  return position ? GetAt(position)->GetIDispatch(FALSE) : nullptr;
}

CKxFigure* CKxEntityList::FindHandle(const CString& name) const {
  CKxFigure* found = nullptr;
  for (CKxFigure& figure : KxLiveMembers<CKxFigure>(*this)) {
    // The loop runs on after a match, so a later member with an equal handle replaces an earlier
    // one.
    if (figure.GetHandle().CompareNoCase(name.GetString()) == 0) found = &figure;
  }
  return found;
}

IDispatch* CKxEntityList::Finish(CKxFigure* entity, bool append, bool insertOnly) {
  if (!entity) return nullptr;
  ApplyActiveSettings(*entity, insertOnly);
  return Append(entity, append);
}

IDispatch* CKxEntityList::Append(CKxFigure* entity, bool append) {
  if (append && !Add(entity)) {
    // Nobody took the creator's reference: the entity goes again.
    entity->ExternalRelease();
    return nullptr;
  }
  return entity->GetIDispatch(FALSE);
}

void CKxEntityList::ApplyActiveSettings(CKxFigure& entity, bool insertOnly) const {
  KxDocumentInterface* document = GetDocument();
  const KxDrawingTables* tables = KxDrawingTables::Of(document);
  const KxDocumentSettings* settings = KxDocumentSettings::Of(document);
  if (!tables || !settings) return;  // a list without document gives no defaults
  const KxDrawingSettings& values = settings->GetValues();
  entity.SetDocument(KxExternalReferences::RootOf(document));
  if (CKxObject* layer = tables->GetActiveLayer()) entity.SetLayerNameText(KxTableEntryName(layer));
  entity.SetPenColorValue(settings->GetActiveColor().GetColorValue());
  entity.SetPenColorPalette(settings->GetActiveColor().GetPalette());
  // The stored word: by layer (-1) becomes the figure's own 0xFFFF.
  entity.SetPenStyle(static_cast<WORD>(values.activePenStyle));
  // An insert stops here and keeps the width, line weight and fill its maker gave it.
  if (!insertOnly) {
    entity.SetPenWidth(values.activePenWidth);
    entity.SetLineWeight(static_cast<WORD>(values.defaultLineWeight));
    if (auto* filled = dynamic_cast<KxFilledEntity*>(&entity)) {
      filled->SetFillSettings(values.activeFillMode, &settings->GetActiveFillColor(),
                              &settings->GetActiveFillBkColor());
    }
  }
  // Set here, before the append is tried, so an entity made with append false marks the drawing
  // too.
  document->SetModifiedFlag(TRUE);
}
