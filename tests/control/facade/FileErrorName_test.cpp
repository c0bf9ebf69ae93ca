// Names of file-error codes in messages.

#include "control/facade/FileErrorName.h"

#include <gtest/gtest.h>

namespace {

// Checks KxFileErrorName by table: some codes give a constant's name, 3 gives a worded one, and
// 17, -1 and 27 fall back to the general text.
TEST(FileErrorNames, NamedCodesAndTheRest) {
  const std::pair<long, std::string_view> cases[] = {
      {0, "KX_ERR_FILE_NONE"},
      {2, "KX_ERR_FILE_FILENOTFOUND"},
      {15, "KX_ERR_FILE_FILEDATAERROR"},
      {19, "KX_ERR_FILE_UNCOMPRESSERROR"},
      {26, "KX_ERR_FILE_WRITEONLY"},
      {3, "file exception badPath"},
      {17, "file error"},
      {-1, "file error"},
      {27, "file error"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(name, KxFileErrorName(code)) << code;
}

}  // namespace
