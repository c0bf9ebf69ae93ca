// The escapes of 8-bit strings.

#include <gtest/gtest.h>

#include <string>

#include "annotation/textlayout/TextEscapes.h"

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
