#pragma once

// The common part of the plain value objects: an automation object with its
// own reference count (KxCountedObject), and the register of live objects
// through which a member recognises an argument as one of this module's
// objects before it reads its fields.

#include <unordered_set>

#include "core/automation/CountedObject.h"
#include "platform/com/InterfaceLookup.h"
#include "typelib/runtime/MemberCall.h"

template <class Derived, class Interface>
class KxValueObject : public KxCountedObject<Interface> {
 public:
  // The object of this module behind an interface pointer a client handed
  // in: the pointer is asked for the interface, and the answer counts only
  // when it is a live object of this class. Null for null, for a foreign
  // implementation and for an object of another class. No reference is kept.
  static Derived* FromUnknown(IUnknown* candidate) {
    return KxFindByInterface<Interface>(candidate, KxInterfaceTraits<Interface>::kDescribed, [](Interface* asked) {
      return Live().count(asked) != 0 ? static_cast<Derived*>(asked) : nullptr;
    });
  }

  // Live objects of this class, wrapped ones included.
  static std::size_t LiveCount() { return Live().size(); }

 protected:
  KxValueObject() { Live().insert(static_cast<Interface*>(this)); }
  ~KxValueObject() override { Live().erase(static_cast<Interface*>(this)); }

 private:
  static std::unordered_set<const Interface*>& Live() {
    static std::unordered_set<const Interface*> live;
    return live;
  }
};
