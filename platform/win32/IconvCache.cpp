#include "platform/win32/IconvCache.h"

#include "platform/win32/CodePageTable.h"

#include <bit>
#include <map>
#include <utility>

namespace quarn::codepage {
namespace {

// UTF-16 in the byte order of the host, so that char16_t buffers pass as they are.
constexpr const char* kWideName = "UTF-16LE";
static_assert(std::endian::native == std::endian::little, "the wide side assumes a little-endian host");

const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);

class Cache {
 public:
  Cache() = default;
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;
  ~Cache() {
    for (const auto& [key, descriptor] : descriptors_) {
      if (descriptor != kFailed) ::iconv_close(descriptor);
    }
  }

  std::optional<IconvLease> Acquire(UINT codePage, Direction direction) {
    std::unique_lock lock(mutex_);
    const auto key = std::make_pair(codePage, direction);
    auto found = descriptors_.find(key);
    if (found == descriptors_.end()) {
      const char* name = IconvName(codePage);
      iconv_t opened = kFailed;
      if (name != nullptr) {
        opened = direction == Direction::ToUtf16 ? ::iconv_open(kWideName, name) : ::iconv_open(name, kWideName);
      }
      // A failed open is remembered too, so an unknown code page costs one attempt.
      found = descriptors_.emplace(key, opened).first;
    }
    if (found->second == kFailed) return std::nullopt;
    IconvLease lease(found->second, std::move(lock));
    lease.Reset();
    return lease;
  }

 private:
  std::mutex mutex_;
  std::map<std::pair<UINT, Direction>, iconv_t> descriptors_;
};

Cache& TheCache() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static Cache& cache = *new Cache;
  return cache;
}

}  // namespace

std::optional<IconvLease> AcquireIconv(UINT codePage, Direction direction) {
  return TheCache().Acquire(codePage, direction);
}

}  // namespace quarn::codepage
