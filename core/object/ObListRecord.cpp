// The object-list record, the one record by which every table and entity
// list travels: a u32 count, then per member its u32 type code and its own
// record. The native form serves .qnb files and stream images, the internet
// form .qnw bodies; extended properties (code 16) have no internet form.

#include <memory>

#include "core/archive/Archive.h"
#include "core/object/ObList.h"
#include "core/object/ObjectFactory.h"
#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

constexpr ULONGLONG kTypeCodeBytes = 4;

// Releases a member that has not reached its list.
struct ReleaseObject {
  void operator()(CKxObject* object) const { object->ExternalRelease(); }
};
using NewMember = std::unique_ptr<CKxObject, ReleaseObject>;

// Leaves the list level that LoadMembers entered, however it ends.
class ListNesting {
 public:
  explicit ListNesting(CKxArchive& archive) : m_archive(archive) {}
  ~ListNesting() { m_archive.LeaveList(); }
  ListNesting(const ListNesting&) = delete;
  ListNesting& operator=(const ListNesting&) = delete;

 private:
  CKxArchive& m_archive;
};

bool HasRecord(DWORD code, bool internet) {
  return code >= kKxFirstTypeCode && code <= kKxLastTypeCode && !(internet && code == kxTypeXProperty);
}

void SerializeMember(CKxObject& member, CKxArchive& archive, bool internet) {
  if (internet) {
    member.SerializeInternet(archive);
  } else {
    member.SerializeNative(archive);
  }
}

// Makes the members of one list record. A list holds mostly one class, so
// the class last found to be an object is not looked up the tree again.
class MemberMaker {
 public:
  // A new object of code's class; null when there is none.
  NewMember Make(DWORD code) {
    const KxObjectFactory factory = KxFindObjectFactory(code);
    if (!factory) return nullptr;
    // Running out of memory is no damage of the file: CMemoryException
    // goes on.
    CObject* created = factory();
    if (!created) return nullptr;
    const CRuntimeClass* made = created->GetRuntimeClass();
    if (made != m_objectClass) {
      if (!made->IsDerivedFrom(RUNTIME_CLASS(CKxObject))) {
        delete created;
        return nullptr;
      }
      m_objectClass = made;
    }
    return NewMember(static_cast<CKxObject*>(created));
  }

 private:
  const CRuntimeClass* m_objectClass = nullptr;
};

}  // namespace

void CKxObList::SerializeInternet(CKxArchive& archive) { SerializeRecord(archive, true); }

void CKxObList::SerializeNative(CKxArchive& archive) { SerializeRecord(archive, false); }

void CKxObList::SerializeRecord(CKxArchive& archive, bool internet) {
  if (archive.IsStoring()) {
    Store(archive, internet);
  } else {
    Load(archive, internet);
  }
}

void CKxObList::Store(CKxArchive& archive, bool internet) {
  // Only members with a record of this form are counted, so that the count
  // always matches what follows.
  DWORD count = 0;
  for (POSITION pos = GetHeadPosition(); pos;) {
    const CKxObject* member = GetNext(pos);
    if (member && HasRecord(member->GetTypeCode(), internet)) ++count;
  }
  archive << count;
  DWORD written = 0;
  for (POSITION pos = GetHeadPosition(); pos && written < count;) {
    CKxObject* member = GetNext(pos);
    if (!member || !HasRecord(member->GetTypeCode(), internet)) continue;
    archive << member->GetTypeCode();
    SerializeMember(*member, archive, internet);
    ++written;
  }
}

void CKxObList::Load(CKxArchive& archive, bool internet) {
  LONG count;
  archive >> count;
  LoadMembers(archive, count, internet);
}

void CKxObList::LoadMembers(CKxArchive& archive, LONG count, bool internet) {
  const auto fail = [&]() {
    ReleaseAllIfOwner();
    AfxThrowFileException(CFileException::genericException, -1, archive.m_strFileName);
  };

  if (!archive.EnterList()) {
    archive.SetReadError(KX_ERR_FILE_FILEDATAERROR);
    fail();
  }
  const ListNesting nesting(archive);
  if (count < 1) return;
  // Every member needs at least its code: a count the data cannot hold is
  // refused before anything is made.
  if (static_cast<ULONGLONG>(count) * kTypeCodeBytes > archive.GetRemainingBytes()) fail();

  MemberMaker maker;
  for (LONG i = 0; i < count; ++i) {
    // A code the buffer holds needs no look at what the file has left.
    if (!archive.PeekBuffered(static_cast<UINT>(kTypeCodeBytes)) && archive.GetRemainingBytes() < kTypeCodeBytes) {
      fail();
    }
    DWORD code;
    archive >> code;
    if (!HasRecord(code, internet)) fail();
    NewMember member;
    try {
      member = maker.Make(code);
    } catch (const CMemoryException&) {
      // What the list holds goes at once: the reader needs the memory back.
      ReleaseAllIfOwner();
      throw;
    }
    if (!member) fail();
    SerializeMember(*member, archive, internet);
    Add(member.release());
  }
}
