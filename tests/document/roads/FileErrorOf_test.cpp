// Every file-exception cause becomes a file error with a name of its own, and
// the reason of a missing writer lasts only until the next road starts.

#include "document/roads/FileErrorOf.h"

#include <gtest/gtest.h>

#include "document/roads/FileRoads.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// Checks how causes of file exceptions turn into the document's file error codes, and how the text
// explaining a missing writer is stored and dropped. The first test runs a table through the
// mapping and asks for a name for each resulting code; the second works on a bare KxFileRoads
// without a document.
TEST(FileErrorOf, EachCauseTakesANamedCode) {
  // Several causes share a code, such as lockViolation and sharingViolation. The last two rows, -1
  // and 15, lie just outside MFC's causes 0 to 14 and must fall back to the generic code.
  const std::pair<int, LONG> cases[] = {
      {CFileException::none, KX_ERR_FILE_NONE},
      {CFileException::genericException, KX_ERR_FILE_GENERIC},
      {CFileException::fileNotFound, KX_ERR_FILE_FILENOTFOUND},
      {CFileException::badPath, KX_ERR_FILE_FILENOTFOUND},
      {CFileException::tooManyOpenFiles, KX_ERR_FILE_GENERIC},
      {CFileException::accessDenied, KX_ERR_FILE_ACCESSDENIED},
      {CFileException::invalidFile, KX_ERR_FILE_GENERIC},
      {CFileException::removeCurrentDir, KX_ERR_FILE_ACCESSDENIED},
      {CFileException::directoryFull, KX_ERR_FILE_CREATEERROR},
      {CFileException::badSeek, KX_ERR_FILE_GENERIC},
      {CFileException::hardIO, KX_ERR_FILE_GENERIC},
      {CFileException::sharingViolation, KX_ERR_FILE_SHARINGVIOLATION},
      {CFileException::lockViolation, KX_ERR_FILE_SHARINGVIOLATION},
      {CFileException::diskFull, KX_ERR_FILE_CREATEERROR},
      {CFileException::endOfFile, KX_ERR_FILE_ENDOFFILE},
      {-1, KX_ERR_FILE_GENERIC},
      {15, KX_ERR_FILE_GENERIC},
  };
  for (const auto& [cause, code] : cases) {
    EXPECT_EQ(code, KxFileErrorOfCause(cause)) << cause;
    EXPECT_NE(nullptr, KxConstFileErrorName(code)) << cause;
  }
  // An exception without a cause is still a failure.
  EXPECT_EQ(KX_ERR_FILE_GENERIC, KxFileErrorOf(CFileException(CFileException::none)));
  EXPECT_EQ(KX_ERR_FILE_FILENOTFOUND, KxFileErrorOf(CFileException(CFileException::badPath)));
}

TEST(FileErrorOf, AMissingWriterIsUnsupportedWithItsReasonUntilTheNextCode) {
  KxFileRoads roads;
  roads.ReportMissingWriter(u"no DXF writer is installed");
  EXPECT_EQ(KX_ERR_FILE_UNSUPPORTEDFILETYPE, roads.GetFileError());
  EXPECT_EQ(CString(u"no DXF writer is installed"), roads.GetFailureReason());
  // The same code is set again on purpose: the reason goes because a code was set, not because the
  // code changed.
  roads.SetFileError(KX_ERR_FILE_UNSUPPORTEDFILETYPE);
  EXPECT_TRUE(roads.GetFailureReason().IsEmpty());
}

}  // namespace
