/*
 * Runs one conversion: it checks the version name against the output kind, opens the input, saves
 * it to the output and reports. The name checks return 2 before a file is touched; a failed open
 * or save returns 1. For a version older than the newest, the drawing is summarized before the
 * save, and the written file is opened again so that the two summaries can be compared.
 */
#include "tools/quarn/ConvertCommand.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileRoad.h"
#include "tools/quarn/TerminalProgress.h"
#include "tools/quarn/VersionLosses.h"

namespace {

// Only text for the error message: names are looked up by KxNativeVersionNamed, so a change of the
// accepted names has to be repeated here by hand.
constexpr const char* kVersionNames = "QNB301 ... QNB308, QNB400 ... QNB406, QNB500, QNB501";
constexpr const char* kNewestVersionName = "QNB501";

// The written file read back, against the drawing that was saved; nothing
// when it does not read back (the save said it worked: no more to tell).
void WarnOfLosses(const KxDrawingSummary& saved, const KxConvertRequest& request, const KxHostStreams& streams) {
  KxDrawingSession written;
  // Open gives a value when it fails, so this returns on failure. The exit code stays 0 in that
  // case, as the warnings never influence it.
  if (written.Open(request.output)) return;
  for (const std::string& lost : KxWhatWasLost(saved, written.Summarize(request.output))) {
    streams.err << "quarn: warning: " << *request.versionName << " cannot hold " << lost << "; left out of "
                << request.output << '\n';
  }
}

void ReportWritten(KxDrawingSession& drawing, const std::string& output, std::ostream& out) {
  std::error_code unknown;
  // The error_code overload does not throw: if the size cannot be read, the line is printed
  // without its bytes part.
  const auto bytes = std::filesystem::file_size(std::filesystem::u8path(output), unknown);
  out << output << ": " << drawing.FileVersionText() << ", " << KxOutputKindOf(output).form;
  if (!unknown) out << ", " << bytes << " bytes";
  out << '\n';
}

}  // namespace

int KxRunConvert(const KxConvertRequest& request, const KxHostStreams& streams) {
  // Without a version name this default-constructed value goes to Save unchanged.
  KxNativeVersion version;
  if (request.versionName) {
    const auto named = KxNativeVersionNamed(*request.versionName);
    if (!named) {
      streams.err << "quarn: unknown version name '" << *request.versionName << "' (" << kVersionNames << ")\n";
      return 2;
    }
    if (!KxOutputKindOf(request.output).takesNativeVersion) {
      // It would be ignored: a project packs its drawing at the newest
      // version, and other kinds have versions of their own.
      streams.err << "quarn: --version applies to .qnb and .qnw outputs only; " << request.output
                  << " is written at its kind's own version\n";
      return 2;
    }
    version = *named;
  }

  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  KxDrawingSession drawing(progress.get());
  if (!KxFinishFileRoad(drawing.Open(request.input), "open", request.input, drawing, progress.get(), streams)) return 1;
  // With QNB406 this is true and both summaries are made; with QNB501, or without a name, the
  // summary stays empty and the output is not opened again.
  const bool older = request.versionName && *request.versionName != kNewestVersionName;
  const KxDrawingSummary saved = older ? drawing.Summarize(request.input) : KxDrawingSummary{};
  if (!KxFinishFileRoad(drawing.Save(request.output, version), "save", request.output, drawing, progress.get(),
                        streams))
    return 1;
  if (older) WarnOfLosses(saved, request, streams);
  if (!request.quiet) ReportWritten(drawing, request.output, streams.out);
  return 0;
}
