// The control codes of a text's display string, and the escapes of 8-bit
// strings.

#include <gtest/gtest.h>

#include <string>

#include "annotation/text/TextControlCodes.h"
#include "annotation/textlayout/TextEscapes.h"

namespace {

constexpr UINT kWesternCodePage = 1252;

}  // namespace

TEST(TextControlCodes, EachCodeBecomesItsCharacter) {
  struct Case {
    std::u16string text;
    std::u16string shown;
  };
  const Case cases[] = {
      {u"90%%d", u"90\u00B0"},
      {u"%%C20", u"\u00F820"},
      {u"\\U+2205 5", u"\u00F8 5"},
      {u"%%p0.1", u"\u00B10.1"},
      {u"%%uunder%%U", u"under"},
      {u"%%%", u"%"},
      {u"50%%", u"50%"},
      {u"a%%b", u"a%b"},
      // A code-page character by its number (0xB5 is the micro sign in 1252);
      // outside 128..254 the second percent sign and the digits stay.
      {u"%%181m", u"\u00B5m"},
      {u"%%065", u"%065"},
      {u"%%255", u"%255"},
      {u"\\U+00410", u"A0"},
      // Only hexadecimal digits make a character.
      {u"\\u+00zA", u"\\u+00zA"},
      {u"\\M+18140", u"\u4081"},
      {u"\\m+1814", u"\\m+1814"},
      {u"\\U+004", u"\\U+004"},
      {u"plain", u"plain"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CString(c.shown), KxConvertTextControlCodes(CString(c.text), kWesternCodePage))
        << std::string(c.text.begin(), c.text.end());
  }
}

TEST(TextEscapes, DecodesUnicodeAndMultibyteEscapesInPlace) {
  struct Case {
    std::string text;
    std::string decoded;
  };
  const Case cases[] = {
      {"A\\U+0042C", "ABC"},
      {"\\M+18140", "\x81\x40"},
      {"x\\U+00", "x\\U+00"},
      {"\\M+1814", "\\M+1814"},
      // Forms are matched without regard to case once the string holds one
      // written as "\U" or "\M".
      {"\\u+0041\\U+0042", "AB"},
      {"\\u+0041", "\\u+0041"},
      // Hexadecimal up to the first other character.
      {"\\U+4zzzQ", "\x04Q"},
      {"none here", "none here"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(c.decoded.size(), KxDecodeTextEscapes(text)) << c.text;
    EXPECT_EQ(c.decoded, text) << c.text;
  }
}
