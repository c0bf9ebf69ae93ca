#include "document/tables/automation/HatchPatterns.h"

#include <string_view>

#include "document/tables/automation/HatchPattern.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/OleLock.h"

namespace {

CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

}  // namespace

CkxHatchPatterns::CkxHatchPatterns(KxHatchPatternTable* table) : m_table(table) { AfxOleLockApp(); }

CkxHatchPatterns::~CkxHatchPatterns() { AfxOleUnlockApp(); }

kxHatchPattern* CkxHatchPatterns::NewItem(int index) {
  if (m_table == nullptr || index < 0 || index >= m_table->GetCount()) return nullptr;
  return new CkxHatchPattern(this, index);
}

HRESULT CkxHatchPatterns::get_Item(LONG index, kxHatchPattern** item) {
  if (item == nullptr) return E_POINTER;
  *item = nullptr;
  return KxGuardedMember([&] {
    *item = NewItem(static_cast<int>(index));
    return S_OK;
  });
}

HRESULT CkxHatchPatterns::get_Count(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = m_table != nullptr ? m_table->GetCount() : 0;
  return S_OK;
}

HRESULT CkxHatchPatterns::Add(BSTR patternName, kxHatchPattern** pattern) {
  if (pattern == nullptr) return E_POINTER;
  *pattern = nullptr;
  if (m_table == nullptr) return S_OK;
  return KxGuardedMember([&] {
    *pattern = NewItem(m_table->Add(FromBstr(patternName)));
    return S_OK;
  });
}

HRESULT CkxHatchPatterns::FindName(BSTR patternName, kxHatchPattern** pattern) {
  if (pattern == nullptr) return E_POINTER;
  *pattern = nullptr;
  if (m_table == nullptr) return S_OK;
  return KxGuardedMember([&] {
    *pattern = NewItem(m_table->FindName(FromBstr(patternName)));
    return S_OK;
  });
}
