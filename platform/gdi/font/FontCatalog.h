#pragma once

// The installed fonts, from fontconfig: which file a face name, weight and
// slant open, and the TrueType families there are. Faces the drawings name
// that this system does not carry are answered by metric-compatible free
// faces, through one table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KxFontFile {
  std::string path;
  int index = 0;  // the face's index inside a collection file
};

// Face names compare without regard to ASCII case, as the platform's do.
bool KxSameFaceName(std::u16string_view a, std::u16string_view b);

// The free face a name stands for ("Arial" is "Liberation Sans"), or the
// name itself.
std::u16string KxSubstituteFace(std::u16string_view face);

// The file of the face closest to the request; an unknown or empty name
// falls back to the default face. nullopt only when no font is installed.
std::optional<KxFontFile> KxFindFontFile(std::u16string_view face, int weight, bool italic);

struct KxInstalledFamily {
  std::u16string face;      // the family name, as fonts are asked for
  std::u16string fullName;  // the regular style's full name
  int charSet = 0;
  std::string regularFile;  // the upright normal-weight face's file
};

// Every TrueType family once, sorted by face name, with the substitutes of
// the table listed under the names they stand in for.
std::vector<KxInstalledFamily> KxInstalledFamilies();

struct KxInstalledFace {
  std::u16string fullName;  // "Liberation Sans Bold"
  std::string file;
};

// Every TrueType face (each style of each family), with the table's names.
std::vector<KxInstalledFace> KxInstalledFaces();
