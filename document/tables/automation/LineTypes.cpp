#include "document/tables/automation/LineTypes.h"

#include <string_view>

#include "document/tables/automation/LineType.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/OleLock.h"

namespace {

CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

}  // namespace

CkxLineTypes::CkxLineTypes(KxLineTypeTable* table) : m_table(table) { AfxOleLockApp(); }

CkxLineTypes::~CkxLineTypes() { AfxOleUnlockApp(); }

kxLineType* CkxLineTypes::NewItem(int index) {
  if (m_table == nullptr || index < 0 || index >= m_table->GetCount()) return nullptr;
  return new CkxLineType(this, index);
}

HRESULT CkxLineTypes::get_Item(LONG index, kxLineType** item) {
  if (item == nullptr) return E_POINTER;
  *item = nullptr;
  return KxGuardedMember([&] {
    *item = NewItem(static_cast<int>(index));
    return S_OK;
  });
}

HRESULT CkxLineTypes::get_Count(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = m_table != nullptr ? m_table->GetCount() : 0;
  return S_OK;
}

HRESULT CkxLineTypes::Add(BSTR lineTypeName, kxLineType** lineType) {
  if (lineType == nullptr) return E_POINTER;
  *lineType = nullptr;
  if (m_table == nullptr) return S_OK;
  return KxGuardedMember([&] {
    *lineType = NewItem(m_table->Add(FromBstr(lineTypeName)));
    return S_OK;
  });
}

HRESULT CkxLineTypes::FindName(BSTR lineTypeName, kxLineType** lineType) {
  if (lineType == nullptr) return E_POINTER;
  *lineType = nullptr;
  if (m_table == nullptr) return S_OK;
  return KxGuardedMember([&] {
    *lineType = NewItem(m_table->FindName(FromBstr(lineTypeName)));
    return S_OK;
  });
}
