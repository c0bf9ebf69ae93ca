#pragma once

// Where the module that holds this code lives: the shared library when the
// component is loaded as one, otherwise the program itself.

#include "platform/win32/Types.h"

#include <filesystem>
#include <string>

namespace quarn::settings {

// The full path of the loaded library or program; empty when it cannot be found.
std::filesystem::path ModuleFilePath();

}  // namespace quarn::settings

// The install folder, without a trailing separator (file names are appended with
// one): QUARN_INSTALL_DIR when set, else the folder of the module. Empty when
// neither is known.
std::u16string GetInstallFolderW();

// Copies the module's full file name (UTF-16, terminated) into buffer and returns
// its length without the terminator; a buffer too small gets the truncated name,
// returns size and sets ERROR_INSUFFICIENT_BUFFER. Returns 0 on failure.
DWORD GetModuleFileNameW(void* module, char16_t* buffer, DWORD size);
