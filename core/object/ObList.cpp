#include "core/object/ObList.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "platform/mfc/Exception.h"

IMPLEMENT_DYNCREATE(CKxObList, CKxObject)

kxCObList::~kxCObList() = default;

CKxObList::CKxObList(INT_PTR blockSize) : m_members(std::max<INT_PTR>(blockSize, 2)) {}

CKxObList::~CKxObList() { ReleaseAllIfOwner(); }

namespace {

// Members let go while another release is under way: releasing one may
// destroy a block whose own list releases its members in turn, so the
// outermost release works through them here instead of recursing once per
// level of nesting.
thread_local std::vector<CKxObject*>* t_pendingReleases = nullptr;

class PendingReleases {
 public:
  explicit PendingReleases(std::vector<CKxObject*>& members) { t_pendingReleases = &members; }
  ~PendingReleases() { t_pendingReleases = nullptr; }
  PendingReleases(const PendingReleases&) = delete;
  PendingReleases& operator=(const PendingReleases&) = delete;
};

void LetGo(CKxObject* member) {
  member->OnLeaveOwningList();
  // An erased member would outlive the release.
  member->SetDeleted(FALSE);
}

}  // namespace

// Releases the members straight from the list, head first, without any
// memory of its own: the road of a release that runs out of memory, which
// must still free what it holds. Each member leaves the list before it goes.
void CKxObList::ReleaseInPlace() {
  m_cursor = nullptr;
  while (!m_members.IsEmpty()) {
    CKxObject* member = Member(m_members.RemoveHead());
    LetGo(member);
    member->ExternalRelease();
  }
  RemoveAll();
}

void CKxObList::ReleaseAll() {
  // A member's release may reach code that walks lists: the list is emptied
  // before the first one goes, its nodes handed to a list of this walk's own
  // rather than copied out, so that a large list takes no more memory to
  // release.
  CObList members(1);
  m_members.MoveAllTo(members);
  // What a list of a kind of its own forgets with its members.
  RemoveAll();
  if (t_pendingReleases) {
    std::vector<CKxObject*>& pending = *t_pendingReleases;
    const std::size_t before = pending.size();
    try {
      pending.reserve(before + static_cast<std::size_t>(members.GetCount()));
    } catch (const std::bad_alloc&) {
      // Released here then, one level of nesting deeper.
      members.RemoveAll([](CObject*&& object) {
        CKxObject* member = Member(object);
        LetGo(member);
        member->ExternalRelease();
      });
      return;
    }
    members.RemoveAll([&pending](CObject*&& object) {
      CKxObject* member = Member(object);
      LetGo(member);
      pending.push_back(member);
    });
    // Reversed, as the outermost release takes them from the back.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(before), pending.end());
    return;
  }
  // Each member is let go just before its release, so that a large list is
  // walked once; those of nested lists go right after the member that held
  // them.
  std::vector<CKxObject*> nested;
  const PendingReleases pending(nested);
  members.RemoveAll([&nested](CObject*&& object) {
    CKxObject* member = Member(object);
    LetGo(member);
    member->ExternalRelease();
    while (!nested.empty()) {
      CKxObject* inner = nested.back();
      nested.pop_back();
      inner->ExternalRelease();
    }
  });
}

void CKxObList::RemoveAt(POSITION position) {
  StepCursorOff(position);
  m_members.RemoveAt(position);
}

void CKxObList::RemoveAll() {
  m_cursor = nullptr;
  m_members.RemoveAll();
  m_membersMayNeedUpdate.store(false, std::memory_order_relaxed);
}

POSITION CKxObList::Add(CKxObject* object) {
  if (!object) return nullptr;
  const bool owns = IsOwningObjects();
  // Adding an owned member again would hand one reference out twice.
  if (owns && object->GetOwnerList() == this) {
    if (const POSITION existing = m_members.Find(object)) return existing;
  }
  if (owns) object->OnJoinOwningList(this);
  KxDocumentInterface* document = GetDocument();
  if (document && owns && object->IsKindOf(RUNTIME_CLASS(CKxFigure))) {
    auto* figure = static_cast<CKxFigure*>(object);
    if (IsAssigningHandles()) {
      // A handle read from a file is mostly kept as its number: the counter
      // takes that as it is, without its text being made and read again.
      const std::optional<ULONGLONG> value = figure->GetHandleValue();
      if (value == ULONGLONG{0}) {
        figure->SetHandle(document);
      } else if (value) {
        document->CorrectMaxHandleValue(*value);
      } else {
        document->CorrectMaxHandle(figure->GetHandle());
      }
    }
    figure->SetDocument(figure->GetDocument() ? figure->GetDocument() : document);
  }
  NoteJoining(object);
  return m_members.AddTail(object);
}

POSITION CKxObList::AddTail(CKxObject* object) {
  NoteJoining(object);
  return m_members.AddTail(object);
}

void CKxObList::NoteJoining(const CKxObject* object) {
  // Once noted, a member need not be asked. A node owned elsewhere may make
  // its cache record unseen by this list.
  if (MembersMayNeedUpdate()) return;
  if (!object || object->GetOwnerList() != this || object->NeedsUpdate()) NoteMemberNeedsUpdate();
}

void CKxObList::ReleaseAllIfOwner() {
  if (IsOwningObjects()) ReleaseAll();
}

void CKxObList::PurgeDeleted() {
  for (POSITION pos = m_members.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    CKxObject* member = Member(m_members.GetNext(pos));
    if (!member->IsDeleted()) continue;
    member->OnLeaveOwningList();
    member->SetDeleted(FALSE);
    RemoveAt(here);
    member->ExternalRelease();
  }
}

