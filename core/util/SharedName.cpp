#include "core/util/SharedName.h"

KxSharedName::KxSharedName(const CString& text) : m_text(std::make_shared<const CString>(text)) {}

const CString& KxSharedName::Get() const {
  static const CString empty;
  return m_text ? *m_text : empty;
}

KxSharedName KxNamePool::Share(const CString& text) {
  if (const auto found = m_names.find(text.View()); found != m_names.end()) return found->second;
  KxSharedName name(text);
  m_names.emplace(name.Get().View(), name);
  return name;
}
