// Handles and the lookups by handle and by run-time id.

#include <algorithm>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/Primary.h"
#include "core/util/HandleBytes.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "platform/com/HResult.h"

namespace {

void RaiseToHandles(const CKxObList& list, ULONGLONG& largest) {
  for (const CKxPrimary& object : KxAllMembers<CKxPrimary>(list)) {
    largest = std::max(largest, KxHandleValue(object.GetHandle()));
  }
}

// The largest handle any object holds, erased ones included: an erased
// object lives on in its list and comes back with its handle when a client
// sets Deleted false.
ULONGLONG LargestHandleHeld(const CQUARNDataBase& document) {
  ULONGLONG largest = 0;
  if (KxDrawingTables::Of(document).IsReleased()) return largest;
  largest = KxHandleValue(KxDrawingTables::Of(document).GetModelLayout().GetHandle());
  KxDrawingTables::Of(document).VisitEveryList([&](const CKxObList& list) { RaiseToHandles(list, largest); });
  return largest;
}

}  // namespace

LPDISPATCH CQUARNDataBase::FindObjectByHandle(const CString& handle, const CKxObject* skip) const {
  CKxPrimary* found = m_tables.VisitPrimaries(
      [&](CKxPrimary& object) { return &object != skip && object.GetHandle().CompareNoCase(handle) == 0; });
  return found ? found->GetIDispatch(FALSE) : nullptr;
}

void CQUARNDataBase::InitMaxHandle() {
  // Unlike CorrectMaxHandle, the walk compares the 8 bytes as an unsigned
  // number, so a handle with its top bit set is the largest, not a negative.
  ULONGLONG largest = m_handles.GetValue();
  m_tables.VisitPrimaries([&](CKxPrimary& object) {
    const ULONGLONG value = KxHandleValue(object.GetHandle());
    if (value > largest) largest = value;
    return false;
  });
  m_handles.SetValue(largest);
}

CString CQUARNDataBase::GetMaxHandle() const { return KxHandleText(m_handles.GetBytes()); }

void CQUARNDataBase::SetMaxHandle(const CString& text) {
  m_handles.SetValue(std::max(KxHandleValue(text), LargestHandleHeld(*this)));
}
