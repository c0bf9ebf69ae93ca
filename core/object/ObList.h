#pragma once

// CKxObList: every table and entity list of a drawing. An owning list takes
// over the reference its members' creator held and gives it back when it
// lets them go. Erased members stay nodes of the list (undo brings them
// back) and the "live" operations skip them; GetCountAll and the member list
// see every node.

#include <atomic>
#include <optional>

#include "core/DocumentLink.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/Extents.h"
#include "core/object/Object.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// The member list: a CObList of CKxObject pointers in drawing order.
class kxCObList : public CObList {
 public:
  explicit kxCObList(INT_PTR blockSize) : CObList(blockSize) {}
  ~kxCObList() override;
};

class CKxObList : public CKxObject {
  DECLARE_DYNCREATE(CKxObList)

 public:
  // blockSize: member-list nodes per block, at least 2.
  explicit CKxObList(INT_PTR blockSize = 10);
  // Releases the members when the list owns them.
  ~CKxObList() override;

  // The list record: a count and, per member, its type code and its record.
  void SerializeInternet(CKxArchive& archive) override;
  void SerializeNative(CKxArchive& archive) override;
  // The members of a list record whose count has been read already; nothing
  // for a count below 1.
  void LoadMembers(CKxArchive& archive, LONG count, bool internet);

  // Releases every member (erased ones too) and empties the list.
  virtual void ReleaseAll();
  // Unlink without releasing and without touching the members.
  virtual void RemoveAt(POSITION position);
  virtual void RemoveAll();
  // The owning append: takes ownership, and gives figures a handle and the
  // document when the list has one. Null does nothing and gives null.
  virtual POSITION Add(CKxObject* object);
  // Plain append at the tail.
  virtual POSITION AddTail(CKxObject* object);

  void ReleaseAllIfOwner();
  // Lets go of the erased members: each leaves the list and loses the list's
  // reference (which destroys it unless somebody else holds it).
  void PurgeDeleted();

  // --- live queries (erased members skipped) --------------------------------
  INT_PTR GetCount() const;
  BOOL IsNotEmpty() const { return GetCount() > 0 ? TRUE : FALSE; }
  INT_PTR GetCountAll() const { return m_members.GetCount(); }
  POSITION GetHeadPosition() const;
  POSITION GetTailPosition() const;
  // The live member at or after (before) position; position is left on the
  // node after (before) it, null past the end, and null gives
  // CInvalidArgException. Past the last live member the result is null.
  CKxObject* GetNext(POSITION& position) const {
    // Most members are live: the one at position is taken here, as every
    // walk of a large list asks, and StepToLive steps past erased ones.
    if (position) {
      POSITION next = position;
      CKxObject* member = Member(m_members.GetNext(next));
      if (!member->IsDeleted()) {
        position = next;
        return member;
      }
    }
    return StepToLive(position, true);
  }
  // Hands the live members among up to nodes nodes (erased ones counted),
  // from the node at position on, to visit; the position of the node after
  // them, null past the tail. position is any node's, as GetMembers has
  // them, and must not be null.
  template <class Visit>
  POSITION VisitLive(POSITION position, INT_PTR nodes, Visit&& visit) const {
    return m_members.VisitNext(position, nodes, [&](CObject* object) {
      CKxObject* member = Member(object);
      if (!member->IsDeleted()) visit(*member);
    });
  }
  CKxObject* GetPrev(POSITION& position) const;
  CKxObject* GetHead() const;
  CKxObject* GetTail() const;
  // The member at a node, erased or not; a null position raises
  // CInvalidArgException.
  CKxObject* GetAt(POSITION position) const;
  // The position of object among the live members, searching from start
  // (inclusive; the head when null).
  POSITION Find(const CKxObject* object, POSITION start = nullptr) const;
  // The position of the n-th live member; null past the end or for n < 0.
  POSITION FindIndex(INT_PTR n) const;

  // --- order ----------------------------------------------------------------
  // Plain inserts beside a node; a move goes through them too.
  virtual POSITION InsertAfter(POSITION position, CKxObject* object);
  virtual POSITION InsertBefore(POSITION position, CKxObject* object);
  // Moves a before (after) b when both are distinct live members owned by
  // this list; FALSE and nothing changed otherwise.
  BOOL MoveBefore(CKxObject* a, CKxObject* b);
  BOOL MoveAfter(CKxObject* a, CKxObject* b);
  // where 1: in front of the head node (drawn first); any other value: behind
  // the tail node. FALSE when object is not a node of the list.
  BOOL ChangeOrder(CKxObject* object, int where);

