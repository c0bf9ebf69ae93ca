#pragma once

// The operating-system form of a path text from a drawing or a caller: UTF-8,
// with the Windows separator '\' turned into '/'. Nothing else is interpreted:
// no wildcards, no variables, no shell.

#include <filesystem>
#include <optional>

#include "platform/mfc/String.h"

// Empty when the text cannot name a file (it holds a NUL character).
std::optional<std::filesystem::path> KxToNativePath(const CString& path);
