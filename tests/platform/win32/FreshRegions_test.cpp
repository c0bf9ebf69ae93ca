#include "platform/win32/FreshRegions.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

std::uintptr_t Address(const void* region) { return reinterpret_cast<std::uintptr_t>(region); }

bool AllPagesResident(void* region) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> resident(kKxFreshRegionBytes / page);
  if (mincore(region, kKxFreshRegionBytes, resident.data()) != 0) return false;
  return std::all_of(resident.begin(), resident.end(), [](unsigned char flags) { return (flags & 1) != 0; });
}

// More regions in a row than are kept waiting: those beyond are mapped by
// the taker. Every one is aligned, whole and apart from the others.
TEST(FreshRegions, RegionsAreAlignedWritableAndApart) {
  constexpr int kCount = 12;
  std::vector<void*> regions;
  for (int i = 0; i < kCount; ++i) {
    void* region = KxTakeFreshRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(Address(region) % kKxFreshRegionBytes, 0u);
    std::memset(region, i + 1, kKxFreshRegionBytes);
    regions.push_back(region);
  }
  for (int i = 0; i < kCount; ++i) {
    const auto* bytes = static_cast<const unsigned char*>(regions[static_cast<std::size_t>(i)]);
    EXPECT_EQ(bytes[0], i + 1);
    EXPECT_EQ(bytes[kKxFreshRegionBytes - 1], i + 1);
  }
  for (void* region : regions) KxGiveBackRegion(region);
  KxGiveBackRegion(nullptr);
}

// Once the background thread has caught up, a region comes with every page
// already in place.
bool ARegionComesFaultedIn() {
  KxGiveBackRegion(KxTakeFreshRegion());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool resident = false;
  while (!resident && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    void* region = KxTakeFreshRegion();
    if (!region) return false;
    resident = AllPagesResident(region);
    KxGiveBackRegion(region);
  }
  return resident;
}

TEST(FreshRegions, AWaitingRegionComesFaultedIn) { EXPECT_TRUE(ARegionComesFaultedIn()); }

// A child of a process whose filler runs has a filler of its own.
TEST(FreshRegions, AForkedChildHasItsOwnFiller) {
  KxGiveBackRegion(KxTakeFreshRegion());
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(30);  // a child stuck on the parent's lock ends instead of hanging
    // The regions that were waiting at the fork are gone first.
    std::vector<void*> held;
    for (int i = 0; i < 8; ++i) held.push_back(KxTakeFreshRegion());
    const bool resident = ARegionComesFaultedIn();
    for (void* region : held) KxGiveBackRegion(region);
    ::_exit(resident ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
