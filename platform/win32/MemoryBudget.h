#pragma once

// A bound on the memory that one piece of work (an open) may make: a small
// file can describe millions of objects, and the bound stops it before the
// machine runs out. The stores that make the bulk of a drawing (object
// storage chunks, list node blocks) charge what they take before they take
// it; a charge that would pass the bound is refused, and the store then
// fails as it does when the memory cannot be had.

#include <cstddef>

#include "platform/win32/Types.h"

class KxMemoryBudget {
 public:
  // Makes limit bytes this thread's budget for the budget's lifetime. Inside
  // another budget the outer one keeps counting: a nested piece of work (the
  // drawing inside a project) shares the bound of the whole.
  explicit KxMemoryBudget(ULONGLONG limit) noexcept;
  ~KxMemoryBudget();
  KxMemoryBudget(const KxMemoryBudget&) = delete;
  KxMemoryBudget& operator=(const KxMemoryBudget&) = delete;

  // Takes bytes from this thread's budget; false, with nothing taken, when
  // that would pass it. True when no budget is in force.
  [[nodiscard]] static bool Charge(std::size_t bytes) noexcept;

 private:
  KxMemoryBudget* m_outer;
  ULONGLONG m_limit;
  ULONGLONG m_charged = 0;
};
