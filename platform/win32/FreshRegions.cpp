#include "platform/win32/FreshRegions.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {

// Two fillers, each bringing one region in at a time: on a virtual machine a
// page touched for the first time also costs its host, and one thread then
// fills about as fast as a load of small entities takes regions, so the load
// would still fault in a third of its pages itself. What waits unused when a
// load ends, at the drawing's largest, is two regions.
constexpr std::size_t kReadyRegions = 2;
constexpr int kFillers = 2;
// The fillers start with a process's third region: a drawing of a few
// megabytes never needs it, and a process with one thread counts its
// references without atomic operations.
constexpr std::size_t kRegionsBeforeFiller = 2;

// A region aligned on its size: map twice the size and trim both ends.
void* MapAligned() noexcept {
  const std::size_t span = 2 * kKxFreshRegionBytes;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kKxFreshRegionBytes - 1) & ~std::uintptr_t{kKxFreshRegionBytes - 1};
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t end = aligned + kKxFreshRegionBytes;
  if (start + span > end) munmap(reinterpret_cast<void*>(end), start + span - end);
  void* region = reinterpret_cast<void*>(aligned);
  // Only a hint: without large pages the region works as well.
  madvise(region, kKxFreshRegionBytes, MADV_HUGEPAGE);
  return region;
}

// Faults every page in, writable. Systems without the request touch each page.
void Populate(void* region) noexcept {
  if (madvise(region, kKxFreshRegionBytes, MADV_POPULATE_WRITE) == 0) return;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* bytes = static_cast<volatile unsigned char*>(region);
  for (std::size_t at = 0; at < kKxFreshRegionBytes; at += page) bytes[at] = 0;
}

class FreshRegions {
 public:
  FreshRegions() { pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); }

  void* Take() noexcept {
    {
      const std::lock_guard lock(m_mutex);
      if (++m_regionsTaken > kRegionsBeforeFiller) StartFiller();
      // A region taken is a region to fill again.
      m_wanted.notify_one();
      if (m_readyCount > 0) return m_ready[--m_readyCount];
    }
    // The fillers are behind (or could not start): this thread maps its own,
    // and its pages come in as they are touched.
    return MapAligned();
  }

  static FreshRegions& TheRegions();

 private:
  // A child has no fillers: it starts its own when it first takes a region.
  // The lock is held across the fork so that the child's copy is in a known state.
  static void BeforeFork() { TheRegions().m_mutex.lock(); }
  static void AfterForkInParent() { TheRegions().m_mutex.unlock(); }
  static void AfterForkInChild() {
    FreshRegions& regions = TheRegions();
    ::new (&regions.m_mutex) std::mutex;
    ::new (&regions.m_wanted) std::condition_variable;
    regions.m_fillerStarted = false;
    regions.m_filling = 0;
  }

  void StartFiller() noexcept {
    if (m_fillerStarted) return;
    m_fillerStarted = true;
    try {
      for (int filler = 0; filler < kFillers; ++filler) std::thread([this] { Fill(); }).detach();
    } catch (const std::system_error&) {
      // No (further) thread to be had: those running fill, and a region none
      // has ready is mapped by whoever takes it.
    }
  }

  [[noreturn]] void Fill() noexcept {
    for (;;) {
      {
        std::unique_lock lock(m_mutex);
        m_wanted.wait(lock, [this] { return m_readyCount + m_filling < kReadyRegions; });
        ++m_filling;
      }
      void* region = MapAligned();
      if (!region) {
        // Out of memory for now: try again when a region is next taken.
        std::unique_lock lock(m_mutex);
        --m_filling;
        m_wanted.wait(lock);
        continue;
      }
      Populate(region);
      const std::lock_guard lock(m_mutex);
      --m_filling;
      m_ready[m_readyCount++] = region;
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wanted;
  void* m_ready[kReadyRegions] = {};
  std::size_t m_readyCount = 0;
  // Regions a filler is bringing in.
  std::size_t m_filling = 0;
  std::size_t m_regionsTaken = 0;
  bool m_fillerStarted = false;
};

FreshRegions& FreshRegions::TheRegions() {
  // Never destroyed: its threads wait on it until the process ends.
  static FreshRegions& regions = *new FreshRegions;
  return regions;
}

}  // namespace

void* KxTakeFreshRegion() noexcept { return FreshRegions::TheRegions().Take(); }

void KxGiveBackRegion(void* region) noexcept {
  if (region) munmap(region, kKxFreshRegionBytes);
}
