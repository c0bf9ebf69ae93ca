/*
 * Builds names that carry the id of the process that made them, reads the id back, and clears what
 * dead processes left. RemoveLeftoverFiles unlinks an entry only after the name, the process and
 * the file type have each been checked.
 */
#include "platform/win32/ProcessOwnedNames.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

namespace quarn {

std::string ProcessOwnedName(std::string_view stem, std::string_view unique, std::string_view suffix) {
  std::string name(stem);
  name += std::to_string(::getpid());
  if (!unique.empty()) {
    name += '-';
    name += unique;
  }
  name += suffix;
  return name;
}

std::optional<pid_t> OwnerOfName(std::string_view name, std::string_view stem, std::string_view suffix) {
  // Longer than both ends together, so stem and suffix cannot overlap and the middle is not empty.
  if (name.size() <= stem.size() + suffix.size() || !name.starts_with(stem) || !name.ends_with(suffix)) {
    return std::nullopt;
  }
  const std::string_view middle = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
  // With stem "kx" and suffix ".tmp", "kx412-a.tmp" has the middle "412-a" and the digits "412".
  const std::string_view digits = middle.substr(0, middle.find('-'));
  pid_t process = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
  // from_chars stops at the first non-digit, so "41x" is refused only by the check of end.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || process <= 0) {
    return std::nullopt;
  }
  return process;
}

// Signal 0 only tests the id.
bool IsProcessGone(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

void RemoveLeftoverFiles(const std::filesystem::path& folder, std::string_view stem, std::string_view suffix) {
  std::error_code error;
  for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
       entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    const std::optional<pid_t> owner = OwnerOfName(name, stem, suffix);
    if (!owner || !IsProcessGone(*owner)) continue;
    struct stat status {};
    if (::lstat(entries->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    // Another process may clear the same leftover first.
    ::unlink(entries->path().c_str());
  }
}

}  // namespace quarn
