// The fixed parts of the container: the tag and the preview.

#include "core/archive/Archive.h"
#include "core/util/Versions.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FilePreview.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PreviewDib.h"

namespace kxfile {

bool IsHeaderForm(int major, int minor) {
  return KxCompareVersion(major, minor, kHeaderFormMajor, kHeaderFormMinor) >= 0;
}

void WriteTag(CKxArchive& archive) {
  const CString tag(kTag);
  if (archive.IsAtLeast(4, 5)) {
    archive << tag;
    return;
  }
  // One length byte and the characters as single bytes: the tag is ASCII.
  archive << static_cast<BYTE>(tag.GetLength());
  for (int i = 0; i < tag.GetLength(); ++i) archive << static_cast<BYTE>(tag[i]);
}

void WritePreview(CKxArchive& archive, CQUARNDataBase& document, KxPreviewRule rule) {
  const KxGlobalBlock preview =
      rule == KxPreviewRule::kContainer ? KxSavePreview(document) : KxDocumentPreview(document);
  WritePreviewDib(preview.Get(), archive);
}

}  // namespace kxfile
