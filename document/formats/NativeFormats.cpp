// The native file (.qnb), its compressed variant (.qnw) and the project
// container (.qnj).

#include <array>
#include <exception>
#include <new>

#include "document/DataBase.h"
#include "document/formats/BuiltInFormats.h"
#include "document/formats/FileFormats.h"
#include "document/formats/SaveVersions.h"
#include "document/project/ProjectFile.h"
#include "platform/mfc/Exception.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// The native versions the save dialog offers, newest first.
constexpr std::array<LONG, 9> kDialogVersions = {501, 500, 406, 405, 404, 403, 402, 401, 400};

// "QNB 5x1 (*.qnb)" and its code "? 501 ", for each dialog version. The
// internet entries' newest code has always come without the blank the others
// have, and hosts get the text as it always was.
std::vector<KxSaveChoice> NativeChoices(const char16_t* kind, const char16_t* newestMark) {
  CString extension(kind);
  extension.MakeLower();
  std::vector<KxSaveChoice> choices;
  for (const LONG code : kDialogVersions) {
    KxSaveChoice choice;
    choice.label.Format(u"%s %dx%d (*.%s)", kind, code / 100, code % 100, extension);
    choice.code.Format(u"%s%d ", choices.empty() ? newestMark : u"? ", code);
    choices.push_back(choice);
  }
  return choices;
}

// The native and project readers' exceptions are a plain failure; memory
// that could not be had is said as such.
template <class Reader>
int ReadCaught(CQUARNDataBase& document, const Reader& reader) {
  try {
    return reader();
  } catch (const CMemoryException&) {
    document.SetFileError(KX_ERR_FILE_MEMALLOC);
  } catch (const std::bad_alloc&) {
    document.SetFileError(KX_ERR_FILE_MEMALLOC);
  } catch (const std::exception&) {
  }
  return 0;
}

KxFileFormat NativeFormat(const char16_t* key, KxFileForm form, const char16_t* kind, const char16_t* openLabel,
                          int openPlace, int savePlace, const char16_t* newestMark) {
  return {
      .key = key,
      .form = form,
      .read =
          [form](CQUARNDataBase& document, const CString& path, WORD) {
            return ReadCaught(document, [&] { return static_cast<int>(document.OpenFile(path, form)); });
          },
      .write = [form](CQUARNDataBase& document, const CString& path) { return document.SaveFile(path, form) ? 1 : 0; },
      .openListing = KxOpenListing::kDrawing,
      .openLabel = openLabel,
      .openPlace = openPlace,
      .saveChoices = NativeChoices(kind, newestMark),
      .savePlace = savePlace,
      .versionRule = KxVersionRule::kNative,
      .firstCode = Kx3x1,
      .lastCode = Kx5x1,
      .versionName = kind};
}

}  // namespace

void KxAddNativeFormats(KxFileFormats& formats) {
  formats.Register(NativeFormat(u".QNB", KxFileForm::kPlain, u"QNB", u"Quarnel Files", 10, 10, u"? "));
  formats.Register(NativeFormat(u".QNW", KxFileForm::kCompressed, u"QNW", u"QuarnelI Files", 30, 50, u"?"));
  formats.Register({.key = u".QNJ",
                    .form = KxFileForm::kProject,
                    .read = [](CQUARNDataBase& document, const CString& path,
                               WORD) { return ReadCaught(document, [&] { return OpenProjectFile(document, path); }); },
                    .write = SaveProjectFile,
                    .openListing = KxOpenListing::kDrawing,
                    .openLabel = u"Quarnel Project Files",
                    .openPlace = 40,
                    .saveChoices = {{u"QNJ (*.qnj)", u"? 100"}},
                    .savePlace = 60,
                    .versionRule = KxVersionRule::kNewestNative,
                    .versionName = u"QNJ"});
}
