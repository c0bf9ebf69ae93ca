#include "tools/quarn/FileHeaderPeek.h"

#include "core/archive/Archive.h"
#include "document/persist/FileContainer.h"
#include "document/pictures/DibBlock.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "platform/mfc/String.h"

namespace {

constexpr const char16_t* kHeaderTag = u"QaurnelFormat";

// The version, tag and header fields through the archive, as the container
// reads them; every length is checked against the file by the archive.
std::optional<KxFileHeader> PeekOpenFile(CFile& file, bool qnwName) {
  CKxArchive archive(&file, CArchive::load, kxfile::kReadBufferBytes);
  KxFileHeader header;
  LONG major = 0;
  LONG minor = 0;
  try {
    archive >> major >> minor;
  } catch (const CException&) {
    if (!qnwName) return std::nullopt;
    header.compressed = true;  // a short zlib stream still is one
    return header;
  }
  header.major = major;
  header.minor = minor;
  CString tag;
  bool tagRead = true;
  try {
    archive >> tag;
  } catch (const CException&) {
    tagRead = false;
  }
  header.headerForm = tagRead && tag == CString(kHeaderTag) && kxfile::IsHeaderForm(major, minor);
  if (!header.headerForm) {
    // A bare .qnw is one zlib stream: what was read is no version.
    if (qnwName) return KxFileHeader{0, 0, false, 0, true};
    return header;
  }
  try {
    header.previewBytes = static_cast<std::uint32_t>(KxReadDibBlock(archive).size());
    LONG compressed = 0;
    archive >> compressed;
    header.compressed = compressed != 0;
  } catch (const CException&) {
    return std::nullopt;
  }
  return header;
}

}  // namespace

std::optional<KxFileHeader> KxPeekFileHeader(const std::filesystem::path& path) {
  const CString name = CString::FromUtf8(path.string());
  CFile file;
  if (!file.Open(name, CFile::modeRead | CFile::shareDenyNone)) return std::nullopt;
  try {
    return PeekOpenFile(file, kxfile::EndsWithQnw(name));
  } catch (const CException&) {
    return std::nullopt;
  }
}
