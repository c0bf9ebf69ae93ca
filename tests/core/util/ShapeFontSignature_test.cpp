/*
 * Checks how a shape font's kind is told from the signature text at the start of the file,
 * regardless of its name. Each sample is written to disk and put to the three tests in turn; a
 * file matches one kind at most.
 */
#include "core/util/ShapeFontSignature.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

struct Case {
  const char* name;
  std::string firstBytes;
  bool uni;
  bool shape;
  bool big;
};

TEST(ShapeFontSignature, ReadsTheKindFromTheFirstLine) {
  quarn::test::TempDir dir;
  // Leading spaces are allowed, and both shapes 1.0 and 1.1 count while 2.0 does not. The "late"
  // sample puts 130 spaces in front, which pushes the signature past the 128 characters examined.
  const Case cases[] = {
      {"uni", "AutoCAD-86 unifont 1.0\r\n\x1a", true, false, false},
      {"shapes10", "AutoCAD-86 shapes 1.0\r\n\x1a", false, true, false},
      {"shapes11", "AutoCAD-86 shapes 1.1\r\n\x1a", false, true, false},
      {"big", "AutoCAD-86 bigfont 1.0\r\n\x1a", false, false, true},
      {"padded", "  AutoCAD-86 shapes 1.0", false, true, false},
      // Only the first line counts.
      {"secondline", "header\nAutoCAD-86 shapes 1.0\n", false, false, false},
      // Past the first 128 characters the signature is not seen.
      {"late", std::string(130, ' ') + "AutoCAD-86 shapes 1.0", false, false, false},
      {"other", "AutoCAD-86 shapes 2.0", false, false, false},
      {"empty", "", false, false, false},
  };
  for (const Case& c : cases) {
    const auto path = dir / c.name;
    // The temporary stream closes with this statement, so the bytes are written out before the
    // tests open the file.
    std::ofstream(path, std::ios::binary) << c.firstBytes;
    const CString name = CString::FromUtf8(path.string());
    EXPECT_EQ(c.uni, ShxIsUniFont(name) != FALSE) << c.name;
    EXPECT_EQ(c.shape, ShxIsShapeFile(name) != FALSE) << c.name;
    EXPECT_EQ(c.big, ShxIsBigFont(name) != FALSE) << c.name;
  }
}

// A failed open is answered with a plain no from each test, so callers can't tell it from a file
// of another kind.
TEST(ShapeFontSignature, AFileThatCannotBeOpenedIsNoFont) {
  quarn::test::TempDir dir;
  const CString missing = CString::FromUtf8((dir / "missing.shx").string());
  EXPECT_FALSE(ShxIsUniFont(missing));
  EXPECT_FALSE(ShxIsShapeFile(missing));
  EXPECT_FALSE(ShxIsBigFont(missing));
}

}  // namespace
