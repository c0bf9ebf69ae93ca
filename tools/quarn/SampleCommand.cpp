/*
 * Builds the sample drawing in a session, saves it to the given path and turns the outcome of the
 * save into the exit code.
 */
#include "tools/quarn/SampleCommand.h"

#include <memory>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileRoad.h"
#include "tools/quarn/TerminalProgress.h"

int KxRunSample(const std::string& output, const KxHostStreams& streams) {
  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  KxDrawingSession drawing(progress.get());
  drawing.MakeSample();
  return KxFinishFileRoad(drawing.Save(output), "save", output, drawing, progress.get(), streams) ? 0 : 1;
}
