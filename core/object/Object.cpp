#include "core/object/Object.h"

#include "core/object/LiveObjects.h"
#include "core/object/ObList.h"
#include "core/storage/ObjectStorage.h"

IMPLEMENT_DYNCREATE(CKxObject, CCmdTarget)

CKxObject::CKxObject() { EnableAutomation(); }

CKxObject::~CKxObject() {
  if (m_id != 0) KxUnregisterLiveObject(m_id);
}

void* CKxObject::operator new(std::size_t size) {
  return KxObjectStorage::Current().Allocate(size, KxBlockKind::kObject);
}

void CKxObject::operator delete(void* block) noexcept { KxObjectStorage::Free(block); }

void CKxObject::Register() const {
  if (m_id == 0) m_id = KxRegisterLiveObject(const_cast<CKxObject*>(this));
}

LONG CKxObject::GetID() const {
  Register();
  return m_id;
}

LONG_PTR CKxObject::GetObjectPtr() const {
  Register();
  return reinterpret_cast<LONG_PTR>(this);
}

void CKxObject::OnFinalRelease() {
  if ((m_ownerList && m_ownerList->IsOwningObjects()) || m_deleted) {
    ExternalAddRef();
    return;
  }
  CCmdTarget::OnFinalRelease();
}

void CKxObject::SerializeInternet(CKxArchive& /*archive*/) {}

void CKxObject::SerializeNative(CKxArchive& /*archive*/) {}

void CKxObject::OnJoinOwningList(CKxObList* /*list*/) {}

void CKxObject::OnLeaveOwningList() {}

// Every object made with new starts its block of the storage; objects that
// live inside others are found once they have been named to a client.
bool CKxObject::IsValidPointer(const void* pointer) {
  return KxObjectStorage::IsLiveBlock(pointer, KxBlockKind::kObject) || KxIsLiveObject(pointer);
}

CKxObject* CKxObject::FromID(LONG id) { return KxFindLiveObject(id); }

// Only numbers that GetObjectPtr handed out resolve: those objects are in
// the registry under the very address.
CKxObject* CKxObject::FromObjectPtr(LONG_PTR value) {
  const void* pointer = reinterpret_cast<const void*>(value);
  return KxIsLiveObject(pointer) ? static_cast<CKxObject*>(const_cast<void*>(pointer)) : nullptr;
}
