#include "platform/win32/Settings.h"

#include "platform/win32/ModulePath.h"

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace quarn::settings {
namespace {

constexpr UINT kDefaultAnsiCodePage = 1252;
constexpr ULONGLONG kDefaultInflateLimitMiB = 256;
constexpr ULONGLONG kMiB = 1024 * 1024;
// The share of the machine's memory (or of the process's address-space
// limit, when that is smaller) that one open may fill by default.
constexpr ULONGLONG kOpenMemoryShare = 2;

// An unset or empty variable counts as absent.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view{} : std::string_view{value};
}

}  // namespace

std::filesystem::path TempFolder() {
  if (auto dir = Variable("QUARN_TEMP_DIR"); !dir.empty()) return std::filesystem::path(dir);
  if (auto dir = Variable("TMPDIR"); !dir.empty()) return std::filesystem::path(dir);
  return "/tmp";
}

std::filesystem::path InstallFolder() {
  if (auto dir = Variable("QUARN_INSTALL_DIR"); !dir.empty()) return std::filesystem::path(dir);
  return ModuleFilePath().parent_path();
}

std::filesystem::path RegistryFile() {
  if (auto file = Variable("QUARN_REGISTRY_FILE"); !file.empty()) return std::filesystem::path(file);
  if (auto config = Variable("XDG_CONFIG_HOME"); !config.empty()) {
    return std::filesystem::path(config) / "quarn" / "registry.ini";
  }
  std::string_view home = Variable("HOME");
  const passwd* account = home.empty() ? ::getpwuid(::getuid()) : nullptr;
  if (account != nullptr && account->pw_dir != nullptr) home = account->pw_dir;
  // Never a fixed name in a shared folder such as /tmp, where another user could
  // have made it first: without a home there is no store file.
  if (home.empty()) return {};
  return std::filesystem::path(home) / ".config" / "quarn" / "registry.ini";
}

// A positive whole number, or fallback for anything else.
template <class Number>
Number PositiveNumber(const char* name, Number fallback) {
  const std::string_view text = Variable(name);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value == 0) return fallback;
  return value;
}

UINT AnsiCodePage() { return PositiveNumber<UINT>("QUARN_ANSI_CODEPAGE", kDefaultAnsiCodePage); }

namespace {

ULONGLONG MebibytesToBytes(ULONGLONG mebibytes) {
  return mebibytes > std::numeric_limits<ULONGLONG>::max() / kMiB ? std::numeric_limits<ULONGLONG>::max()
                                                                  : mebibytes * kMiB;
}

ULONGLONG DefaultOpenMemoryLimit() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageBytes = ::sysconf(_SC_PAGESIZE);
  ULONGLONG memory = pages > 0 && pageBytes > 0 ? static_cast<ULONGLONG>(pages) * static_cast<ULONGLONG>(pageBytes)
                                                : std::numeric_limits<ULONGLONG>::max();
  rlimit addressSpace{};
  if (::getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY &&
      addressSpace.rlim_cur < memory) {
    memory = addressSpace.rlim_cur;
  }
  return memory / kOpenMemoryShare;
}

}  // namespace

ULONGLONG InflateLimitFloor() {
  return MebibytesToBytes(PositiveNumber<ULONGLONG>("QUARN_INFLATE_LIMIT", kDefaultInflateLimitMiB));
}

ULONGLONG OpenMemoryLimit() {
  const ULONGLONG mebibytes = PositiveNumber<ULONGLONG>("QUARN_OPEN_MEMORY_LIMIT", 0);
  return mebibytes == 0 ? DefaultOpenMemoryLimit() : MebibytesToBytes(mebibytes);
}

}  // namespace quarn::settings
