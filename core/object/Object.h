#pragma once

// CKxObject: the root of every object that lives in a drawing. It is an
// automation object with the platform's reference count, and its reference
// rule keeps an object alive while an owning list holds it or while it is
// erased (an erased object stays in its list so that undo can bring it back).
// Every object carries a run-time id under which the registry of live objects
// finds it; ids are never saved.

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

  // Objects take their storage from the module's private heap; a failed
  // allocation raises CMemoryException.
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

  CKxObList* GetOwnerList() const { return m_ownerList; }
  void SetOwnerList(CKxObList* list) { m_ownerList = list; }
  BOOL IsDeleted() const { return m_deleted != 0 ? TRUE : FALSE; }
  void SetDeleted(BOOL deleted) { m_deleted = deleted ? 1 : 0; }
  DWORD GetTypeCode() const { return m_typeCode; }

  // The run-time id: positive, unique among the live objects.
  LONG GetID() const { return m_id; }

  // True when pointer is the address of a live object; false for null and for
  // anything else (it is looked up, never dereferenced).
  static bool IsValidPointer(const void* pointer);
  // The live object carrying id, or null.
  static CKxObject* FromID(LONG id);
  // The object behind an automation client's objectptr value: the live object
  // at that address, or null for any other number.
  static CKxObject* FromObjectPtr(LONG_PTR value);
  LONG_PTR GetObjectPtr() const { return reinterpret_cast<LONG_PTR>(this); }
  // kxObject's objectptr, for every object of the model.
  LONG_PTR get_objectptr() const { return GetObjectPtr(); }

 protected:
  void SetTypeCode(DWORD code) { m_typeCode = code; }

 private:
  CKxObList* m_ownerList = nullptr;
  DWORD m_deleted = 0;
  DWORD m_typeCode = 0;
  LONG m_id;
};
