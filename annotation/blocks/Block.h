#pragma once

// CKxBlock: a block definition -- a named, ordered list of entities with a
// base point, kept in the block table and placed by inserts. An external
// reference block (xref flag 1) stores no entities: they come from another
// drawing at run time. Object-type code 3.

#include "core/figure/Figure.h"
#include "core/geometry/Point3d.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "document/persist/BlockDirectory.h"
#include "document/tables/TableRecord.h"
#include "document/xref/ExternalReferenceBlock.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// KxConstXrefFlag.
inline constexpr DWORD kKxXrefOff = 0;
inline constexpr DWORD kKxXrefOn = 1;

class CKxBlock : public KxNamedTableRecord<CKxBlock>, public KxExternalReferenceBlock {
  DECLARE_DYNCREATE(CKxBlock)

 public:
  // The value of the attribute flag while the block holds an attribute
  // definition.
  static constexpr DWORD kHoldsAttributes = 2;

  // No name, origin (0, 0, 0), an empty entity list, an ordinary block.
  CKxBlock();
  // Releases the entities the list owns.
  ~CKxBlock() override;

  // The block's fields in record order: name, origin (8-byte doubles in
  // the native record), attribute flag, then the xref flag and path (native
  // from 2.6, internet from 3.1). The archive records follow them with the
  // entities of an ordinary block; the undo record restores the block's own
  // fields only (entities keep their own records).
  static const KxFieldTable<CKxBlock>& StoredFields();

  // --- the contract -------------------------------------------------------------
  // The block's handle when it has none, then each live entity's.
  void AssignHandle(KxDocumentInterface* document) override;
  // The block, its extended properties, its list and every live entity.
  void SetDocument(KxDocumentInterface* document) override;
  // The union of the live entities' boxes in the block's own coordinates
  // (the origin is not applied); 1 when the box is not empty.
  int GetExtents(C_extents& box, BOOL filter) override;
  // The figure's update, then every live entity's (ordinary blocks in a
  // document only; an xref block's entities belong to its child drawing).
  void Update() override;
  bool NeedsUpdate() const override { return true; }
  CKxObList* GetEntityList() const override { return m_entities.get(); }
  // What the entities refer to; 1 when any entity gave 1.
  LONG AddBlocks(CKxObList* target) override;
  LONG AddStyles(CKxObList* target) override;
  LONG AddDimStyles(CKxObList* target) override;
  LONG AddLayers(CKxObList* target) override;

  // --- the block's own operations ----------------------------------------------------
  CKxObList& GetEntities() const { return *m_entities; }
  // Releases the entities when the list owns them.
  void ClearEntities();
  // The live attribute definitions (object-type code 2).
  int CountAttribs() const;
  // The attribute flag from the entities: 2 with an attribute, else 0.
  void RecomputeAttributeFlag();
  bool IsXref() const { return m_xrefFlag != kKxXrefOff; }

  // --- fields (stores without undo record or modified mark; the name's
  // are KxNamedTableRecord's) --------------------------------------------------------
  const KxPoint3d& GetOriginPoint() const { return m_origin; }
  void SetOriginValue(const KxPoint3d& origin) { m_origin = origin; }
  DWORD GetAttributeFlag() const { return m_attributeFlag; }
  DWORD GetXrefFlag() const { return m_xrefFlag; }
  void SetXrefFlagValue(DWORD flag) { m_xrefFlag = flag; }
  const CString& GetXrefPath() const { return m_xrefPath; }
  // The document body's block directory lists these.
  bool IsExternalReferenceBlock() const override { return IsXref(); }
  CString GetExternalReferencePath() const override { return m_xrefPath; }
  void SetXrefPathValue(const CString& path) { m_xrefPath = path; }
  void SetExternalReferencePathValue(const CString& path) override { SetXrefPathValue(path); }

 private:
  void BeforeRecordWritten() override;
  void SerializeAfterFields(CKxArchive& archive, KxRecordForm form) override;
  void AfterRecordRead(KxRecordForm form) override;
  // A clone of every live entity.
  void AfterCopy(CKxBlock& clone) const override;

  // Sum of the entities' answers to one of the Add* services, as 0 or 1.
  template <class Service>
  LONG ForEachEntity(Service service);
  void StripLeadingStar();
  // The block and its entity list both have document.
  bool HasDocumentThroughout(const KxDocumentInterface* document) const;

  KxPoint3d m_origin;
  KxObjectRef<CKxObList> m_entities;
  DWORD m_attributeFlag = 0;
  DWORD m_xrefFlag = kKxXrefOff;
  CString m_xrefPath;
};
