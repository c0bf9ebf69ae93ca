/*
 * Keeps a single counted type information reference for the whole module and lends it out without
 * adding to its count.
 */
#include "core/color/ColorTypeInfo.h"

#include <utility>

namespace {

class TypeInfoSlot {
 public:
  TypeInfoSlot() = default;
  TypeInfoSlot(const TypeInfoSlot&) = delete;
  TypeInfoSlot& operator=(const TypeInfoSlot&) = delete;
  ~TypeInfoSlot() { Set(nullptr); }

  ITypeInfo* Get() const { return m_typeInfo; }
  void Set(ITypeInfo* typeInfo) {
    // The new reference is taken before the old one goes, so storing the pointer already held
    // cannot free it.
    if (typeInfo) typeInfo->AddRef();
    if (ITypeInfo* old = std::exchange(m_typeInfo, typeInfo)) old->Release();
  }

 private:
  ITypeInfo* m_typeInfo = nullptr;
};

TypeInfoSlot& Slot() {
  static TypeInfoSlot slot;
  return slot;
}

}  // namespace

ITypeInfo* KxGetColorTypeInfo() { return Slot().Get(); }

void KxSetColorTypeInfo(ITypeInfo* typeInfo) { Slot().Set(typeInfo); }
