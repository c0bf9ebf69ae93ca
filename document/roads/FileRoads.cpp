#include "document/roads/FileRoads.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "document/project/WorkFolderMark.h"
#include "typelib/generated/fileerrors_constants.h"

void KxRemoveUnpackedFiles(const KxUnpackedFiles& unpacked) noexcept {
  // Runs on the way out of failed opens, when memory may be short: a name
  // that cannot be made leaves its file, and the marked folder is cleared
  // by the next read or save of the project.
  std::error_code ignored;
  for (INT_PTR i = 0; i < unpacked.files.GetSize(); ++i) {
    try {
      std::filesystem::remove(std::filesystem::u8path(unpacked.files[i].ToUtf8()), ignored);
    } catch (const std::bad_alloc&) {
    }
  }
  if (unpacked.folder.IsEmpty()) return;
  try {
    const std::filesystem::path folder = std::filesystem::u8path(unpacked.folder.ToUtf8());
    KxUnmarkWorkFolder(folder);
    std::filesystem::remove(folder, ignored);
  } catch (const std::bad_alloc&) {
  }
}

void KxFileRoads::DeleteExtractedFiles() {
  KxRemoveUnpackedFiles(m_unpacked);
  m_unpacked.files.RemoveAll();
  m_unpacked.folder.Empty();
}

KxUnpackedFiles KxFileRoads::TakeUnpackedFiles() {
  KxUnpackedFiles taken;
  taken.files = std::move(m_unpacked.files);
  m_unpacked.files.RemoveAll();
  taken.folder = m_unpacked.folder;
  m_unpacked.folder.Empty();
  taken.containerPath = m_unpacked.containerPath;
  return taken;
}

void KxFileRoads::GiveBackUnpackedFiles(KxUnpackedFiles unpacked) {
  DeleteExtractedFiles();
  m_unpacked = std::move(unpacked);
}

void KxFileRoads::ReportMissingWriter(const CString& reason) {
  m_fileError = KX_ERR_FILE_UNSUPPORTEDFILETYPE;
  m_failureReason = reason;
}
