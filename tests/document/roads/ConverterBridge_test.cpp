// The converter bridge's version numbers and its temporary drawings.

#include <gtest/gtest.h>

#include "document/convert/ConverterBridge.h"
#include "document/convert/ConverterVersions.h"
#include "tests/document/roads/StandInDocument.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using namespace quarn::test;

// Checks the mapping between drawing version codes and converter library numbers in both
// directions, that no converter library is reported as loaded, and how temporary names and host
// conversion behave. The TempNames fixture points QUARN_TEMP_DIR at a directory of its own, so
// numbering starts at 0 in each test.
TEST(ConverterVersions, CodesToLibraryNumbers) {
  const WORD expected[] = {9, 10, 11, 13, 16, 19, 21, 23, 25};
  for (WORD code = 0; code < 9; ++code) EXPECT_EQ(KxCadVerToConverterVersion(code), expected[code]) << code;
  // Codes outside 0 to 8 fall back to 23, the number that code 7 has.
  EXPECT_EQ(KxCadVerToConverterVersion(100), 23);
  EXPECT_EQ(KxCadVerToConverterVersion(51), 23);
}

TEST(ConverterVersions, LibraryNumbersToCodes) {
  // Numbers between two known ones go up to the next: 12 gives the code of 13, and 22 that of 23.
  // Past the end, 26 falls back to 7 and not to the highest code, 8.
  const struct {
    WORD number;
    WORD code;
  } cases[] = {{0, 0},  {9, 0},  {10, 1}, {11, 2}, {12, 3}, {13, 3}, {14, 4}, {16, 4}, {17, 5},
               {19, 5}, {20, 6}, {21, 6}, {22, 7}, {23, 7}, {24, 8}, {25, 8}, {26, 7}};
  for (const auto& c : cases) EXPECT_EQ(KxConverterVersionToCadVer(c.number), c.code) << c.number;
}

TEST(ConverterBridge, NoLibraryIsLoaded) {
  const KxConverterModules loaded = KxGetLoadedConverters();
  EXPECT_FALSE(loaded.dwg);
  EXPECT_FALSE(loaded.dgn);
}

class TempNames : public ::testing::Test {
 protected:
  // dir is declared before environment, so its path is ready here, and environment is destroyed
  // first, while the directory still exists.
  TempNames() { environment.Set("QUARN_TEMP_DIR", dir.path().string()); }
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
};

TEST_F(TempNames, TheFirstFreeNumberIsTakenAndNoFileIsReused) {
  CString first;
  ASSERT_TRUE(KxMakeTempFileName(first, u"kxcnv", u".qnb"));
  EXPECT_EQ(first, Text(dir / "kxcnv0.qnb"));
  EXPECT_TRUE(fs::exists(dir / "kxcnv0.qnb"));

  // The link points to a file that does not exist, so a check that follows links would take
  // kxcnv1.qnb for free, and creating it would make target instead.
  fs::create_symlink(dir / "target", dir / "kxcnv1.qnb");
  CString second;
  ASSERT_TRUE(KxMakeTempFileName(second, u"kxcnv", u".qnb"));
  EXPECT_EQ(second, Text(dir / "kxcnv2.qnb"));
  EXPECT_FALSE(fs::exists(dir / "target"));
}

TEST_F(TempNames, WithoutAControlThereIsNoHostToConvert) {
  auto document = KxMakeObject<StandInDocument>();
  WriteText(dir / "plan.dwg", "x");
  EXPECT_FALSE(KxOpenByHostConversion(document.get(), Text(dir / "plan.dwg")));
  EXPECT_FALSE(KxSaveByHostConversion(document.get(), Text(dir / "out.dwg"), 7));
  EXPECT_FALSE(KxOpenByHostConversion(nullptr, Text(dir / "plan.dwg")));
  EXPECT_TRUE(document->saved.empty());
}

}  // namespace
