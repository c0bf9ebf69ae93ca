#include "core/object/ObjectFactory.h"

#include <array>
#include <mutex>

namespace {

struct FactoryTable {
  std::mutex mutex;
  std::array<KxObjectFactory, kKxLastTypeCode + 1> factories{};
};

FactoryTable& Table() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static FactoryTable& table = *new FactoryTable;
  return table;
}

bool IsTypeCode(DWORD code) { return code >= kKxFirstTypeCode && code <= kKxLastTypeCode; }

}  // namespace

void KxRegisterObjectFactory(DWORD code, KxObjectFactory factory) {
  if (!IsTypeCode(code)) return;
  FactoryTable& table = Table();
  const std::lock_guard lock(table.mutex);
  table.factories[code] = factory;
}

KxObjectFactory KxFindObjectFactory(DWORD code) {
  if (!IsTypeCode(code)) return nullptr;
  FactoryTable& table = Table();
  const std::lock_guard lock(table.mutex);
  return table.factories[code];
}
