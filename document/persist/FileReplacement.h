#pragma once

// A save never destroys what was there: the new content goes into a new file
// beside the target, created exclusively under a unique name, and replaces
// the target by a rename only once it is complete and on disk. Until Commit
// succeeds the target is untouched, and the new file is removed when the
// replacement goes. The name, ".<target>.qnsave-<process id>-<random>.tmp",
// says whose it is: a save removes those of its target whose process is gone
// (a save killed mid-way leaves its file behind).

#include <filesystem>

#include "platform/mfc/File.h"
#include "platform/mfc/String.h"

namespace kxfile {

class FileReplacement {
 public:
  // Raises CFileException when the target names no file that can be made
  // (a missing or unwritable folder) or something other than a regular file
  // (a folder, a device, a pipe, a socket: access denied), and
  // FileErrorException with KX_ERR_FILE_READONLY for a file its user may
  // not write. The target is then as it was.
  explicit FileReplacement(const CString& target);
  // The refusals of the constructor alone, with nothing made.
  static void CheckTarget(const CString& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The new file, open for writing.
  CFile& GetFile() { return m_file; }
  const std::filesystem::path& GetTemporaryPath() const { return m_temporary; }

  // Makes the new file durable, gives it the mode of the file it replaces
  // and, where the process may, its owner and group (a new file keeps what
  // creation gave it: 0666 less the umask) and renames it over the target.
  // Raises CFileException; the target is then as it was.
  void Commit();

  // For a writer that makes the file by its name (an outside converter
  // library): the new file is closed and its name handed over; once the
  // writer succeeded, CommitWrittenByName takes it again by that name (it
  // must still be a regular file, not a link) and commits it.
  const std::filesystem::path& HandOverByName();
  void CommitWrittenByName();

 private:
  // A CFile over the descriptor that exclusive creation returned, so the name
  // is never opened a second time.
  class NewFile : public CFile {
   public:
    void Adopt(int descriptor, const CString& path) {
      m_hFile = descriptor;
      m_strFileName = path;
    }
    int Descriptor() const { return m_hFile; }
  };

  CString m_targetName;
  std::filesystem::path m_target;
  std::filesystem::path m_temporary;
  NewFile m_file;
  bool m_committed = false;
};

}  // namespace kxfile
