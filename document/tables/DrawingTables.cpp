#include "document/tables/DrawingTables.h"

#include <initializer_list>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectFactory.h"
#include "core/object/Primary.h"
#include "document/defaults/DefaultTables.h"
#include "document/tables/TableClasses.h"

namespace {

using Visit = KxDrawingTables::Visit;

// The live primary objects of list until visit says stop; the object it
// stopped at, or null.
CKxPrimary* VisitList(const CKxObList& list, const Visit& visit) {
  for (CKxPrimary& member : KxLiveMembers<CKxPrimary>(list)) {
    if (visit(member)) return &member;
  }
  return nullptr;
}

// Each live member of owners, then the live entities it holds.
CKxPrimary* VisitOwners(const CKxObList& owners, const Visit& visit) {
  for (CKxFigure& owner : KxLiveMembers<CKxFigure>(owners)) {
    if (visit(owner)) return &owner;
    if (const CKxObList* entities = owner.GetEntityList()) {
      if (CKxPrimary* found = VisitList(*entities, visit)) return found;
    }
  }
  return nullptr;
}

// The entity-list nodes of every live owner (layouts, blocks).
DWORD CountOwnedEntities(const CKxObList& owners) {
  DWORD count = 0;
  for (const CKxFigure& owner : KxLiveMembers<CKxFigure>(owners)) {
    if (const CKxObList* entities = owner.GetEntityList()) count += static_cast<DWORD>(entities->GetCountAll());
  }
  return count;
}

}  // namespace

KxDrawingTables::KxDrawingTables(KxDocumentInterface* document) : m_document(document) { Create(); }

KxDrawingTables::~KxDrawingTables() = default;

void KxDrawingTables::Create() {
  m_selectionSets = KxMakeObject<CKxSelectionSetList>();
  m_blocks.reset(KxMakeBlockTable());
  m_layers = KxMakeObject<CKxLayerList>();
  m_textStyles.reset(KxMakeTextStyleTable());
  m_dimStyles.reset(KxMakeDimStyleTable());
  m_layouts = KxMakeObject<CKxLayOutList>();
  for (CKxObList* table : std::initializer_list<CKxObList*>{m_selectionSets.get(), m_blocks.get(), m_layers.get(),
                                                            m_textStyles.get(), m_dimStyles.get(), m_layouts.get()}) {
    table->SetDocument(m_document);
  }
  m_modelLayout = KxMakeObject<CKxLayOut>();
  m_modelLayout->SetDocument(m_document);
  m_modelLayout->SetNameText(kKxModelLayoutName);
  m_activeLayout = nullptr;
}

void KxDrawingTables::Recreate() {
  Release();
  Create();
}

// In this order; each member is null before its table goes.
void KxDrawingTables::Release() {
  ForgetActiveEntries();
  m_activeLayout = nullptr;
  m_selectionSets.reset();
  m_blocks.reset();
  m_layers.reset();
  m_textStyles.reset();
  m_dimStyles.reset();
  m_layouts.reset();
  m_modelLayout.reset();
}

void KxDrawingTables::ReleaseMembers() {
  ForgetActiveEntries();
  m_activeLayout = nullptr;
  if (m_selectionSets) m_selectionSets->FreeAll(false);
  for (CKxObList* table :
       std::initializer_list<CKxObList*>{m_blocks.get(), m_layers.get(), m_textStyles.get(), m_dimStyles.get(),
                                         m_layouts.get(), m_modelLayout ? &m_modelLayout->GetEntities() : nullptr}) {
    if (table) table->ReleaseAllIfOwner();
  }
}

void KxDrawingTables::ForgetActiveEntries() {
  m_activeLayer = m_activeTextStyle = m_activeDimStyle = nullptr;
  m_previousSelectionSet = nullptr;
}

void KxDrawingTables::CreateDefaults() {
  m_selectionSets->RenewPreviousSelection();
  m_layers->RegisterLayer(kKxDefaultLayerName);
  if (!m_activeLayer) m_activeLayer = m_layers->FindEntry(kKxDefaultLayerName);
  CKxObject* textStyle = KxFindOrCreateTableEntry(*m_textStyles, kKxStandardStyleName, kxTypeTextStyle, u"KXTEXTSTYLE");
  if (!m_activeTextStyle) m_activeTextStyle = textStyle;
  CKxObject* dimStyle = KxFindOrCreateTableEntry(*m_dimStyles, kKxStandardStyleName, kxTypeDimStyle, u"KXDIMSTYLE");
  if (!m_activeDimStyle) m_activeDimStyle = dimStyle;
  KxCreateDefaultDimBlocks(*m_blocks);
}

void KxDrawingTables::ClearDeleted() {
  if (IsReleased()) return;
  // The sets first: a figure purged from its list forgets its erased mark.
  m_selectionSets->RemoveDeletedItems();
  GetModelEntities().PurgeDeleted();
  m_layers->PurgeDeleted();
  m_textStyles->PurgeDeleted();
  m_dimStyles->PurgeDeleted();
  const auto purgeEntities = [](const CKxObList& owners) {
    for (CKxFigure& owner : KxLiveMembers<CKxFigure>(owners)) {
      if (CKxObList* entities = owner.GetEntityList()) entities->PurgeDeleted();
    }
  };
  purgeEntities(*m_layouts);
  m_layouts->PurgeDeleted();
  purgeEntities(*m_blocks);
  m_blocks->PurgeDeleted();
  // A purged active entry or layout must not stay behind as a dangling pointer.
  const auto forget = [](const CKxObList& table, auto*& active) {
    if (active && !table.GetMembers().Find(active)) active = nullptr;
  };
  forget(*m_layers, m_activeLayer);
  forget(*m_textStyles, m_activeTextStyle);
  forget(*m_dimStyles, m_activeDimStyle);
  forget(*m_layouts, m_activeLayout);
}

CKxPrimary* KxDrawingTables::VisitPrimaries(const Visit& visit) const {
  if (IsReleased()) return nullptr;
  CKxPrimary* found = VisitList(GetModelEntities(), visit);
  if (!found) found = VisitList(*m_layers, visit);
  if (!found) found = VisitList(*m_textStyles, visit);
  if (!found) found = VisitList(*m_dimStyles, visit);
  if (!found) found = VisitOwners(*m_layouts, visit);
  if (!found) found = VisitOwners(*m_blocks, visit);
  return found;
}

void KxDrawingTables::VisitEveryList(const std::function<void(const CKxObList&)>& visit) const {
  if (IsReleased()) return;
  for (const CKxObList* list : std::initializer_list<const CKxObList*>{&GetModelEntities(), m_layers.get(),
                                                                       m_textStyles.get(), m_dimStyles.get()}) {
    visit(*list);
  }
  for (const CKxObList* owners : std::initializer_list<const CKxObList*>{m_layouts.get(), m_blocks.get()}) {
    visit(*owners);
    for (const CKxFigure& owner : KxAllMembers<CKxFigure>(*owners)) {
      if (const CKxObList* entities = owner.GetEntityList()) visit(*entities);
    }
  }
}

DWORD KxDrawingTables::CountObjects() const {
  if (IsReleased()) return 0;
  DWORD count = static_cast<DWORD>(GetModelEntities().GetCountAll());
  for (const CKxObList* table :
       std::initializer_list<const CKxObList*>{m_layers.get(), m_blocks.get(), m_dimStyles.get(), m_textStyles.get()}) {
    count += static_cast<DWORD>(table->GetCountAll());
  }
  return count + CountOwnedEntities(*m_layouts) + CountOwnedEntities(*m_blocks);
}
