#pragma once

// Helpers of the file-road tests: a document whose body, container reader
// and writer are small stand-ins (so that the roads are tested apart from
// them), and a control that records what the roads ask of it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/xref/FileSearchHost.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/document/DocumentTestSupport.h"

namespace quarn::test {

namespace fs = std::filesystem;

inline CString Text(const fs::path& path) { return CString::FromUtf8(path.string()); }
inline fs::path PathOf(const CString& text) { return fs::u8path(text.ToUtf8()); }

inline void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A stand-in native file: "PEN <width> VER <major> <minor>".
inline std::string StandInFile(double penWidth, int major, int minor) {
  std::ostringstream text;
  text << "PEN " << penWidth << " VER " << major << ' ' << minor;
  return text.str();
}

// Body: major, minor (i32) and the active pen width (f64), the stand-in for
// a drawing's content. Container: the text form above.
class StandInDocument : public CQUARNDataBase {
 public:
  using CQUARNDataBase::CQUARNDataBase;

  void SerializeNative(CKxArchive& archive) override {
    if (archive.IsStoring()) {
      lastSaveMode = archive.GetSaveMode();
      if (failBodyWrites) AfxThrowArchiveException(CArchiveException::genericException);
      archive << static_cast<LONG>(GetMajorVersion()) << static_cast<LONG>(GetMinorVersion()) << GetActivePenWidth();
      return;
    }
    LONG major = 0;
    LONG minor = 0;
    double pen = 0;
    archive >> major >> minor;
    if (failBodyReads) AfxThrowArchiveException(CArchiveException::badSchema);
    archive >> pen;
    SetNativeVersion(major, minor);
    SetActivePenWidth(pen);
  }

  using CQUARNDataBase::OpenFile;
  using CQUARNDataBase::SaveFile;

  BOOL OpenFile(const CString& name, KxFileForm) override {
    opened.push_back(name);
    if (readerThrows) AfxThrowArchiveException(CArchiveException::endOfFile);
    std::istringstream in(ReadText(PathOf(name)));
    std::string pen;
    std::string ver;
    double width = 0;
    int major = 0;
    int minor = 0;
    if (!(in >> pen >> width >> ver >> major >> minor) || pen != "PEN" || ver != "VER") {
      SetFileError(15);
      return FALSE;
    }
    SetNativeVersion(major, minor);
    SetActivePenWidth(width);
    if (drawModeOnRead >= 0) KxDrawingTables::Of(*this).GetModelLayout().SetDrawModeValue(drawModeOnRead);
    return TRUE;
  }

  BOOL SaveFile(const CString& name, KxFileForm) override {
    saved.push_back(name);
    if (writerFails) return FALSE;
    WriteText(PathOf(name), StandInFile(GetActivePenWidth(), GetMajorVersion(), GetMinorVersion()));
    SetModifiedFlag(FALSE);
    return TRUE;
  }

  bool failBodyWrites = false;
  bool failBodyReads = false;
  bool readerThrows = false;
  bool writerFails = false;
  int lastSaveMode = -1;
  // The Model layout's View3DMode a read drawing brings; -1 leaves it.
  LONG drawModeOnRead = -1;
  std::vector<CString> opened;
  std::vector<CString> saved;
};

// Records the roads' calls on the control and answers its dialogs, the
// host's conversion and NoFileFind as the test sets them up.
class RoadControl : public quarn::test::RecordingControl, public KxFileSearchHost {
 public:
  void SetPrompt(const CString& text) override { calls.push_back("prompt:" + text.ToUtf8()); }
  void FireBeforeOpenDocument() override { calls.push_back("before"); }
  void FireAfterOpenDocument() override { calls.push_back("after"); }
  void RedrawView(bool) override { calls.push_back("redraw"); }
  void SetWindowCaption(LONG, const CString& text) override { calls.push_back("caption:" + text.ToUtf8()); }
  void ShowOpenedDrawing(bool) override { calls.push_back("shown"); }

  bool ShowOpenFileDialog(CString& path) override {
    if (!hasOpenDialog) return false;
    path = openDialogAnswer;
    return true;
  }
  bool ShowSaveFileDialog(const CString& filter, const CString& defaultExtension, const CString& initialName,
                          int filterIndex, CString& path, int& chosenIndex) override {
    saveDialogFilter = filter;
    saveDialogExtension = defaultExtension;
    saveDialogInitialName = initialName;
    saveDialogPreselected = filterIndex;
    if (saveDialogAnswer.IsEmpty()) return false;
    path = saveDialogAnswer;
    chosenIndex = saveDialogChosenIndex;
    return true;
  }

  bool ConvertByHost(CString& source, CString& target, LONG version, CString& savedDrawing) override {
    conversions.push_back({source, target, version, PathOf(source).empty() ? std::string() : ReadText(PathOf(source))});
    return host ? host(source, target, savedDrawing) : false;
  }

  CQUARNDataBase* GetMainDocument() const override { return nullptr; }
  bool CanFireEvents() const override { return true; }
  void FireNoFileFind(BSTR* fileName, SHORT* result) override {
    if (noFileFindAnswer.IsEmpty()) {
      *result = 0;
      return;
    }
    SysFreeString(*fileName);
    *fileName = SysAllocString(noFileFindAnswer.GetString());
    *result = 1;
  }

  struct Conversion {
    CString source;
    CString target;
    LONG version;
    std::string sourceContent;  // what the source file held during the call
  };

  bool hasOpenDialog = false;
  CString openDialogAnswer;
  CString saveDialogAnswer;
  int saveDialogChosenIndex = 1;
  CString saveDialogFilter;
  CString saveDialogExtension;
  CString saveDialogInitialName;
  int saveDialogPreselected = 0;
  std::function<bool(CString& source, CString& target, CString& saved)> host;
  std::vector<Conversion> conversions;
  CString noFileFindAnswer;
};

}  // namespace quarn::test
