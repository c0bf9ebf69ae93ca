#pragma once

// KxNamedTableBase: the object list under every named table of a drawing
// (layers, layouts, blocks, text and dimension styles, lights, selection
// sets). KxNamedTable<T> (NamedTable.h) is the typed face the tables are used
// through; this part does the work that needs no entry type.
//
// It files each named member (NamedTableEntry.h) under the key of its name
// (NameKey.h), so that a look-up by name walks nothing, and keeps the index in
// step with the list: members that join (Add, AddTail, InsertBefore/After) or
// leave (RemoveAt, RemoveAll, ReleaseAll, and so moves and purges), and
// renames of any entry a table holds, after which it files its members
// afresh at the next look-up.
//
// Look-ups never answer an erased member. Names match without regard to
// case; of several live members of one name, the first in list order
// answers. A table with a spelled kind (layers, blocks) also keeps a spelling
// index for the members of that kind: the member last entered (Add, AddTail)
// under exactly the spelling looked up answers first, or nothing when it is
// erased; only a spelling that index does not hold goes on to the case-free
// look-up. A member leaving the list takes the spelling of its present name
// with it, and every other spelling that leads to it; a rename moves a
// spelling only through MoveSpelling.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/object/ObList.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

struct CRuntimeClass;

class KxNamedTableBase : public CKxObList {
  DECLARE_DYNAMIC(KxNamedTableBase)

 public:
  // List nodes per block, as every table has.
  static constexpr INT_PTR kBlockSize = 10;

  ~KxNamedTableBase() override;

  // Each keeps the indexes in step with the list's own work.
  POSITION Add(CKxObject* object) override;
  POSITION AddTail(CKxObject* object) override;
  POSITION InsertAfter(POSITION position, CKxObject* object) override;
  POSITION InsertBefore(POSITION position, CKxObject* object) override;
  void RemoveAt(POSITION position) override;
  void RemoveAll() override;
  void ReleaseAll() override;

  // The case-free look-up: the first live named member of that name in list
  // order, of kind (any kind for null); null when there is none.
  CKxObject* FindEntry(const CString& name, const CRuntimeClass* kind = nullptr) const;
  // The table's look-up among its live members of kind: the spelling index
  // first when kind is the spelled kind, then the case-free look-up.
  CKxObject* LookUp(const CString& name, const CRuntimeClass* kind) const;
  // The first live member of kind whose handle equals handle without regard
  // to case, or null.
  CKxObject* FindEntryByHandle(const CString& handle, const CRuntimeClass* kind) const;
  // The live member at a 0-based position when it is of kind, else null.
  CKxObject* GetEntryAt(INT_PTR index, const CRuntimeClass* kind) const;

  // The document a new entry of the table belongs to: the root document of
  // the table's document (the tables of an external reference give their
  // entries to the drawing that holds it); null without a document.
  KxDocumentInterface* GetEntryDocument() const;

  // After a member of the spelled kind was renamed from oldName to newName:
  // when the two differ without regard to case, the table's look-up finds a
  // member under oldName and no member is spelled newName, the member found
  // leaves the spelling oldName for newName. Anything else changes nothing.
  void MoveSpelling(const CString& oldName, const CString& newName);

 protected:
  // spelledKind: the kind whose members are also filed by their exact
  // spelling; null for a table without a spelling index.
  explicit KxNamedTableBase(const CRuntimeClass* spelledKind = nullptr);

 private:
  using Key = std::u16string;

  // A member joins or leaves: its entry count, its spelling, its key.
  void Join(CKxObject* member, bool spell);
  void Leave(CKxObject* member);
  // Every member leaves at once, while every member still lives.
  void LeaveAll();
  void Spell(CKxObject* member);
  void Unspell(CKxObject* member);

  // The key index, brought in step with the members and their names first.
  bool IsInStep() const;
  void Refile() const;
  // The live members of kind under key, checked against their present names.
  std::vector<CKxObject*> LiveUnder(const Key& key, const CRuntimeClass* kind) const;
  // The one of them that comes first in list order.
  CKxObject* FirstInListOrder(const std::vector<CKxObject*>& members) const;

  const CRuntimeClass* m_spelledKind;
  std::unordered_map<Key, CKxObject*> m_spellings;
  // The named members by key, each in the order it was filed.
  mutable std::unordered_map<Key, std::vector<CKxObject*>> m_byKey;
  // The rename count the keys were read at, and whether a member left that
  // was not found under its key (its name changed unnoted).
  mutable std::uint64_t m_renamesFiled = 0;
  mutable bool m_stale = false;
  // Set while ReleaseAll lets go of members that have left already.
  bool m_releasing = false;
};
