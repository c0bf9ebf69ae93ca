#include "core/figure/Figure.h"

#include "core/object/ObList.h"

IMPLEMENT_DYNCREATE(CKxFigure, CKxPrimary)

CKxFigure::CKxFigure() = default;

CKxFigure::CKxFigure(DWORD typeCode, const CString& typeName) {
  SetTypeCode(typeCode);
  SetTypeName(typeName);
}

void CKxFigure::OnJoinOwningList(CKxObList* list) { SetOwnerList(list); }

void CKxFigure::OnLeaveOwningList() {
  SetOwnerList(nullptr);
  SetDeleted(FALSE);
}

void CKxFigure::SetDocument(CQUARNDataBase* document) { AttachDocument(document); }

BOOL CKxFigure::GetExtents(C_extents& box, BOOL /*filter*/) {
  box = C_extents{};
  return FALSE;
}

bool CKxFigure::IsVisible() const { return !IsDeleted(); }

CKxObList* CKxFigure::GetEntityList() const { return nullptr; }