INT_PTR CKxObList::GetCount() const {
  INT_PTR count = 0;
  for (POSITION pos = m_members.GetHeadPosition(); pos;) {
    if (!Member(m_members.GetNext(pos))->IsDeleted()) ++count;
  }
  return count;
}

POSITION CKxObList::LivePosition(POSITION position, bool forwards) const {
  for (POSITION pos = position; pos;) {
    const POSITION here = pos;
    if (!Member(Step(pos, forwards))->IsDeleted()) return here;
  }
  return nullptr;
}

CObject* CKxObList::Step(POSITION& position, bool forwards) const {
  return forwards ? m_members.GetNext(position) : m_members.GetPrev(position);
}

POSITION CKxObList::GetHeadPosition() const { return LivePosition(m_members.GetHeadPosition(), true); }

POSITION CKxObList::GetTailPosition() const { return LivePosition(m_members.GetTailPosition(), false); }

CKxObject* CKxObList::GetPrev(POSITION& position) const { return StepToLive(position, false); }

CKxObject* CKxObList::StepToLive(POSITION& position, bool forwards) const {
  if (!position) AfxThrowInvalidArgException();
  position = LivePosition(position, forwards);
  return position ? Member(Step(position, forwards)) : nullptr;
}

CKxObject* CKxObList::GetHead() const {
  const POSITION pos = GetHeadPosition();
  return pos ? GetAt(pos) : nullptr;
}

CKxObject* CKxObList::GetTail() const {
  const POSITION pos = GetTailPosition();
  return pos ? GetAt(pos) : nullptr;
}

CKxObject* CKxObList::GetAt(POSITION position) const { return Member(m_members.GetAt(position)); }

POSITION CKxObList::Find(const CKxObject* object, POSITION start) const {
  for (POSITION pos = start ? start : m_members.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    const CKxObject* member = Member(m_members.GetNext(pos));
    if (member == object && !member->IsDeleted()) return here;
  }
  return nullptr;
}

POSITION CKxObList::FindIndex(INT_PTR n) const {
  if (n < 0) return nullptr;
  for (POSITION pos = m_members.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    if (Member(m_members.GetNext(pos))->IsDeleted()) continue;
    if (n-- == 0) return here;
  }
  return nullptr;
}

POSITION CKxObList::InsertAfter(POSITION position, CKxObject* object) {
  NoteJoining(object);
  return m_members.InsertAfter(position, object);
}

POSITION CKxObList::InsertBefore(POSITION position, CKxObject* object) {
  NoteJoining(object);
  return m_members.InsertBefore(position, object);
}

BOOL CKxObList::MoveBefore(CKxObject* a, CKxObject* b) { return Move(a, b, false); }

BOOL CKxObList::MoveAfter(CKxObject* a, CKxObject* b) { return Move(a, b, true); }

BOOL CKxObList::Move(CKxObject* a, CKxObject* b, bool after) {
  if (!a || !b || a == b || a->GetOwnerList() != this || b->GetOwnerList() != this) return FALSE;
  const POSITION from = Find(a);
  const POSITION to = Find(b);
  if (!from || !to) return FALSE;
  if (after) {
    InsertAfter(to, a);
  } else {
    InsertBefore(to, a);
  }
  RemoveAt(from);
  return TRUE;
}

BOOL CKxObList::ChangeOrder(CKxObject* object, int where) {
  if (!object || m_members.IsEmpty()) return FALSE;
  const POSITION pos = m_members.Find(object);
  if (!pos) return FALSE;
  StepCursorOff(pos);
  m_members.RemoveAt(pos);
  if (where == 1) {
    m_members.AddHead(object);
  } else {
    m_members.AddTail(object);
  }
  return TRUE;
}

void CKxObList::GetObjectsExtents(C_extents& box) const {
  box.empty = 1;
  C_extents::AddList(box, *this, true);
}

CKxObject* CKxObList::Start() {
  m_cursor = GetHeadPosition();
  return Next();
}

CKxObject* CKxObList::Last() {
  m_cursor = GetTailPosition();
  return Prev();
}

CKxObject* CKxObList::Next() { return m_cursor ? GetNext(m_cursor) : nullptr; }

CKxObject* CKxObList::Prev() { return m_cursor ? GetPrev(m_cursor) : nullptr; }

CKxObject* CKxObList::get_Item(LONG index) const {
  const POSITION position = FindIndex(index);
  return position ? GetAt(position) : nullptr;
}

bool CKxObList::MoveBefore(IDispatch* a, IDispatch* b) {
  CKxObject* first = FromDispatch(a);
  CKxObject* second = FromDispatch(b);
  return first && second && MoveBefore(first, second) != FALSE;
}

bool CKxObList::MoveAfter(IDispatch* a, IDispatch* b) {
  CKxObject* first = FromDispatch(a);
  CKxObject* second = FromDispatch(b);
  return first && second && MoveAfter(first, second) != FALSE;
}

bool CKxObList::ChangeOrderOf(IDispatch* object, bool toFront) {
  CKxObject* member = FromDispatch(object);
  return member && ChangeOrder(member, toFront ? 1 : 0) != FALSE;
}

BOOL CKxObList::SetPosition(CKxObject* object) {
  const POSITION pos = object ? Find(object) : nullptr;
  if (!pos) return FALSE;
  m_cursor = pos;
  return TRUE;
}

void CKxObList::StepCursorOff(POSITION position) {
  if (!position || position != m_cursor) return;
  m_members.GetNext(m_cursor);
}
