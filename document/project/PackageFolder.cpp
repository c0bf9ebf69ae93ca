/*
 * Decides which names may still be written into the package folder and which drawings were already
 * visited. TargetOf is the gate: WriteEntry passes through it, replaces the file and only then
 * lists the name. The list belongs to the caller and is shared by reference, so names already in
 * it count as taken.
 */
#include "document/project/PackageFolder.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "core/util/PathNames.h"
#include "document/persist/FileReplacement.h"
#include "platform/mfc/Exception.h"

namespace {

std::filesystem::path PathOf(const CString& text) { return std::filesystem::u8path(text.ToUtf8()); }

bool IsBareName(const CString& entry) {
  const std::u16string_view name = entry.View();
  if (name.empty() || name == u"." || name == u"..") return false;
  return name.find_first_of(u"/\\:") == std::u16string_view::npos;
}

}  // namespace

CString KxBareFileName(const CString& path) {
  CString name = path;
  KxGetFileTitle(name, FALSE);
  return name;
}

// Case is ignored: once "Plan.dwg" is listed, "PLAN.DWG" is taken too.
bool KxPackageFolder::IsListed(const CString& entry) const {
  for (INT_PTR i = 0; i < m_files.GetSize(); ++i) {
    if (m_files[i].CompareNoCase(entry.GetString()) == 0) return true;
  }
  return false;
}

CString KxPackageFolder::TargetOf(const CString& entry) const {
  if (!IsBareName(entry) || IsListed(entry)) return {};
  const CString target = m_folder + u"/" + entry;
  std::error_code error;
  // A name that doesn't exist yet is no link and passes, as does an existing plain file, which is
  // then replaced.
  if (std::filesystem::is_symlink(PathOf(target), error)) return {};
  return target;
}

bool KxPackageFolder::WriteEntry(const CString& entry, std::span<const BYTE> bytes) {
  const CString target = TargetOf(entry);
  if (target.IsEmpty() || bytes.empty() || bytes.size() > UINT_MAX) return false;
  // As a save replaces its target: a pipe or device under the name is never
  // opened, a read-only file stays, and a failed write leaves what was there.
  try {
    kxfile::FileReplacement replacement(target);
    replacement.GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
    replacement.Commit();
  } catch (const CException&) {
    return false;
  }
  // Listed only after the commit, so a failed write leaves the name free for another try.
  AddEntry(entry);
  return true;
}

// Asking also records the path, so a second call for it gives false. Dots and links are resolved
// first: "/p/a/../b.dwg" and "/p/b.dwg" count as one drawing when a is an ordinary folder. If
// resolving fails, the path is compared as given.
bool KxPackageFolder::FirstVisit(const CString& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(PathOf(path), error);
  if (error) canonical = PathOf(path);
  return m_visited.insert(canonical.string()).second;
}
