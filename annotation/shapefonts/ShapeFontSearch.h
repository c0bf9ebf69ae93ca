#pragma once

// The shape fonts and big fonts of a folder, sorted by the signature on each
// file's first line.

#include <filesystem>
#include <string>
#include <vector>

// Adds "title.shx" of each ".shx" file in the folder to shapeFonts (plain
// shapes or unifont) or bigFonts, when the list does not hold it yet. Files
// are taken in name order; a folder that cannot be read adds nothing.
void KxFindShapeFontFile(const std::filesystem::path& folder, std::vector<std::wstring>& shapeFonts,
                         std::vector<std::wstring>& bigFonts);
