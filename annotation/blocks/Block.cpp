#include "annotation/blocks/Block.h"

#include <vector>

#include "annotation/records/RecordFields.h"
#include "core/object/ObList.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"

IMPLEMENT_DYNCREATE(CKxBlock, CKxFigure)

CKxBlock::CKxBlock() : KxNamedTableRecord(kxTypeBlock, u"KXBLOCK"), m_entities(KxMakeObject<CKxObList>(10)) {
  EnableAutomation();
}

CKxBlock::~CKxBlock() { ClearEntities(); }

void CKxBlock::ClearEntities() { m_entities->ReleaseAllIfOwner(); }

int CKxBlock::CountAttribs() const {
  int count = 0;
  for (POSITION pos = m_entities->GetHeadPosition(); pos;) {
    const CKxObject* entity = m_entities->GetNext(pos);
    if (entity && entity->GetTypeCode() == kxTypeAttrib) ++count;
  }
  return count;
}

void CKxBlock::RecomputeAttributeFlag() { m_attributeFlag = CountAttribs() > 0 ? kHoldsAttributes : 0; }

namespace {

// The live figures of a list, in order.
template <class Visit>
void ForEachFigure(const CKxObList& list, Visit visit) {
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    CKxObject* member = list.GetNext(pos);
    if (member && member->IsKindOf(RUNTIME_CLASS(CKxFigure))) visit(*static_cast<CKxFigure*>(member));
  }
}

}  // namespace

void CKxBlock::AssignHandle(KxDocumentInterface* document) {
  CKxFigure::AssignHandle(document);
  ForEachFigure(*m_entities, [&](CKxFigure& entity) { entity.AssignHandle(document); });
}

bool CKxBlock::HasDocumentThroughout(const KxDocumentInterface* document) const {
  return GetDocument() == document && m_entities->GetDocument() == document;
}

void CKxBlock::SetDocument(KxDocumentInterface* document) {
  // Blocks nested in blocks are walked with a list of their own, not by
  // recursion; a nested block whose list has the document already gave it to
  // its entities when they joined, so its subtree is not walked again (each
  // block of a file is added to its parent once, which keeps a load linear).
  std::vector<CKxBlock*> pending{this};
  while (!pending.empty()) {
    CKxBlock* block = pending.back();
    pending.pop_back();
    block->CKxFigure::SetDocument(document);
    block->m_entities->SetDocument(document);
    ForEachFigure(*block->m_entities, [&](CKxFigure& entity) {
      auto* nested = KxObjectAs<CKxBlock>(&entity);
      if (!nested) {
        entity.SetDocument(document);
      } else if (!nested->HasDocumentThroughout(document)) {
        pending.push_back(nested);
      }
    });
  }
}

int CKxBlock::GetExtents(C_extents& box, BOOL filter) {
  box = C_extents{};
  ForEachFigure(*m_entities, [&](CKxFigure& entity) {
    C_extents entityBox;
    entity.GetExtents(entityBox, filter);
    C_extents::Unite(box, entityBox);
  });
  return box.IsEmpty() ? 0 : 1;
}

void CKxBlock::AfterCopy(CKxBlock& clone) const {
  ForEachFigure(*m_entities, [&](CKxFigure& entity) {
    if (CKxFigure* copy = entity.Clone()) clone.m_entities->Add(copy);
  });
}

void CKxBlock::Update() {
  CKxFigure::Update();
  // An xref block's entities are its child drawing's: reloading them comes
  // with the external-reference services.
  if (!GetDocument() || IsXref()) return;
  ForEachFigure(*m_entities, [](CKxFigure& entity) { entity.Update(); });
}

template <class Service>
LONG CKxBlock::ForEachEntity(Service service) {
  LONG any = 0;
  ForEachFigure(*m_entities, [&](CKxFigure& entity) {
    if (service(entity) != 0) any = 1;
  });
  return any;
}

LONG CKxBlock::AddBlocks(CKxObList* target) {
  return ForEachEntity([&](CKxFigure& entity) { return entity.AddBlocks(target); });
}

LONG CKxBlock::AddStyles(CKxObList* target) {
  return ForEachEntity([&](CKxFigure& entity) { return entity.AddStyles(target); });
}

LONG CKxBlock::AddDimStyles(CKxObList* target) {
  return ForEachEntity([&](CKxFigure& entity) { return entity.AddDimStyles(target); });
}

LONG CKxBlock::AddLayers(CKxObList* target) {
  return ForEachEntity([&](CKxFigure& entity) { return entity.AddLayers(target); });
}

void CKxBlock::StripLeadingStar() {
  if (kxrecord::StripLeadingStar(m_name)) NoteNameChanged();
}
