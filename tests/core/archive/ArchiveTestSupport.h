#pragma once

// Writing into and reading from a CKxArchive over memory.

#include <functional>
#include <vector>

#include "core/archive/Archive.h"
#include "platform/mfc/MemFile.h"

namespace quarn::test {

struct ArchiveSetup {
  int major = 5;
  int minor = 1;
  bool oldFloats = false;
  bool wideStrings = true;
  KxDocumentInterface* document = nullptr;
  // A loading archive's buffer; a small one makes every run of a record
  // straddle it.
  int loadBufferBytes = 4096;

  void ApplyTo(CKxArchive& archive) const {
    archive.SetVersion(major, minor);
    archive.SetOldFloats(oldFloats);
    archive.SetWideStrings(wideStrings);
    archive.SetDocument(document);
  }
};

// An archive setup of that version, otherwise the defaults.
inline ArchiveSetup ArchiveAt(int major, int minor, bool oldFloats = false) {
  ArchiveSetup setup;
  setup.major = major;
  setup.minor = minor;
  setup.oldFloats = oldFloats;
  return setup;
}

inline std::vector<std::uint8_t> StoreBytes(const ArchiveSetup& setup, const std::function<void(CKxArchive&)>& write) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  setup.ApplyTo(archive);
  write(archive);
  archive.Close();
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// Reads through read and returns the bytes left unread.
inline ULONGLONG LoadBytes(const ArchiveSetup& setup, std::vector<std::uint8_t> bytes,
                           const std::function<void(CKxArchive&)>& read) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CKxArchive archive(&file, CArchive::load, setup.loadBufferBytes);
  setup.ApplyTo(archive);
  read(archive);
  return archive.GetRemainingBytes();
}

}  // namespace quarn::test
