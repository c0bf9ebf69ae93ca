#pragma once

// IUnknown of an interface part that belongs to a command target: the part
// shares the target's single reference count and its interface table, and
// holds nothing but the reference to it, so that it can be made whenever a
// client first asks for it.

#include "platform/com/Unknown.h"

template <class Interface, class Target>
class KxTargetUnknown : public Interface {
 public:
  using OwnerType = Target;

  explicit KxTargetUnknown(Target& target) noexcept : m_target(target) {}
  KxTargetUnknown(const KxTargetUnknown&) = delete;
  KxTargetUnknown& operator=(const KxTargetUnknown&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override { return m_target.ExternalQueryInterface(riid, object); }
  ULONG AddRef() override { return m_target.ExternalAddRef(); }
  ULONG Release() override { return m_target.ExternalRelease(); }

  Target& Owner() const noexcept { return m_target; }

 protected:
  ~KxTargetUnknown() = default;

 private:
  Target& m_target;
};
