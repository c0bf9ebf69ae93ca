// The head of the native body: the tag and preview of the old bodies that
// were whole files, the body string, the code page and the wide-strings flag.

#include "document/DataBase.h"
#include "document/persist/BodyFields.h"
#include "document/persist/DocumentBody.h"
#include "document/persist/FileContainer.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PreviewDib.h"
#include "document/tables/TableArchive.h"

namespace {

constexpr const char16_t* kNativeTag = u"QaurnelFormat";

}  // namespace

void KxDocumentBody::ExchangeHead(CQUARNDataBase& document, CKxArchive& archive) {
  // The tag and preview of the bodies that were whole files.
  if (archive.IsAtLeast(1, 8) && !archive.IsAtLeast(3, 6)) {
    if (archive.IsStoring()) {
      WriteCStringToArchive(kNativeTag, archive);
      kxfile::WritePreview(archive, document, kxfile::KxPreviewRule::kOldBody);
    } else {
      CString tag;
      ReadCStringFromArchive(tag, archive);
      // Another text is no drawing of ours: reading on would misread it.
      if (tag != kNativeTag) KxThrowDamagedRecord(archive);
      // The preview is read and dropped.
      const KxGlobalBlock droppedPreview(ReadPreviewDib(archive));
    }
  }

  // The body string (written empty); its 15th character names the
  // code page of newer files.
  if (archive.IsAtLeast(2, 1)) {
    CString bodyString;
    KxExchangeString(archive, bodyString);
    if (archive.IsLoading()) document.m_bodyString = bodyString;
    archive.SetCodePageFromHeader(bodyString);
  } else {
    DWORD skipped = 0;
    KxExchange(archive, skipped);
    archive.SetCodePageFromHeader(CString());
    if (archive.IsLoading()) document.m_bodyString.Empty();
  }

  // The code page and its charset.
  if (archive.IsAtLeast(4, 3)) {
    WORD codePageId = static_cast<WORD>(KxDocumentCodePage::Of(document).GetId());
    DWORD charSet = static_cast<DWORD>(KxDocumentCodePage::Of(document).GetCharSet());
    KxExchange(archive, codePageId);
    KxExchange(archive, charSet);
    document.m_codePage.SetStored(static_cast<SHORT>(codePageId), static_cast<LONG>(charSet));
  }
  ExchangeWideStrings(document, archive);
}

void KxDocumentBody::ExchangeWideStrings(CQUARNDataBase& document, CKxArchive& archive) {
  if (!archive.IsAtLeast(4, 5)) {
    document.m_wideStrings = 0;
  } else if (archive.IsStoring()) {
    // Save mode 2 asks for strings in the drawing's code page.
    document.m_wideStrings = archive.GetSaveMode() == 2 ? 0 : 1;
    archive << document.m_wideStrings;
  } else {
    archive >> document.m_wideStrings;
  }
  archive.SetWideStrings(document.m_wideStrings != 0);
}
