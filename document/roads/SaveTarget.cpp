/*
 * Runs the file steps of a save and turns their exceptions into a bool and the document's file
 * error. A caller makes the replacement, lets the writer fill it, and then commits it.
 */
#include "document/roads/SaveTarget.h"

#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FileReplacement.h"
#include "document/roads/FileErrorOf.h"

namespace {

// Runs a step on the target's name; a failure or a refusal becomes the
// document's file error and false.
template <typename Step>
bool ReportingFileError(CQUARNDataBase& document, Step step) {
  // Only these two exception types become a file error; others pass through to the caller.
  try {
    step();
    return true;
  } catch (const CFileException& failure) {
    document.SetFileError(KxFileErrorOf(failure));
  } catch (const kxfile::FileErrorException& refusal) {
    document.SetFileError(refusal.code);
  }
  return false;
}

}  // namespace

bool KxSaveTargetIsFit(CQUARNDataBase& document, const CString& name) {
  return ReportingFileError(document, [&] { kxfile::FileReplacement::CheckTarget(name); });
}

bool KxMakeReplacement(CQUARNDataBase& document, const CString& name,
                       std::optional<kxfile::FileReplacement>& replacement) {
  // If the constructor throws, emplace leaves the optional empty, so a caller that gets false has
  // no replacement to commit.
  return ReportingFileError(document, [&] { replacement.emplace(name); });
}

bool KxCommitWrittenReplacement(CQUARNDataBase& document, kxfile::FileReplacement& replacement) {
  try {
    replacement.CommitWrittenByName();
    return true;
  } catch (const CFileException& failure) {
    document.SetFileError(KxFileErrorOf(failure));
  }
  return false;
}
