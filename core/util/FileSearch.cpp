#include "core/util/FileSearch.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/util/NativePath.h"
#include "core/util/PathNames.h"
#include "core/util/ShapeFontSignature.h"
#include "core/util/StringLists.h"

namespace fs = std::filesystem;

namespace {

struct FolderAndName {
  CString folderText;  // as given, separator kept; empty for the current folder
  fs::path folder;
  CString name;
};

std::optional<FolderAndName> Split(const CString& path) {
  FolderAndName parts;
  parts.folderText = KxGetFolder(path, FALSE);
  parts.name = path.Mid(parts.folderText.GetLength());
  if (parts.name.IsEmpty() || parts.name == u"." || parts.name == u"..") return std::nullopt;
  if (parts.name.Find(char16_t{0}) >= 0) return std::nullopt;
  if (parts.folderText.IsEmpty()) {
    parts.folder = fs::path(".");
  } else {
    auto folder = KxToNativePath(parts.folderText);
    if (!folder) return std::nullopt;
    parts.folder = std::move(*folder);
  }
  return parts;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The stored names of the folder's entries, in ordinal order; empty when the
// folder cannot be read.
std::vector<CString> EntryNames(const fs::path& folder) {
  std::vector<CString> names;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return names;
  for (const fs::directory_entry& entry : entries) {
    names.push_back(CString::FromUtf8(entry.path().filename().string()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The stored name of the entry that name denotes, if any.
std::optional<CString> StoredName(const FolderAndName& parts) {
  if (Exists(parts.folder / fs::path(parts.name.ToUtf8()))) return parts.name;
  for (const CString& stored : EntryNames(parts.folder)) {
    if (stored.CompareNoCase(parts.name) == 0 && Exists(parts.folder / fs::path(stored.ToUtf8()))) {
      return stored;
    }
  }
  return std::nullopt;
}

bool EndsWithNoCase(const CString& text, const CString& suffix) {
  return text.GetLength() >= suffix.GetLength() && text.Right(suffix.GetLength()).CompareNoCase(suffix) == 0;
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void AddOnce(CStringArray& list, const CString& text) {
  if (!KxFindStringExact(list, text)) list.Add(text);
}

}  // namespace

CString KxFindFile(const CString& path) {
  const auto parts = Split(path);
  if (!parts) return CString();
  const auto stored = StoredName(*parts);
  if (!stored) return CString();
  return parts->folderText + *stored;
}

BOOL KxFileExists(const CString& path) { return KxFindFile(path).IsEmpty() ? FALSE : TRUE; }

BOOL KxPathExists(const CString& path) {
  CString trimmed = path;
  trimmed.TrimRight(u"\\/");
  if (trimmed.IsEmpty()) return path.IsEmpty() ? FALSE : TRUE;  // only separators: the root
  const CString found = KxFindFile(trimmed);
  if (found.IsEmpty()) return FALSE;
  const auto native = KxToNativePath(found);
  std::error_code error;
  return native && fs::is_directory(*native, error) ? TRUE : FALSE;
}

void KxFindShapeFontFile(const CString& pattern, CStringArray& shapeFonts, CStringArray& bigFonts) {
  const auto parts = Split(pattern);
  if (!parts) return;

  std::vector<CString> names;
  const CString suffix = parts->name.Mid(1);
  if (parts->name[0] == u'*' && suffix.FindOneOf(u"*?") < 0) {
    for (const CString& stored : EntryNames(parts->folder)) {
      if (EndsWithNoCase(stored, suffix)) names.push_back(stored);
    }
  } else if (const auto stored = StoredName(*parts)) {
    names.push_back(*stored);
  }

  for (const CString& name : names) {
    const CString file = parts->folderText + name;
    if (!IsRegularFile(parts->folder / fs::path(name.ToUtf8()))) continue;
    CString title = name;
    KxGetFileTitle(title, TRUE);
    title += u".shx";
    if (ShxIsUniFont(file) || ShxIsShapeFile(file)) {
      AddOnce(shapeFonts, title);
    } else if (ShxIsBigFont(file)) {
      AddOnce(bigFonts, title);
    }
  }
}
