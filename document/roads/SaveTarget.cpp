#include "document/roads/SaveTarget.h"

#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FileReplacement.h"
#include "document/roads/FileErrorOf.h"

bool KxSaveTargetIsFit(CQUARNDataBase& document, const CString& name) {
  try {
    kxfile::FileReplacement::CheckTarget(name);
    return true;
  } catch (const CFileException& failure) {
    document.SetFileError(KxFileErrorOf(failure));
  } catch (const kxfile::FileErrorException& refusal) {
    document.SetFileError(refusal.code);
  }
  return false;
}

bool KxMakeReplacement(CQUARNDataBase& document, const CString& name,
                       std::optional<kxfile::FileReplacement>& replacement) {
  try {
    replacement.emplace(name);
    return true;
  } catch (const CFileException& failure) {
    document.SetFileError(KxFileErrorOf(failure));
  } catch (const kxfile::FileErrorException& refusal) {
    document.SetFileError(refusal.code);
  }
  return false;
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
