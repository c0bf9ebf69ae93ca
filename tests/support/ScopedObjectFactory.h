#pragma once

// A test's own factory for a type code for one scope; the code's factory from
// before comes back afterwards, so later suites of the same program read the
// real records again.

#include "core/object/ObjectFactory.h"

namespace quarn::test {

class ScopedObjectFactory {
 public:
  ScopedObjectFactory(DWORD code, KxObjectFactory factory) : m_code(code), m_before(KxFindObjectFactory(code)) {
    KxRegisterObjectFactory(code, factory);
  }
  ~ScopedObjectFactory() { KxRegisterObjectFactory(m_code, m_before); }
  ScopedObjectFactory(const ScopedObjectFactory&) = delete;
  ScopedObjectFactory& operator=(const ScopedObjectFactory&) = delete;

 private:
  DWORD m_code;
  KxObjectFactory m_before;
};

}  // namespace quarn::test
