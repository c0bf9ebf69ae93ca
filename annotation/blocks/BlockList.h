#pragma once

// CKxBlockList: the document's block table, a named table of blocks with a
// spelling index in front (NamedTableBase.h): names spelled exactly as they
// were when the block was entered are answered from the index, every other
// spelling without regard to case. Its records are the plain object-list
// records.

#include "annotation/blocks/Block.h"
#include "core/geometry/Point3d.h"
#include "document/tables/NamedTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"

class CStringArray;

class CKxBlockList : public KxNamedTable<CKxBlock> {
  DECLARE_DYNCREATE(CKxBlockList)

 public:
  CKxBlockList();
  ~CKxBlockList() override;

  // The live block of that name under the table's look-up, or null.
  CKxBlock* FindBlock(const CString& name) const { return FindName(name); }
  IDispatch* FindBlockDispatch(const CString& name) const { return FindNameDispatch(name); }
  // Moves the spelling of a block being renamed.
  void RenameIndex(const CString& oldName, const CString& newName) { MoveSpelling(oldName, newName); }

  // The rules below, on this table.
  CKxBlock* AddBlock(const CString& name, const KxPoint3d& origin);
  void CreateDefaultDimBlocks();
  void LoadAllXrefs(CStringArray* paths);
  void RemoveSelfReferences();
};

// --- the table's rules over any block table ---------------------------------------
// (The document's table is a plain named table until this layer's classes are
// registered: these serve it and CKxBlockList alike.)

// A new block of that name and origin joins the table (in the root document
// of the table's document); a block found by the name is returned
// unchanged. Null when the append fails.
CKxBlock* KxAddBlock(KxNamedTable<CKxBlock>& table, const CString& name, const KxPoint3d& origin);

// The blocks "KXDIM_DEFAULT" (a filled triangle, its tip at the origin, when
// the polyline kind is there to draw it) and "KXDIM_NONE" (empty), each
// made only when missing. Only for a table with a document.
void KxMakeDefaultDimBlocks(KxNamedTable<CKxBlock>& table);

// Every live xref block of the table empties its entity list and, when its
// document has a control, registers its path as a child of the drawing the
// control shows; paths (may be null) receives each path registered. No
// drawing is read here.
void KxLoadXrefBlocks(const KxNamedTable<CKxBlock>& table, CStringArray* paths);

// Removes, in every block, the inserts of that block itself. Inserts are
// not there yet, so no block can hold one: nothing to remove.
void KxRemoveSelfInserts(KxNamedTable<CKxBlock>& table);
