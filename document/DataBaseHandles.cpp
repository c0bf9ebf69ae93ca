// Handles and the lookups by handle and by run-time id.

#include "core/figure/Figure.h"
#include "core/object/Primary.h"
#include "core/util/HandleBytes.h"
#include "document/DataBase.h"
#include "platform/com/HResult.h"

namespace {

using Visit = std::function<bool(CKxPrimary&)>;

// Visits the live primary objects of list until visit says stop; the object
// it stopped at, or null.
CKxPrimary* VisitList(const CKxObList& list, const Visit& visit) {
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    CKxObject* member = list.GetNext(pos);
    if (member && member->IsKindOf(RUNTIME_CLASS(CKxPrimary)) && visit(*static_cast<CKxPrimary*>(member))) {
      return static_cast<CKxPrimary*>(member);
    }
  }
  return nullptr;
}

// Each live member of owners, then the live entities it holds.
CKxPrimary* VisitOwners(const CKxObList& owners, const Visit& visit) {
  for (POSITION pos = owners.GetHeadPosition(); pos;) {
    CKxObject* member = owners.GetNext(pos);
    if (!member || !member->IsKindOf(RUNTIME_CLASS(CKxFigure))) continue;
    auto* owner = static_cast<CKxFigure*>(member);
    if (visit(*owner)) return owner;
    if (const CKxObList* entities = owner->GetEntityList()) {
      if (CKxPrimary* found = VisitList(*entities, visit)) return found;
    }
  }
  return nullptr;
}

}  // namespace

CKxPrimary* CQUARNDataBase::VisitObjects(const Visit& visit) const {
  if (IsReleased()) return nullptr;
  CKxPrimary* found = VisitList(GetModelEntities(), visit);
  if (!found) found = VisitList(*m_layers, visit);
  if (!found) found = VisitList(*m_textStyles, visit);
  if (!found) found = VisitList(*m_dimStyles, visit);
  if (!found) found = VisitOwners(*m_layouts, visit);
  if (!found) found = VisitOwners(*m_blocks, visit);
  return found;
}

LPDISPATCH CQUARNDataBase::FindObjectByHandle(const CString& handle, const CKxObject* skip) const {
  CKxPrimary* found = VisitObjects(
      [&](CKxPrimary& object) { return &object != skip && object.GetHandle().CompareNoCase(handle) == 0; });
  return found ? found->GetIDispatch(FALSE) : nullptr;
}

void CQUARNDataBase::InitMaxHandle() {
  // Unlike CorrectMaxHandle, the walk compares the 8 bytes as an unsigned
  // number, so a handle with its top bit set is the largest, not a negative.
  ULONGLONG largest = m_handles.GetValue();
  VisitObjects([&](CKxPrimary& object) {
    const ULONGLONG value = KxHandleValue(object.GetHandle());
    if (value > largest) largest = value;
    return false;
  });
  m_handles.SetValue(largest);
}

CString CQUARNDataBase::MakeNewHandleName(const CString& prefix) { return prefix + NewHandle(1); }

CKxPrimary* CQUARNDataBase::FindPrimaryByID(LONG id) {
  CKxObject* object = CKxObject::FromID(id);
  return object && object->IsKindOf(RUNTIME_CLASS(CKxPrimary)) ? static_cast<CKxPrimary*>(object) : nullptr;
}

HRESULT CQUARNDataBase::CreateNewHandle(BSTR* out) {
  if (!out) return E_POINTER;
  *out = NewHandle(1).AllocSysString();
  return S_OK;
}

HRESULT CQUARNDataBase::InitMaxHandleMember() {
  InitMaxHandle();
  return S_OK;
}

HRESULT CQUARNDataBase::GetFromHandle(BSTR handle, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const CString text = handle ? CString(handle, static_cast<int>(SysStringLen(handle))) : CString();
  if (LPDISPATCH found = FindObjectByHandle(text, nullptr)) {
    found->AddRef();
    *out = found;
  }
  return S_OK;
}

HRESULT CQUARNDataBase::GetFromID(LONG id, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (CKxPrimary* found = FindPrimaryByID(id)) *out = found->GetIDispatch(TRUE);
  return S_OK;
}
