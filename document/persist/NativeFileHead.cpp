#include "document/persist/NativeFileHead.h"

#include <zlib.h>

#include "core/archive/Archive.h"
#include "document/persist/FileContainer.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PreviewDib.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"

namespace {

// RFC 1950: deflate with a window of at most 32 KiB, and a check value that
// makes the first two bytes a multiple of 31. No header starts so: its first
// byte is the low byte of a major version of 3 to 5.
bool StartsAsZlibStream(CFile& file) {
  BYTE head[2] = {};
  const bool whole = file.Read(head, sizeof head) == sizeof head;
  file.SeekToBegin();
  return whole && (head[0] & 0x0F) == Z_DEFLATED && (head[0] >> 4) <= 7 && ((head[0] << 8) | head[1]) % 31 == 0;
}

// A bare internet file is compressed as a whole; the header form says so in
// its flag, read later.
KxNativeFileHead MakeHead(KxNativeForm form, LONG major, LONG minor) {
  KxNativeFileHead head;
  head.form = form;
  head.major = major;
  head.minor = minor;
  head.compressed = form == KxNativeForm::kBareInternet;
  return head;
}

// The first two i32 and a string in either form decide the form; none when
// the file is too short or the string cannot be read. archive stands after
// the tag then.
std::optional<KxNativeFileHead> ReadForm(CKxArchive& archive, bool compressed) {
  LONG major = 0;
  LONG minor = 0;
  CString tag;
  try {
    archive >> major >> minor >> tag;
  } catch (const CException&) {
    return std::nullopt;
  }
  if (major < 0) major = minor = 0;
  if (kxfile::IsHeaderForm(major, minor) && tag == kxfile::kTag) return MakeHead(KxNativeForm::kHeader, major, minor);
  return MakeHead(compressed ? KxNativeForm::kBareInternet : KxNativeForm::kBareNative, major, minor);
}

// The form, and for the header form whatever readFields takes from the
// archive standing after the tag.
template <class ReadFields>
std::optional<KxNativeFileHead> Peek(CFile& file, KxFileForm form, const ReadFields& readFields) {
  // A bare .qnw is one zlib stream from its first byte; its first bytes read
  // as a version would give a major far above 5.
  const bool compressed = form == KxFileForm::kCompressed;
  if (compressed && StartsAsZlibStream(file)) return MakeHead(KxNativeForm::kBareInternet, 0, 0);
  CKxArchive archive(&file, CArchive::load, kxfile::kReadBufferBytes);
  std::optional<KxNativeFileHead> head = ReadForm(archive, compressed);
  if (head && head->form == KxNativeForm::kHeader) readFields(archive, *head);
  archive.Abort();
  return head;
}

// The preview's length and the compressed flag, through the archive as the
// container reads them; every length is checked against the file.
void ReadHeaderFields(CKxArchive& archive, KxNativeFileHead& head) {
  DWORD previewBytes = 0;
  const KxGlobalBlock droppedPreview(ReadPreviewDib(archive, previewBytes));
  head.previewBytes = previewBytes;
  LONG compressed = 0;
  archive >> compressed;
  head.compressed = compressed != 0;
}

}  // namespace

std::optional<KxNativeFileHead> KxPeekNativeForm(CFile& file, KxFileForm form) {
  return Peek(file, form, [](CKxArchive&, KxNativeFileHead&) {});
}

std::optional<KxNativeFileHead> KxPeekNativeFile(const CString& path, KxFileForm form) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return std::nullopt;
  try {
    return Peek(file, form, ReadHeaderFields);
  } catch (const CException&) {
    return std::nullopt;
  }
}
