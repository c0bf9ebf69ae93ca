#pragma once

// The component's entry points for a host such as the converting program:
// one drawing in a windowless control, opened, saved, summarised, or made the
// sample drawing. A host needs nothing else of the component; nothing of the
// document shows through, so a change inside it does not reach the host.
//
// The folder's other public headers are DrawingSummary.h and
// FileErrorName.h; the progress pane a host may show reads and writes on is
// the control's (control/progress/ProgressHooks.h).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "control/exports/FileVersionName.h"
#include "control/facade/DrawingSummary.h"
#include "control/progress/ProgressHooks.h"

// The file-error code (KxConstFileError) of a road that failed; none when it
// succeeded.
using KxFileFailure = std::optional<long>;

// What the session raises when the component raised an exception a road does
// not turn into a file error (memory, a temporary file that cannot be made).
class KxComponentError : public std::runtime_error {
 public:
  KxComponentError() : std::runtime_error("the component raised an exception") {}
};

// What a picture of the drawing shows: one layout (empty: the Model) at
// width x height pixels, around a view (a centre and a height in the
// layout's view frame; none: the layout's extents, as zoom-extents shows
// them), over a background (0xRRGGBB; none: the control's, palette entry 0).
struct KxViewWindow {
  double centreX = 0.0;
  double centreY = 0.0;
  double height = 0.0;
};
struct KxPictureRequest {
  long width = 1024;
  long height = 768;
  std::string layout;
  std::optional<KxViewWindow> view;
  std::optional<unsigned long> background;
};

// For a host whose process ends when its command does: every session
// destroyed from then on closes what its drawing keeps outside memory (the
// files unpacked from a project, the undo stream) and leaves the drawing's
// memory, still reachable, to the end of the process instead of freeing it
// one object at a time. A drawing holding more than memory (child drawings)
// is released in full, as without the call, and so is every drawing of a
// build that checks for leaks at exit (the address sanitizer's).
void KxLeaveDrawingsToProcessEnd();

class KxDrawingSession {
 public:
  // Registers the module's classes when that has not happened yet. progress,
  // when given, is shown the progress of reads and writes; it must outlive
  // the session.
  explicit KxDrawingSession(KxProgressPane* progress = nullptr);
  ~KxDrawingSession();
  KxDrawingSession(const KxDrawingSession&) = delete;
  KxDrawingSession& operator=(const KxDrawingSession&) = delete;

  // Paths are UTF-8. The open road replaces the drawing by the file's; a
  // failed open keeps the drawing that was there.
  KxFileFailure Open(const std::string& path);
  // The save road: the name's kind picks the writer, version the native
  // version written. A kind no writer of this build takes is an unsupported
  // file type; a failure that named no cause is the generic failure.
  KxFileFailure Save(const std::string& path, const KxNativeVersion& version = KxNativeVersion{});
  // The drawing's FileVersion text ("QNW 4.06"), as its last road left it.
  std::string FileVersionText() const;
  // Why the last failed road failed, in words, where the code alone does not
  // tell ("no DXF writer is installed"); empty otherwise.
  std::string FailureReason() const;
  // What the drawing holds; file is the name it is told under, and for a
  // native file also the file whose head is shown.
  KxDrawingSummary Summarize(const std::string& file) const;
  // Replaces the drawing by the project's sample drawing (version 5.1).
  void MakeSample();
  // Draws the picture into a 24-bit bitmap and writes it to path as a PNG.
  // Empty on success; otherwise why nothing was written.
  std::string WritePicture(const std::string& path, const KxPictureRequest& request);

 private:
  struct Parts;
  // Takes parts to keep until the process ends; without room to keep them
  // they stay where they are.
  static void KeepUntilProcessEnd(std::unique_ptr<Parts>& parts) noexcept;

  std::unique_ptr<Parts> m_parts;
};

// What a save to path writes, as the format registry has its kind: the
// form's word ("plain", "compressed", "project" or "export") and whether the
// save takes the native version it is given (a project always packs its
// drawing at the newest).
struct KxOutputKind {
  std::string form;
  bool takesNativeVersion = false;
};
KxOutputKind KxOutputKindOf(const std::string& path);

// The native version a name such as "QNB406" stands for (UTF-8, exactly as
// written); none for any other text.
std::optional<KxNativeVersion> KxNativeVersionNamed(std::string_view name);