  // The box of the visible live figures; empty when there are none.
  void GetObjectsExtents(C_extents& box) const;
  // Each live figure's hatch block (CKxFigure::FillWithHatchBlock) is
  // appended to blocks (an owning list: it takes the block's one
  // reference); an insert of it, on the figure's layer and extrusion,
  // marked as a hatch reference, joins this list after the walk. Mode 1
  // erases the figures that gave a block. The number of blocks; 0 for a
  // list that owns nothing or has no document.
  LONG ExplodeHatchesToBlocks(const CString& prefix, CKxObList& blocks, int mode);

  // --- automation cursor ----------------------------------------------------
  CKxObject* Start();
  CKxObject* Last();
  CKxObject* Next();
  CKxObject* Prev();
  // Puts the cursor on object (Next then returns it); FALSE when object is
  // not a live member.
  BOOL SetPosition(CKxObject* object);

  // --- automation ------------------------------------------------------------
  // What the collections' interfaces share (kxLayers, kxLayouts, kxEntities,
  // kxXProperties): members go out as the collection's item interface, which
  // the part asks each of them for. Arguments are resolved by FromDispatch.
  CKxObject* get_Start() { return Start(); }
  CKxObject* get_Last() { return Last(); }
  CKxObject* get_Next() { return Next(); }
  CKxObject* get_Previous() { return Prev(); }
  // The live member at a 0-based index; null outside 0 .. count - 1.
  CKxObject* get_Item(LONG index) const;
  LONG get_Count() const { return static_cast<LONG>(GetCount()); }
  bool MoveBefore(IDispatch* a, IDispatch* b);
  bool MoveAfter(IDispatch* a, IDispatch* b);
  // The cursor onto object when it is a Member: whether it is a live member;
  // for an object of another kind no answer (the result stays as the caller
  // set it).
  template <class Member>
  std::optional<bool> SetPositionOf(IDispatch* object) {
    auto* member = KxObjectAs<Member>(FromDispatch(object));
    if (!member) return std::nullopt;
    return SetPosition(member) != FALSE;
  }
  // toBack 1: to the front (drawn first); any other value: to the back. A
  // template, so that a call with a null object and an int still means the
  // native ChangeOrder above.
  template <class Back>
  bool ChangeOrder(IDispatch* object, Back toBack) {
    return ChangeOrderOf(object, toBack == 1);
  }

  // --- settings -------------------------------------------------------------
  bool IsOwningObjects() const { return m_ownsObjects != 0; }
  void SetOwnsObjects(bool owns) { m_ownsObjects = owns ? 1 : 0; }
  bool IsAssigningHandles() const { return m_assignHandles != 0; }
  void SetAssignHandles(bool assign) { m_assignHandles = assign ? 1 : 0; }
  // Null without a document and once the document has gone.
  KxDocumentInterface* GetDocument() const { return m_document.Get(); }
  void SetDocument(KxDocumentInterface* document) { m_document = document; }

  // Every node, erased members included.
  const kxCObList& GetMembers() const { return m_members; }

  // False while an Update walk over the members would change nothing, so
  // that a drawing just read skips visiting each figure: no member joined
  // needing it (NeedsUpdate) or as another list's, and no member owned here
  // has made a cache record since. Cleared only when the list is emptied.
  bool MembersMayNeedUpdate() const { return m_membersMayNeedUpdate.load(std::memory_order_relaxed); }
  // A member made a cache record; figures measured on several threads at
  // once may tell at the same time.
  void NoteMemberNeedsUpdate() { m_membersMayNeedUpdate.store(true, std::memory_order_relaxed); }

 private:
  static CKxObject* Member(CObject* object) { return static_cast<CKxObject*>(object); }
  // The node at position, moving position on towards the tail or the head.
  CObject* Step(POSITION& position, bool forwards) const;
  // The first node from position on in that direction whose member is live.
  POSITION LivePosition(POSITION position, bool forwards) const;
  // GetNext or GetPrev.
  CKxObject* StepToLive(POSITION& position, bool forwards) const;
  bool ChangeOrderOf(IDispatch* object, bool toFront);
  // A move: a goes before or after b.
  BOOL Move(CKxObject* a, CKxObject* b, bool after);
  // The cursor must not stay on a node that goes away.
  void StepCursorOff(POSITION position);
  void SerializeRecord(CKxArchive& archive, bool internet);
  void Load(CKxArchive& archive, bool internet);
  void Store(CKxArchive& archive, bool internet);
  void ReleaseInPlace();
  // Every way in for a node passes here.
  void NoteJoining(const CKxObject* object);

  POSITION m_cursor = nullptr;
  kxCObList m_members;
  DWORD m_ownsObjects = 1;
  DWORD m_assignHandles = 1;
  KxDocumentLink m_document;
  std::atomic<bool> m_membersMayNeedUpdate = false;
};
