#pragma once

// The document's native version, given back however the scope that writes
// at another version ends.

#include "document/DataBase.h"

class KxNativeVersionKept {
 public:
  explicit KxNativeVersionKept(CQUARNDataBase& document)
      : m_document(document), m_major(document.GetMajorVersion()), m_minor(document.GetMinorVersion()) {}
  ~KxNativeVersionKept() { m_document.SetNativeVersion(m_major, m_minor); }
  KxNativeVersionKept(const KxNativeVersionKept&) = delete;
  KxNativeVersionKept& operator=(const KxNativeVersionKept&) = delete;

 private:
  CQUARNDataBase& m_document;
  LONG m_major;
  LONG m_minor;
};
