#pragma once

// The mark a save's package folder carries while the save runs: an empty
// file ".qnwork-<process id>" inside it. A folder whose mark names a process
// that is gone was left by a save that died, and is cleared for the next; a
// folder without a mark (an unpacked project, or anyone else's) is never
// touched.

#include <filesystem>

// Puts the running process's mark into folder; false when it cannot.
bool KxMarkWorkFolder(const std::filesystem::path& folder);
// True when folder is a folder (not a link) marked by a process that is gone
// and by no running one.
bool KxIsLeftoverWorkFolder(const std::filesystem::path& folder);
// Removes a leftover work folder with everything in it, after moving it out
// of the way in one step, so that of two processes that find it only one
// clears it. False when it could not be taken.
bool KxClearLeftoverWorkFolder(const std::filesystem::path& folder);
