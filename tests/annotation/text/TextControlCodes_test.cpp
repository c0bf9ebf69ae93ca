// The display form of a text's string as the text entity asks for it: each
// control code, in either case, and the forms too short or out of range to
// be one.

#include <gtest/gtest.h>

#include "annotation/textlayout/TextControlCodes.h"
#include "platform/mfc/String.h"

namespace {

constexpr UINT kWesternEurope = 1252;

TEST(TextControlCodes, EachCodeBecomesItsCharacter) {
  struct Case {
    const char16_t* stored;
    const char16_t* shown;
  };
  const Case cases[] = {
      {u"%%d", u"\u00B0"},
      {u"%%D", u"\u00B0"},
      {u"%%p", u"\u00B1"},
      {u"%%C", u"\u00F8"},
      {u"\\U+2205", u"\u00F8"},
      {u"%%%", u"%"},
      {u"%%uunder%%u", u"under"},
      {u"50%%", u"50%"},
      {u"%%", u"%"},
      {u"%%x", u"%x"},
      {u"A\\U+00B0B", u"A\u00B0B"},
      {u"a\\u+00e9", u"a\u00E9"},
      {u"\\M+18140", u"\u4081"},
      {u"%%233", u"\u00E9"},     // é in the code page
      {u"%%065", u"%065"},       // below 128: the code's own characters
      {u"%%255", u"%255"},       // above 254
      {u"\\U+00B", u"\\U+00B"},  // too short
      {u"x\\M+1814", u"x\\M+1814"},
      {u"plain", u"plain"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CString(c.shown), CString(ConvertTextControlCodes(c.stored, kWesternEurope)))
        << CString(c.stored).ToUtf8();
  }
}

}  // namespace
