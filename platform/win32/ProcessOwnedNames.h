#pragma once

// Names of work files and folders that say which process made them,
// "<stem><process id>[-<unique>]<suffix>", so that what a process left when
// it died can be told from what a running one is still using, and cleared.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

std::string ProcessOwnedName(std::string_view stem, std::string_view unique, std::string_view suffix);

// The process id a name of that form carries; nothing for any other name.
std::optional<pid_t> OwnerOfName(std::string_view name, std::string_view stem, std::string_view suffix);

// True only when no process has the id any more (one of another user is
// still running).
bool IsProcessGone(pid_t process);

// Removes the regular files directly in folder whose names have that form
// and whose process is gone; links and folders are left, and so is what
// cannot be removed.
void RemoveLeftoverFiles(const std::filesystem::path& folder, std::string_view stem, std::string_view suffix);

}  // namespace quarn
