#include "document/project/PackageFolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/util/PathNames.h"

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
  if (std::filesystem::is_symlink(PathOf(target), error)) return {};
  return target;
}

bool KxPackageFolder::WriteEntry(const CString& entry, std::span<const BYTE> bytes) {
  const CString target = TargetOf(entry);
  if (target.IsEmpty() || bytes.empty()) return false;
  std::ofstream out(PathOf(target), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return false;
  AddEntry(entry);
  return true;
}

bool KxPackageFolder::FirstVisit(const CString& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(PathOf(path), error);
  if (error) canonical = PathOf(path);
  return m_visited.insert(canonical.string()).second;
}
