#include "platform/mfc/Object.h"

#include <cstring>
#include <mutex>
#include <new>

#include "platform/mfc/Exception.h"
#include "platform/win32/Utf.h"

namespace {

// Classes register from static initialisers of every module, and modules
// loaded later may register while another thread looks a class up.
struct ClassRegistry {
  std::mutex mutex;
  CRuntimeClass* head = nullptr;
};

ClassRegistry& Registry() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static ClassRegistry& registry = *new ClassRegistry;
  return registry;
}

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT quarn_classinit_CObject(RUNTIME_CLASS(CObject));

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) {
  ClassRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  for (const CRuntimeClass* known = registry.head; known; known = known->m_pNextClass) {
    if (known == newClass) return;
  }
  newClass->m_pNextClass = registry.head;
  registry.head = newClass;
}

CObject* CRuntimeClass::CreateObject() const {
  if (!m_pfnCreateObject) return nullptr;
  try {
    return m_pfnCreateObject();
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  ClassRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  for (CRuntimeClass* known = registry.head; known; known = known->m_pNextClass) {
    if (std::strcmp(known->m_lpszClassName, className) == 0) return known;
  }
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(const char16_t* className) {
  if (!className) return nullptr;
  return FromName(quarn::utf::ToUtf8(className).c_str());
}

CObject* CRuntimeClass::CreateObject(const char* className) {
  const CRuntimeClass* found = FromName(className);
  return found ? found->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive& /*archive*/) {}
