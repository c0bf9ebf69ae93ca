#pragma once

// The root of the class tree: run-time class information, the kind test and
// creation of objects by class (the native readers make objects from the type
// codes they read).
//
// A class declares DECLARE_DYNAMIC (or DECLARE_DYNCREATE when it can be made
// from its class information) in its body and IMPLEMENT_DYNAMIC /
// IMPLEMENT_DYNCREATE (class, base) in one .cpp. Each implemented class is
// registered at start-up so that CRuntimeClass::FromName finds it; the .cpp
// must be linked in (the component's shared library takes whole archives).

#include "platform/win32/Types.h"

class CArchive;
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF: not a serial class
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* m_pBaseClass;
  CRuntimeClass* m_pNextClass;  // registry chain, set at registration

  // A new object of the class, owned by the caller; null when the class cannot
  // be created this way. A failed allocation raises CMemoryException.
  CObject* CreateObject() const;
  // Inline, as the kind test is asked of every object a list takes.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const {
    if (!base) return FALSE;
    for (const CRuntimeClass* current = this; current; current = current->m_pBaseClass) {
      if (current == base) return TRUE;
    }
    return FALSE;
  }

  // A registered class by its exact name; null when unknown.
  static CRuntimeClass* FromName(const char* className);
  static CRuntimeClass* FromName(const char16_t* className);
  static CObject* CreateObject(const char* className);
};

// Links a class into the registry; IMPLEMENT_* define one per class.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

class CObject {
 public:
  virtual ~CObject() = default;

  static CRuntimeClass classCObject;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* classInfo) const { return GetRuntimeClass()->IsDerivedFrom(classInfo); }

  // Reads or writes the object through the archive; the root stores nothing.
  virtual void Serialize(CArchive& archive);

 protected:
  CObject() = default;
  // Copying is for derived value classes (arrays); never through the root.
  CObject(const CObject&) = default;
  CObject(CObject&&) = default;
  CObject& operator=(const CObject&) = default;
  CObject& operator=(CObject&&) = default;
};

// GetThisClass gives the class information where the class is a template
// argument, which RUNTIME_CLASS cannot name.
#define DECLARE_DYNAMIC(class_name)                                   \
 public:                                                              \
  using RuntimeClassOwner = class_name;                               \
  static CRuntimeClass class##class_name;                             \
  static CRuntimeClass* GetThisClass() { return &class##class_name; } \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define QUARN_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create_function)                                \
  CRuntimeClass class_name::class##class_name = {#class_name,     static_cast<int>(sizeof(class_name)), 0xFFFF,   \
                                                 create_function, RUNTIME_CLASS(base_class_name),       nullptr}; \
  static const AFX_CLASSINIT quarn_classinit_##class_name(RUNTIME_CLASS(class_name));                             \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  QUARN_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  QUARN_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)
