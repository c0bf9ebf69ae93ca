/*
 * Checks how MText format codes are taken out of a byte string and out of a CString. The byte form
 * rewrites the text in place and returns the last height it read, or 0.0 if there was none; the
 * CString form gives the same result by way of a code page. A table goes through the codes, and
 * separate tests cover the locale, the longest height value and the encodings.
 */
#include "core/convert/MTextCodes.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace {

struct StripCase {
  const char* input;
  bool removeParagraphs;
  const char* expected;
  double height;
};

class StripBytes : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripBytes, RewritesCodes) {
  const StripCase& c = GetParam();
  std::string text = c.input;
  EXPECT_DOUBLE_EQ(KxStripMTextBytes(text, c.removeParagraphs), c.height);
  EXPECT_EQ(text, c.expected);
}

// The space in "Hello world" comes from the input, since a removed \P leaves nothing in its place.
// With removeParagraphs false the \P stays, while the font code and the braces still go.
INSTANTIATE_TEST_SUITE_P(
    Codes, StripBytes,
    ::testing::Values(StripCase{"{\\fArial;Hello\\P world}", true, "Hello world", 0.0},
                      StripCase{"{\\fArial;Hello\\P world}", false, "Hello\\P world", 0.0},
                      StripCase{"\\H2.5;Text", true, "Text", 2.5},
                      StripCase{"\\h1;a\\H3x;b", true, "ab", 3.0},  // the last height wins, lower case too
                      StripCase{"\\H;x", true, "x", 0.0},
                      StripCase{"ab\\H2.5", true, "ab", 0.0},  // no ";": the rest is gone
                      StripCase{"a\\\\b", true, "a\\b", 0.0}, StripCase{"a\\{b\\}c", true, "a{b}c", 0.0},
                      StripCase{"a\\~b", true, "a  b", 0.0}, StripCase{"\\S1^2;", true, " 1 2 ", 0.0},
                      StripCase{"\\S1#2;x", true, " 1 2 x", 0.0},
                      StripCase{"\\S1/2", true, " 1/2", 0.0},  // no ";": runs to the end
                      StripCase{"\\Lunder\\l \\Oover\\o", true, "under over", 0.0},
                      StripCase{"\\C1;red\\A1;\\Q15;\\T2;\\W0.8;x", true, "redx", 0.0},
                      StripCase{"\\Farial", true, "", 0.0},  // argument without ";"
                      StripCase{"\\Xy", true, "\\Xy", 0.0},  // unknown codes keep their backslash
                      StripCase{"end\\", true, "end\\", 0.0}, StripCase{"", true, "", 0.0}));

TEST(StripBytes, HeightIgnoresTheNumericLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because the next setlocale call may overwrite the string behind the pointer.
  const std::string saved = old ? old : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
  // German uses a decimal comma, so a conversion that followed the locale would stop at the point
  // and return 2.
  std::string text = "\\H2.5;x";
  const double height = KxStripMTextBytes(text, true);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(height, 2.5);
}

// 96 zeros and the 7 are the longest value that still counts. One zero more loses the height, but
// the code is removed from the text either way.
TEST(StripBytes, OverlongHeightValueIsDroppedWithoutHeight) {
  std::string ok = "\\H" + std::string(96, '0') + "7;x";  // 97 characters of value
  EXPECT_DOUBLE_EQ(KxStripMTextBytes(ok, true), 7.0);
  EXPECT_EQ(ok, "x");
  std::string tooLong = "\\H" + std::string(97, '0') + "7;x";  // 98
  EXPECT_DOUBLE_EQ(KxStripMTextBytes(tooLong, true), 0.0);
  EXPECT_EQ(tooLong, "x");
}

TEST(StripCodes, GoesThroughTheCodePage) {
  CString text(u"{\\fArial;Gr\u00FC\u00DFe\\P\\H1.5;\u00E9t\u00E9}");
  EXPECT_DOUBLE_EQ(KxStripMTextCodes(1252, text, true), 1.5);
  EXPECT_EQ(text, CString(u"Gr\u00FC\u00DFe\u00E9t\u00E9"));

  // 65001 is UTF-8, where each of these two characters takes three bytes.
  CString utf8(u"\u4E2D\\P\u6587");
  KxStripMTextCodes(65001, utf8, true);
  EXPECT_EQ(utf8, CString(u"\u4E2D\u6587"));
}

TEST(StripCodes, UnknownCodePageFallsBackToTheAnsiCodePage) {
  // The text is plain ASCII, so the result does not depend on which ANSI code page the system has.
  CString text(u"\\H4;abc\\~");
  EXPECT_DOUBLE_EQ(KxStripMTextCodes(12345, text, true), 4.0);
  EXPECT_EQ(text, CString(u"abc  "));
}

TEST(StripCodes, EmptyTextStaysEmpty) {
  CString text;
  EXPECT_DOUBLE_EQ(KxStripMTextCodes(1252, text, false), 0.0);
  EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
