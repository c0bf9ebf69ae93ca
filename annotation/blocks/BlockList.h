#pragma once

// CKxBlockList: the document's block table. It owns its blocks and keeps a
// name index beside the list: names spelled exactly as they were when the
// block was entered. Lookups try the index first and then walk the live
// blocks without regard to case. Its records are the plain object-list
// records.

#include <string>
#include <unordered_map>

#include "core/geometry/Point3d.h"
#include "core/object/ObList.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"

class CKxBlock;
class CStringArray;

class CKxBlockList : public CKxObList {
  DECLARE_DYNCREATE(CKxBlockList)

 public:
  CKxBlockList();
  ~CKxBlockList() override;

  // Each enters the block in the index under its present name (replacing
  // an entry of that spelling).
  POSITION Add(CKxObject* object) override;
  POSITION AddTail(CKxObject* object) override;
  // Unlinking drops every index entry of the block, so that no entry
  // outlives its block.
  void RemoveAt(POSITION position) override;
  void RemoveAll() override;
  void ReleaseAll() override;

  // The index entry of that exact spelling (null when that block is
  // erased), else the first live block of that name without regard to case.
  CKxBlock* FindBlock(const CString& name) const;
  IDispatch* FindBlockDispatch(const CString& name) const;
  // Moves the index entry when the names differ without regard to case, a
  // block is found under the old name and the new one is free.
  void RenameIndex(const CString& oldName, const CString& newName);

  // The rules below, on this table.
  CKxBlock* AddBlock(const CString& name, const KxPoint3d& origin);
  void CreateDefaultDimBlocks();
  void LoadAllXrefs(CStringArray* paths);
  void RemoveSelfReferences();

 private:
  void Index(CKxObject* object);
  void Unindex(const CKxObject* object);

  std::unordered_map<std::u16string, CKxBlock*> m_index;
};

// --- the table's rules over any list holding blocks ---------------------------------
// (The document's table is a plain object list: these serve it and
// CKxBlockList alike.)

// FindBlock of a CKxBlockList; for another list the case-free walk.
CKxBlock* KxFindBlock(const CKxObList& table, const CString& name);

// A new block of that name and origin joins the table (in the root document
// of the table's document); a block found by the name is returned
// unchanged. Null when the append fails.
CKxBlock* KxAddBlock(CKxObList& table, const CString& name, const KxPoint3d& origin);

// The blocks "KXDIM_DEFAULT" (a filled triangle, its tip at the origin, when
// the polyline kind is there to draw it) and "KXDIM_NONE" (empty), each
// made only when missing. Only for a table with a document.
void KxMakeDefaultDimBlocks(CKxObList& table);

// Every live xref block of the table empties its entity list and, when its
// document has a control, registers its path as a child of the drawing the
// control shows; paths (may be null) receives each path registered. No
// drawing is read here.
void KxLoadXrefBlocks(CKxObList& table, CStringArray* paths);

// Removes, in every block, the inserts of that block itself. Inserts are
// not there yet, so no block can hold one: nothing to remove.
void KxRemoveSelfInserts(CKxObList& table);
