/*
 * Builds an insert, copies it field by field and gives a list the block it names, looked up by
 * name through the document.
 */
#include "annotation/inserts/Insert.h"

#include "core/object/ObjectFactory.h"
#include "document/tables/BlockReference.h"

IMPLEMENT_DYNCREATE(CKxInsert, CKxFigure)

CKxInsert::CKxInsert() : CKxFigure(kxTypeInsert, kTypeName), m_attributes(KxMakeObject<CKxObList>(10)) {}

CKxInsert::~CKxInsert() = default;

CKxFigure* CKxInsert::Clone() {
  auto* clone = new CKxInsert;
  clone->CopyProperties(this);
  clone->m_rotation = m_rotation;
  clone->m_xScale = m_xScale;
  clone->m_yScale = m_yScale;
  clone->m_zScale = m_zScale;
  clone->m_blockName = m_blockName;
  clone->m_insertionPoint = m_insertionPoint;
  // The attribute list is not copied: the clone keeps the empty one its constructor made.
  clone->SetArrayValue(m_rowCount, m_columnCount, m_rowSpacing, m_columnSpacing);
  return clone;
}

LONG CKxInsert::AddBlocks(CKxObList* target) {
  // A null target is passed on with the owning flag false.
  return KxAddNamedBlock(GetDocument(), m_blockName, target, target && target->IsOwningObjects());
}
