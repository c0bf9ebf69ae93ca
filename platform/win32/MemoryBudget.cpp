/*
 * Counts charges against the thread's outermost budget; a nested one never registers itself.
 */
#include "platform/win32/MemoryBudget.h"

namespace {

thread_local KxMemoryBudget* t_budget = nullptr;

}  // namespace

KxMemoryBudget::KxMemoryBudget(ULONGLONG limit) noexcept : m_outer(t_budget), m_limit(limit) {
  if (!m_outer) t_budget = this;
}

KxMemoryBudget::~KxMemoryBudget() {
  if (!m_outer) t_budget = nullptr;
}

bool KxMemoryBudget::Charge(std::size_t bytes) noexcept {
  KxMemoryBudget* budget = t_budget;
  if (!budget) return true;
  // Subtracting cannot wrap, as m_charged stays within m_limit; adding bytes could.
  if (bytes > budget->m_limit - budget->m_charged) return false;
  budget->m_charged += bytes;
  return true;
}
