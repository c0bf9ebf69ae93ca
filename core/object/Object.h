#pragma once

// CKxObject: the root of every object that lives in a drawing. It is an
// automation object with the platform's reference count, and its reference
// rule keeps an object alive while an owning list holds it or while it is
// erased (an erased object stays in its list so that undo can bring it back).
// Objects take their memory from the thread's current object storage (the
// document's while it loads). An object gets its run-time id, and enters the
// registry of live objects under it, when it is first asked for the id or
// for its objectptr number: the registry holds what clients can name, not
// every object made. Ids are never saved.

#include <cstddef>

#include "platform/mfc/CmdTarget.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxObList;

class CKxObject : public CCmdTarget {
  DECLARE_DYNCREATE(CKxObject)

 public:
  CKxObject();
  ~CKxObject() override;

  // A failed allocation raises CMemoryException.
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

  // Lives on while an owning list holds the object or while it is erased:
  // the count is raised back to one instead.
  void OnFinalRelease() override;

  // The object's .qnw record and its native (.qnb and stream) record; the
  // root stores nothing.
  virtual void SerializeInternet(CKxArchive& archive);
  virtual void SerializeNative(CKxArchive& archive);

  // Called by an owning list's Add before the object joins it, and by
  // ReleaseAll / PurgeDeleted before the list lets go of it. The root keeps no
  // note of either: figures take the list as their owner (and forget it and
  // their erased mark on leaving); extended properties keep the list in a
  // field of their own, so that the root's rule above does not keep them.
  virtual void OnJoinOwningList(CKxObList* list);
  virtual void OnLeaveOwningList();
  // Whether a list's Update walk could change anything on this object now:
  // false here, as the walk visits figures only.
  virtual bool NeedsUpdate() const { return false; }

  CKxObList* GetOwnerList() const { return m_ownerList; }
  void SetOwnerList(CKxObList* list) { m_ownerList = list; }
  BOOL IsDeleted() const { return m_deleted != 0 ? TRUE : FALSE; }
  void SetDeleted(BOOL deleted) { m_deleted = deleted ? 1 : 0; }
  DWORD GetTypeCode() const { return m_typeCode; }

  // The run-time id: positive, unique among the live objects.
  LONG GetID() const;

  // True when pointer is the address of a live object; false for null and for
  // anything else (it is looked up, never dereferenced).
  static bool IsValidPointer(const void* pointer);
  // The live object carrying id, or null.
  static CKxObject* FromID(LONG id);
  // The object behind an automation client's objectptr value: the live object
  // whose number it is, or null for any other number.
  static CKxObject* FromObjectPtr(LONG_PTR value);
  LONG_PTR GetObjectPtr() const;
  // kxObject's objectptr, for every object of the model.
  LONG_PTR get_objectptr() const { return GetObjectPtr(); }

 protected:
  // Codes fit in 16 bits (1..22 for the classes of the list record).
  void SetTypeCode(DWORD code) { m_typeCode = static_cast<WORD>(code); }

 private:
  // Enters the registry of live objects under a new id, once.
  void Register() const;

  CKxObList* m_ownerList = nullptr;
  mutable LONG m_id = 0;  // 0 until registered
  WORD m_typeCode = 0;
  BYTE m_deleted = 0;
};
