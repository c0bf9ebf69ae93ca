#include "document/roads/FileRoads.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "document/project/WorkFolderMark.h"
#include "typelib/generated/fileerrors_constants.h"

void KxRemoveUnpackedFiles(const KxUnpackedFiles& unpacked) {
  std::error_code ignored;
  for (INT_PTR i = 0; i < unpacked.files.GetSize(); ++i) {
    std::filesystem::remove(std::filesystem::u8path(unpacked.files[i].ToUtf8()), ignored);
  }
  if (unpacked.folder.IsEmpty()) return;
  const std::filesystem::path folder = std::filesystem::u8path(unpacked.folder.ToUtf8());
  KxUnmarkWorkFolder(folder);
  std::filesystem::remove(folder, ignored);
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
