/*
 * Restarts the program with a glibc setting that puts the malloc heap on huge pages. The added
 * setting also stops a second restart: the new process finds it in its environment and goes on.
 */
#include "tools/quarn/HugePageHeap.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUARN_ADDRESS_SANITIZER 1
#endif

namespace {

constexpr std::string_view kHeapTunable = "glibc.malloc.hugetlb";
constexpr const char* kTunablesVariable = "GLIBC_TUNABLES";

std::string HugePageSetting() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> KxHugePageTunables(const char* current, std::string_view hugePageSetting) {
  // The bracketed word is the one in force; "[never]" gives no huge page.
  const bool available = hugePageSetting.find("[always]") != std::string_view::npos ||
                         hugePageSetting.find("[madvise]") != std::string_view::npos;
  if (!available) return std::nullopt;
  const std::string_view tunables = current ? current : "";
  // The name alone decides, so a user's "hugetlb=0" is left as it is too.
  if (tunables.find(kHeapTunable) != std::string_view::npos) return std::nullopt;
  std::string wanted(tunables);
  // Tunables are separated by colons: "glibc.malloc.check=1" becomes
  // "glibc.malloc.check=1:glibc.malloc.hugetlb=1", while an empty value gets no leading colon.
  if (!wanted.empty()) wanted += ':';
  wanted += kHeapTunable;
  wanted += "=1";
  return wanted;
}

void KxStartAgainWithHugePageHeap(char** argv) {
#if defined(QUARN_ADDRESS_SANITIZER)
  // The sanitizer's allocator stands in for glibc's and reads no tunable.
  (void)argv;
#else
  const char* current = std::getenv(kTunablesVariable);
  const std::optional<std::string> tunables = KxHugePageTunables(current, HugePageSetting());
  if (!tunables) return;
  // Copied because setenv may invalidate the pointer that getenv returned, and the old value is
  // needed again if execv fails.
  const std::optional<std::string> before = current ? std::optional<std::string>(current) : std::nullopt;
  if (setenv(kTunablesVariable, tunables->c_str(), 1) != 0) return;
  // On success execv does not return. The new process gets the same arguments and the changed
  // environment.
  execv("/proc/self/exe", argv);
  // Still here: the program goes on as it was started.
  if (before) {
    setenv(kTunablesVariable, before->c_str(), 1);
  } else {
    unsetenv(kTunablesVariable);
  }
#endif
}
