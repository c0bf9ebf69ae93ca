#pragma once

// The environment settings of the module, each with its default. They are read
// on every call, so a test that points a variable at a private folder takes
// effect at once.
//
//   QUARN_TEMP_DIR        temporary folder          (TMPDIR, else /tmp)
//   QUARN_INSTALL_DIR     install folder            (folder of the loaded module)
//   QUARN_REGISTRY_FILE   the user's registry store ($XDG_CONFIG_HOME/quarn/registry.ini,
//                                                    else ~/.config/quarn/registry.ini;
//                                                    empty when the user has no home)
//   QUARN_ANSI_CODEPAGE   the system ANSI code page (1252)
//   QUARN_INFLATE_LIMIT   the least a compressed body may inflate to before
//                         it is taken for a decompression bomb, in MiB (256)
//   QUARN_OPEN_MEMORY_LIMIT  the most the objects and lists of one open may
//                         take, in MiB (half the machine's memory, or of the
//                         process's address-space limit when that is smaller)

#include "platform/win32/Types.h"

#include <filesystem>

namespace quarn::settings {

std::filesystem::path TempFolder();
std::filesystem::path InstallFolder();
std::filesystem::path RegistryFile();
UINT AnsiCodePage();
ULONGLONG InflateLimitFloor();
ULONGLONG OpenMemoryLimit();

}  // namespace quarn::settings
