#pragma once

// The mark a project's work folder carries while a process uses it (a
// save's package folder while the save runs, a read's extraction folder
// until the drawing lets its files go): an empty file ".qnwork-<process
// id>" inside it. A folder whose mark names a process that is gone was left
// by a read or save that died, and is cleared for the next; a folder
// without a mark (anyone else's) is never touched.

#include <filesystem>

// Puts the running process's mark into folder; false when it cannot.
bool KxMarkWorkFolder(const std::filesystem::path& folder);
// Takes the running process's mark out of folder, so that the folder can go
// (or stays as its new owner's, unmarked).
void KxUnmarkWorkFolder(const std::filesystem::path& folder) noexcept;
// True when folder is a folder (not a link) marked by a process that is gone
// and by no running one.
bool KxIsLeftoverWorkFolder(const std::filesystem::path& folder);
// Removes a leftover work folder with everything in it, after moving it out
// of the way in one step, so that of two processes that find it only one
// clears it. False when it could not be taken.
bool KxClearLeftoverWorkFolder(const std::filesystem::path& folder);
