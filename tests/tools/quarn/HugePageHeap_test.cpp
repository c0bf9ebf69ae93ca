#include "tools/quarn/HugePageHeap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TunablesCase {
  const char* name;
  const char* current;
  const char* hugePageSetting;
  std::optional<std::string> wanted;
};

const TunablesCase kTunablesCases[] = {
    {"unset, pages on request", nullptr, "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
    {"unset, pages always", nullptr, "[always] madvise never\n", "glibc.malloc.hugetlb=1"},
    {"empty value", "", "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
    {"other tunables kept", "glibc.malloc.check=3", "always [madvise] never\n",
     "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
    // A second start, or a user who chose otherwise: left as it is.
    {"already on", "glibc.malloc.hugetlb=1", "always [madvise] never\n", std::nullopt},
    {"user turned it off", "glibc.malloc.check=3:glibc.malloc.hugetlb=0", "always [madvise] never\n", std::nullopt},
    // No huge pages to be had: no second start for nothing.
    {"system never", nullptr, "always madvise [never]\n", std::nullopt},
    {"setting unreadable", nullptr, "", std::nullopt},
};

TEST(HugePageHeap, TunablesAddTheHeapSettingOnlyWhereItHelps) {
  for (const TunablesCase& c : kTunablesCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KxHugePageTunables(c.current, c.hugePageSetting), c.wanted);
  }
}

}  // namespace
