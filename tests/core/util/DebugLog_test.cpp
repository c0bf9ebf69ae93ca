/*
 * Checks that the log functions append UTF-8 text to kxdebug.txt in the folder named by
 * QUARN_INSTALL_DIR. They create the file if needed and return false when it can't be written.
 */
#include "core/util/DebugLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(DebugLog, AppendsToTheLogInTheInstallFolder) {
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_INSTALL_DIR", dir.path().string());
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the logger appends.
  std::ofstream(dir / "kxdebug.txt", std::ios::binary) << "earlier\n";

  EXPECT_TRUE(KxDebugLog(u"first "));
  EXPECT_TRUE(KxDebugLog2(u"second \u00e9"));
  // No line break is added between calls, and U+00E9 becomes the two bytes C3 A9.
  EXPECT_EQ("earlier\nfirst second \xC3\xA9", ReadAll(dir / "kxdebug.txt"));
}

TEST(DebugLog, CreatesTheLogWhenMissing) {
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_INSTALL_DIR", dir.path().string());
  EXPECT_TRUE(KxDebugLog(u"line\n"));
  EXPECT_EQ("line\n", ReadAll(dir / "kxdebug.txt"));
}

TEST(DebugLog, ReportsALogThatCannotBeWritten) {
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_INSTALL_DIR", (dir / "no" / "such" / "folder").string());
  EXPECT_FALSE(KxDebugLog(u"lost"));
}

}  // namespace
