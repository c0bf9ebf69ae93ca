#pragma once

// The folder a package is written into, and what it holds so far: the bare
// names of the files written (each written once, the first writer of a
// name wins) and the drawings already packed (an external-reference cycle
// packs each drawing once).

#include <set>
#include <span>
#include <string>

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

class KxPackageFolder {
 public:
  KxPackageFolder(const CString& folder, const CString& extension, int code, CStringArray& files)
      : m_folder(folder), m_extension(extension), m_code(code), m_files(files) {}

  const CString& GetExtension() const { return m_extension; }
  int GetCode() const { return m_code; }

  // folder/entry when entry is a bare file name not written yet and the path
  // is no link (which could lead outside the folder); empty otherwise.
  CString TargetOf(const CString& entry) const;
  bool IsListed(const CString& entry) const;
  void AddEntry(const CString& entry) { m_files.Add(entry); }
  // bytes written as entry; false (nothing listed) when it is taken or
  // cannot be written.
  bool WriteEntry(const CString& entry, std::span<const BYTE> bytes);

  // True the first time the drawing file path is met.
  bool FirstVisit(const CString& path);

  // The file error of the first drawing that could not be saved into the
  // package (a full disk, say), 0 while there is none.
  void NoteSaveError(LONG fileError) {
    if (m_saveError == 0) m_saveError = fileError;
  }
  LONG GetSaveError() const { return m_saveError; }

 private:
  CString m_folder;
  CString m_extension;
  int m_code;
  CStringArray& m_files;
  std::set<std::string> m_visited;
  LONG m_saveError = 0;
};

// The file part of path, extension kept.
CString KxBareFileName(const CString& path);
