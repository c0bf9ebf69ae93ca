#include "platform/gdi/font/FaceCache.h"

#include "platform/gdi/font/FontFace.h"

#include <compare>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

// Enough for the faces and sizes a view draws at once; an old size past it
// is opened again when it comes back.
constexpr std::size_t kMaxFaces = 64;

struct FaceKey {
  std::string path;
  int index;
  double emPixels;
  auto operator<=>(const FaceKey&) const = default;
};

// Most recently used first; the map points into the list. Held by one
// process-wide object whose destructor, at exit, closes what is left.
class FaceCache {
 public:
  std::shared_ptr<KxFontFace> Find(const FaceKey& key) {
    const std::lock_guard guard(lock_);
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    used_.splice(used_.begin(), used_, found->second);
    return found->second->second;
  }

  // The face kept for the key: the one given, or one another thread kept first.
  std::shared_ptr<KxFontFace> Keep(const FaceKey& key, std::shared_ptr<KxFontFace> face) {
    const std::lock_guard guard(lock_);
    if (const auto found = index_.find(key); found != index_.end()) return found->second->second;
    used_.emplace_front(key, std::move(face));
    index_.emplace(key, used_.begin());
    if (used_.size() > kMaxFaces) {
      index_.erase(used_.back().first);
      used_.pop_back();
    }
    return used_.front().second;
  }

 private:
  using Entry = std::pair<FaceKey, std::shared_ptr<KxFontFace>>;
  std::mutex lock_;
  std::list<Entry> used_;
  std::map<FaceKey, std::list<Entry>::iterator> index_;
};

FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<KxFontFace> KxCachedFace(const KxFontFile& file, double emPixels) {
  const FaceKey key{file.path, file.index, emPixels};
  if (auto face = Cache().Find(key)) return face;
  // Opened outside the lock, so one slow open holds no other thread up.
  std::shared_ptr<KxFontFace> face = KxFontFace::Open(file, emPixels);
  if (!face) return nullptr;
  return Cache().Keep(key, std::move(face));
}
