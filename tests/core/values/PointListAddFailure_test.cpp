#include <gtest/gtest.h>

#include <cstdlib>

#include "core/values/PointListValue.h"
#include "tests/core/values/ValueTestSupport.h"
#include "tests/support/ReplacedNew.h"

// Fails the n-th allocation after arming.
namespace {
int g_allocationsBeforeFailure = -1;  // below 0: never fail
}  // namespace

void* QuarnTestAllocation(std::size_t size) noexcept {
  if (g_allocationsBeforeFailure == 0) {
    g_allocationsBeforeFailure = -1;
    return nullptr;
  }
  if (g_allocationsBeforeFailure > 0) --g_allocationsBeforeFailure;
  return std::malloc(size != 0 ? size : 1);
}

namespace {

// Whichever allocation of Add fails, a caller is handed a point only when the
// list holds it, and a failure leaves the list as it was.
TEST(Ckxxyzlist, AddThatRunsOutOfMemoryHandsOutNoPoint) {
  int failures = 0;
  for (int failing = 0; failing < 8; ++failing) {
    Owned list(Ckxxyzlist::Create());
    kxxyz* point = reinterpret_cast<kxxyz*>(1);
    g_allocationsBeforeFailure = failing;
    const HRESULT result = list->Add(1, 2, 3, &point);
    g_allocationsBeforeFailure = -1;
    LONG count = -1;
    list->get_Count(&count);
    if (FAILED(result)) {
      ++failures;
      EXPECT_EQ(result, E_OUTOFMEMORY) << "allocation " << failing;
      EXPECT_EQ(point, nullptr) << "allocation " << failing;
      EXPECT_EQ(count, 0) << "allocation " << failing;
    } else {
      ASSERT_NE(point, nullptr) << "allocation " << failing;
      EXPECT_EQ(count, 1) << "allocation " << failing;
      EXPECT_EQ(point->Release(), 1u) << "the list keeps its own reference";
    }
  }
  EXPECT_GE(failures, 2) << "both the point and the list's growth were made to fail";
}

}  // namespace
