/*
 * Checks how BSTR strings are laid out, reallocated and owned: a length prefix, the characters,
 * then two zero bytes. A table of allocation calls feeds one parameterized test, while plain tests
 * cover null strings, reallocation and the CBstr owner. A string made by a raw call ends in
 * SysFreeString, in a reallocation to null or in the CBstr that took it over.
 */
#include "platform/com/Bstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct LengthCase {
  const char* name;
  BSTR (*make)();
  // Counts whole 16-bit units, so an odd byte length rounds down: 3 bytes give 3 / 2 = 1
  // character.
  UINT chars;
  UINT bytes;
};

const LengthCase kLengthCases[] = {
    {"plain", [] { return SysAllocString(u"abc"); }, 3, 6},
    {"embedded NULs kept", [] { return SysAllocStringLen(u"a\0b", 3); }, 3, 6},
    {"empty", [] { return SysAllocString(u""); }, 0, 0},
    {"zeros from null text", [] { return SysAllocStringLen(nullptr, 4); }, 4, 8},
    {"odd byte count", [] { return SysAllocStringByteLen("abc", 3); }, 1, 3},
};

class BstrLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(BstrLength, LengthsAndTerminator) {
  const LengthCase& c = GetParam();
  BSTR s = c.make();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), c.chars);
  EXPECT_EQ(SysStringByteLen(s), c.bytes);
  // Two zero bytes follow the counted bytes, so the string also reads as
  // NUL-terminated.
  const char* bytes = reinterpret_cast<const char*>(s);
  EXPECT_EQ(bytes[c.bytes], 0);
  EXPECT_EQ(bytes[c.bytes + 1], 0);
  // The prefix in front of the characters holds the byte length.
  DWORD prefix = 0;
  std::memcpy(&prefix, bytes - 4, 4);
  EXPECT_EQ(prefix, c.bytes);
  SysFreeString(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, BstrLength, ::testing::ValuesIn(kLengthCases), [](const auto& info) {
  // GoogleTest allows no blanks in test names, so "embedded NULs kept" becomes
  // "embedded_NULs_kept".
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == ' ') ch = '_';
  return n;
});

TEST(Bstr, EmbeddedNulContentSurvives) {
  BSTR s = SysAllocStringLen(u"a\0b", 3);
  EXPECT_EQ(std::u16string(s, SysStringLen(s)), std::u16string(u"a\0b", 3));
  SysFreeString(s);
}

TEST(Bstr, NullIsEmptyAndFreeable) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);
}

TEST(Bstr, ReAllocFromItsOwnTail) {
  BSTR s = SysAllocString(u"hello world");
  // The new text lies inside the old string, which must outlive the copy.
  ASSERT_TRUE(SysReAllocString(&s, s + 6));
  EXPECT_EQ(std::u16string(s), u"world");
  EXPECT_EQ(SysStringLen(s), 5u);
  ASSERT_TRUE(SysReAllocString(&s, nullptr));
  EXPECT_EQ(s, nullptr);
  EXPECT_FALSE(SysReAllocString(nullptr, u"x"));
}

TEST(Bstr, OwnerCopiesDeeplyAndKeepsEmbeddedNuls) {
  const CBstr a(std::u16string_view(u"x\0y", 3));
  CBstr b = a;
  ASSERT_NE(a.get(), b.get());
  EXPECT_EQ(b.view(), std::u16string_view(u"x\0y", 3));
  // Detach leaves b without the string and Attach makes c its owner, so it is freed once and not
  // by both.
  BSTR handed = b.Detach();
  EXPECT_EQ(b.get(), nullptr);
  const CBstr c = CBstr::Attach(handed);
  EXPECT_EQ(c.Length(), 3u);
  CBstr d(u"old");
  *d.out() = SysAllocString(u"new");
  EXPECT_EQ(d.str(), u"new");
  EXPECT_TRUE(CBstr().empty());
  EXPECT_EQ(CBstr().view(), u"");
}

}  // namespace
