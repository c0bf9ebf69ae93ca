#include "core/object/Object.h"

#include <limits>

#include "core/object/LiveObjects.h"
#include "core/object/ObList.h"
#include "core/util/PrivateHeap.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/Heap.h"

IMPLEMENT_DYNCREATE(CKxObject, CCmdTarget)

CKxObject::CKxObject() : m_id(KxRegisterLiveObject(this)) { EnableAutomation(); }

CKxObject::~CKxObject() { KxUnregisterLiveObject(m_id); }

void* CKxObject::operator new(std::size_t size) {
  void* block = size <= std::numeric_limits<DWORD>::max() ? KxAlloc(static_cast<DWORD>(size)) : nullptr;
  if (!block) AfxThrowMemoryException();
  return block;
}

// Straight to the heap, which refuses an address it does not hold: one table
// look-up per object instead of a validation and then the free.
void CKxObject::operator delete(void* block) noexcept {
  if (block) HeapFree(GetProcessHeap(), 0, block);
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

bool CKxObject::IsValidPointer(const void* pointer) { return KxIsLiveObject(pointer); }

CKxObject* CKxObject::FromID(LONG id) { return KxFindLiveObject(id); }

CKxObject* CKxObject::FromObjectPtr(LONG_PTR value) {
  const void* pointer = reinterpret_cast<const void*>(value);
  return KxIsLiveObject(pointer) ? static_cast<CKxObject*>(const_cast<void*>(pointer)) : nullptr;
}
