#include "control/facade/DrawingSession.h"

#include <atomic>
#include <new>
#include <vector>

#include "control/facade/DrawingPicture.h"
#include "control/facade/SampleDrawing.h"
#include "control/facade/SummarizeDrawing.h"
#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "document/DataBase.h"
#include "document/formats/FileFormats.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"
#include "typelib/generated/fileerrors_constants.h"

// A build that checks for leaks at exit goes on releasing every drawing in
// full: the check cannot follow what a drawing keeps outside the heap.
#if defined(__SANITIZE_ADDRESS__)
#define QUARN_LEAKS_CHECKED_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QUARN_LEAKS_CHECKED_AT_EXIT 1
#endif
#endif

namespace {

// The document's FileError after a failed road; one that named no cause is
// the generic failure, as kxDocument's Open and SaveAs make it.
long FailureOf(CQUARNDataBase& document) {
  const LONG code = document.GetFileError();
  return code != KX_ERR_FILE_NONE ? code : KX_ERR_FILE_GENERIC;
}

// Set once by a host before its sessions are made, read as they go.
std::atomic<bool> leaveDrawingsToProcessEnd{false};

// The component's own exceptions stay inside it.
template <class Call>
auto Guarded(const Call& call) {
  try {
    return call();
  } catch (const CException&) {
    throw KxComponentError();
  }
}

}  // namespace

struct KxDrawingSession::Parts {
  explicit Parts(KxProgressPane* pane) {
    if (pane == nullptr) return;
    control.GetProgress().SetPane(pane);
    control.SetEnableProgress(1);
  }
  ~Parts() { control.GetProgress().SetPane(nullptr); }
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  CQUARNDataBase& Document() const { return control.GetDocument(); }
  // Closes what the drawing keeps outside memory; true when memory is all
  // that is left. The pane goes with the host's command.
  bool CloseOutsideMemory() {
    control.GetProgress().SetPane(nullptr);
    return Document().CloseOutsideMemory();
  }

  KxHeadlessControl control;
};

KxDrawingSession::KxDrawingSession(KxProgressPane* progress) {
  KxRegisterModuleClasses();
  m_parts = std::make_unique<Parts>(progress);
}

KxDrawingSession::~KxDrawingSession() {
  if (m_parts && leaveDrawingsToProcessEnd.load(std::memory_order_relaxed) && m_parts->CloseOutsideMemory()) {
    KeepUntilProcessEnd(m_parts);
  }
}

void KxDrawingSession::KeepUntilProcessEnd(std::unique_ptr<Parts>& parts) noexcept {
  // Never destroyed, so that what it keeps stays reachable to the end.
  static auto& kept = *new std::vector<std::unique_ptr<Parts>>;
  try {
    kept.reserve(kept.size() + 1);
  } catch (const std::bad_alloc&) {
    return;
  }
  kept.push_back(std::move(parts));
}

void KxLeaveDrawingsToProcessEnd() {
#if !defined(QUARN_LEAKS_CHECKED_AT_EXIT)
  leaveDrawingsToProcessEnd.store(true, std::memory_order_relaxed);
#endif
}

KxFileFailure KxDrawingSession::Open(const std::string& path) {
  return Guarded([&]() -> KxFileFailure {
    CQUARNDataBase& document = m_parts->Document();
    const CString name = CString::FromUtf8(path);
    // As kxDocument's Open: a code left from an earlier road is no cause.
    document.SetFileError(KX_ERR_FILE_NONE);
    if (document.OpenFileGuarded(name, 0, 0)) return std::nullopt;
    return FailureOf(document);
  });
}

KxFileFailure KxDrawingSession::Save(const std::string& path, const KxNativeVersion& version) {
  return Guarded([&]() -> KxFileFailure {
    CQUARNDataBase& document = m_parts->Document();
    const CString name = CString::FromUtf8(path);
    document.SetNativeVersion(version.major, version.minor);
    document.SetFileError(KX_ERR_FILE_NONE);
    if (document.SaveDocument(name)) return std::nullopt;
    return FailureOf(document);
  });
}

std::string KxDrawingSession::FileVersionText() const {
  return Guarded([&] { return m_parts->Document().GetFileVersionString().ToUtf8(); });
}

std::string KxDrawingSession::FailureReason() const {
  return KxFileRoads::Of(m_parts->Document()).GetFailureReason().ToUtf8();
}

KxDrawingSummary KxDrawingSession::Summarize(const std::string& file) const {
  return Guarded([&] { return KxSummarizeDrawing(file, m_parts->Document()); });
}

void KxDrawingSession::MakeSample() {
  Guarded([&] { KxBuildSampleDrawing(m_parts->Document()); });
}

std::string KxDrawingSession::WritePicture(const std::string& path, const KxPictureRequest& request) {
  return Guarded([&] { return KxWriteDrawingPicture(m_parts->control, path, request); });
}

KxOutputKind KxOutputKindOf(const std::string& path) {
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(CString::FromUtf8(path));
  if (!format) return {"export", false};
  const bool takesVersion = format->versionRule == KxVersionRule::kNative;
  switch (format->form) {
    case KxFileForm::kPlain:
      return {"plain", takesVersion};
    case KxFileForm::kCompressed:
      return {"compressed", takesVersion};
    case KxFileForm::kProject:
      return {"project", takesVersion};
    case KxFileForm::kExport:
      break;
  }
  return {"export", takesVersion};
}

std::optional<KxNativeVersion> KxNativeVersionNamed(std::string_view name) {
  return KxNativeVersionFromName(CString::FromUtf8(name).View());
}
