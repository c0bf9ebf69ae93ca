#include "core/storage/ChunkFrames.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/storage/ObjectStorage.h"
#include "platform/win32/FlatHashMap.h"
#include "platform/win32/FreshRegions.h"

namespace {

constexpr std::size_t kFramesPerRegion = kKxRegionBytes / KxObjectStorage::kChunkBytes;
static_assert(kFramesPerRegion == 32, "a region's frames are the bits of one mask");
constexpr std::uint32_t kAllFrames = ~std::uint32_t{0};

std::byte* RegionOf(const void* frame) {
  return reinterpret_cast<std::byte*>(reinterpret_cast<std::uintptr_t>(frame) & ~std::uintptr_t{kKxRegionBytes - 1});
}

class Frames {
 public:
  void* Take() noexcept {
    const std::lock_guard lock(m_mutex);
    try {
      if (m_open.empty() && !MapRegion()) return nullptr;
    } catch (...) {
      return nullptr;
    }
    std::byte* region = m_open.back();
    std::uint32_t& used = *m_used.Find(region);
    const int index = std::countr_one(used);
    used |= std::uint32_t{1} << index;
    if (used == kAllFrames) m_open.pop_back();
    if (region == m_spare) m_spare = nullptr;
    return region + static_cast<std::size_t>(index) * KxObjectStorage::kChunkBytes;
  }

  void Give(void* frame) noexcept {
    const std::lock_guard lock(m_mutex);
    std::byte* region = RegionOf(frame);
    std::uint32_t& used = *m_used.Find(region);
    const bool wasFull = used == kAllFrames;
    const auto index = static_cast<std::size_t>(static_cast<std::byte*>(frame) - region) / KxObjectStorage::kChunkBytes;
    used &= ~(std::uint32_t{1} << index);
    if (wasFull) m_open.push_back(region);
    if (used != 0) return;
    if (!m_spare) {
      m_spare = region;
      return;
    }
    m_open.erase(std::find(m_open.begin(), m_open.end(), region));
    m_used.Erase(region);
    KxGiveBackRegion(region);
  }

 private:
  bool MapRegion() {
    void* region = KxTakeFreshRegion();
    if (!region) return false;
    try {
      // Room for every region, so that Give never needs to grow the list.
      m_open.reserve(m_used.Size() + 1);
      m_used.Insert(static_cast<std::byte*>(region), 0);
    } catch (...) {
      KxGiveBackRegion(region);
      throw;
    }
    m_open.push_back(static_cast<std::byte*>(region));
    return true;
  }

  std::mutex m_mutex;
  // Each region's frames in use, one bit per frame.
  quarn::FlatHashMap<std::byte*, std::uint32_t> m_used;
  // The regions with a free frame.
  std::vector<std::byte*> m_open;
  // An empty region kept, so that a drawing made and dropped over and over
  // does not map and unmap a region each time.
  std::byte* m_spare = nullptr;
};

Frames& TheFrames() {
  // Never destroyed: objects that live in statics of their own may still
  // give their blocks back while the program exits.
  static Frames& frames = *new Frames;
  return frames;
}

}  // namespace

void* KxTakeChunkFrame() noexcept { return TheFrames().Take(); }

void KxGiveChunkFrame(void* frame) noexcept { TheFrames().Give(frame); }
