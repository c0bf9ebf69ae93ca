/*
 * Checks conversion between code page bytes and UTF-16 through MultiByteToWideChar and
 * WideCharToMultiByte, mostly with tables of cases. ToWide and ToBytes make the usual pair of
 * calls, one for the size and one for the data, and the parameterised tests compare their results
 * with the expected text. The failure tests call the functions directly, because they look at the
 * 0 result and the code left in GetLastError. The last tests change the ANSI code page through the
 * environment and convert a long text.
 */
#include "platform/win32/CodePage.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks for the size with a null target, then converts into a string of exactly that size. The byte
// count is passed explicitly, so embedded zeros are converted and no terminator is added. A failed
// size call gives 0 and so an empty string; the second call is then left out, since a target
// length of 0 would only ask for the size again.
std::u16string ToWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
  const int size = MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::u16string wide(static_cast<std::size_t>(size), u'\0');
  if (size > 0) {
    EXPECT_EQ(size,
              MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size));
  }
  return wide;
}

// Works like ToWide in the other direction. usedDefault goes to both calls, so after a successful
// conversion it holds the answer of the second one. It must stay null for CP_UTF8, which refuses
// the call otherwise.
std::string ToBytes(UINT codePage, const std::u16string& wide, BOOL* usedDefault = nullptr) {
  const int size =
      WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, usedDefault);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0) {
    EXPECT_EQ(size, WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size,
                                        nullptr, usedDefault));
  }
  return bytes;
}

// One text in both forms. Each row must convert exactly in both directions, so characters that
// only map one way do not belong here.
struct RoundTripCase {
  const char* name;
  UINT codePage;
  std::string bytes;
  std::u16string wide;
};

class CodePageRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CodePageRoundTrip, BytesAndCharactersMapBothWays) {
  const auto& c = GetParam();
  EXPECT_EQ(c.wide, ToWide(c.codePage, c.bytes));
  // Starts as TRUE so that the check below passes only if the conversion itself writes FALSE.
  BOOL usedDefault = TRUE;
  // The Unicode pages get a null pointer, because a used-default flag makes a CP_UTF8 call fail
  // with ERROR_INVALID_PARAMETER.
  const bool unicode = c.codePage == CP_UTF8 || c.codePage == CP_UTF16LE;
  EXPECT_EQ(c.bytes, ToBytes(c.codePage, c.wide, unicode ? nullptr : &usedDefault));
  if (!unicode) {
    EXPECT_FALSE(usedDefault);
  }
}

// A row's wide text may be longer or shorter than its bytes. In Utf8, the three bytes E2 82 AC
// become one unit, 20AC, and the four bytes F0 9F 98 80 become a surrogate pair. The Utf16 row
// gives its length of 4 because the second byte is zero and would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Table, CodePageRoundTrip,
    testing::Values(
        RoundTripCase{"Euro1252", 1252, "\x80", u"\u20AC"}, RoundTripCase{"EAcute1252", 1252, "\xE9", u"\u00E9"},
        RoundTripCase{"Mixed1252", 1252, "a\x80z\xE9", u"a\u20ACz\u00E9"},
        // Bytes that 1252 leaves unassigned pass through as C1 controls.
        RoundTripCase{"Unassigned1252", 1252, "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        RoundTripCase{"Hiragana932", 932, "\x82\xA0", u"\u3042"},
        RoundTripCase{"Halfwidth932", 932, "A\xB1", u"A\uFF71"}, RoundTripCase{"Han936", 936, "\xD6\xD0", u"\u4E2D"},
        RoundTripCase{"Hangul949", 949, "\xC7\xD1", u"\uD55C"}, RoundTripCase{"Han950", 950, "\xA4\xA4", u"\u4E2D"},
        RoundTripCase{"Cyrillic1251", 1251, "\xC0\xFF", u"\u0410\u044F"},
        RoundTripCase{"Greek1253", 1253, "\xC1", u"\u0391"}, RoundTripCase{"Thai874", 874, "\xA1", u"\u0E01"},
        // 1258 holds the last letter back for a combining mark that may follow.
        RoundTripCase{"Vietnamese1258", 1258, "a\xC3", u"a\u0102"}, RoundTripCase{"Box437", 437, "\xC9", u"\u2554"},
        RoundTripCase{"Dos850", 850, "\x82", u"\u00E9"}, RoundTripCase{"Cyrillic866", 866, "\x80", u"\u0410"},
        RoundTripCase{"Latin2Iso", 28592, "\xA1", u"\u0104"}, RoundTripCase{"MacRoman", 10000, "\x8E", u"\u00E9"},
        RoundTripCase{"MacRomanDrawingNumber", 1000, "\x8E", u"\u00E9"},
        RoundTripCase{"Gb2312", 20936, "\xD6\xD0", u"\u4E2D"}, RoundTripCase{"Johab", 1361, "\x88\x61", u"\uAC00"},
        RoundTripCase{"Ascii", 20127, "Az", u"Az"},
        RoundTripCase{"Utf8", CP_UTF8, "\xE2\x82\xAC\xF0\x9F\x98\x80", u"\u20AC\U0001F600"},
        RoundTripCase{"Utf8Edges", CP_UTF8, "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
                      u"\u007F\u0080\u07FF\u0800\uFFFF\U0010FFFF"},
        RoundTripCase{"Utf16", CP_UTF16LE, std::string("A\0\xAC\x20", 4), u"A\u20AC"}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Every Windows code page the drawing's code-page list can name must convert.
TEST(CodePage, EveryDrawingCodePageIsValid) {
  // Numbers from the drawing's list are passed on as they are, so 1000 has to be accepted beside
  // the usual Windows numbers. The MacRomanDrawingNumber row above shows that it maps 8E just as
  // 10000 does.
  const std::vector<UINT> pages = {28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 437, 850, 852,  855,
                                   857,   860,   861,   863,   864,   865,   869,   932,   1000,  950, 949, 1361, 866,
                                   1250,  1251,  1252,  20936, 1253,  1254,  1255,  1256,  1257,  874, 936, 1258};
  for (const UINT page : pages) {
    EXPECT_TRUE(IsValidCodePage(page)) << page;
    // Being listed as valid is not enough: the size query makes the page convert something, and
    // the letter A is one character in all of them.
    EXPECT_EQ(1, MultiByteToWideChar(page, 0, "A", 1, nullptr, 0)) << page;
  }
}

// Wide text with a character the code page lacks, and the bytes expected when each such character
// turns into the default '?'.
struct UnmappableCase {
  const char* name;
  UINT codePage;
  std::u16string wide;
  std::string expected;
};

class CodePageUnmappable : public testing::TestWithParam<UnmappableCase> {};

TEST_P(CodePageUnmappable, BecomesDefaultCharacterAndSaysSo) {
  const auto& c = GetParam();
  // Starts as FALSE, the opposite of the round trip test, so only a write by the conversion can
  // satisfy the check.
  BOOL usedDefault = FALSE;
  EXPECT_EQ(c.expected, ToBytes(c.codePage, c.wide, &usedDefault));
  EXPECT_TRUE(usedDefault);
}

INSTANTIATE_TEST_SUITE_P(Table, CodePageUnmappable,
                         testing::Values(UnmappableCase{"HanIn1252", 1252, u"a\u4E2Db", "a?b"},
                                         // A character outside the BMP is one character, so one '?'.
                                         UnmappableCase{"EmojiIn1252", 1252, u"\U0001F600", "?"},
                                         UnmappableCase{"LoneSurrogateIn1252", 1252, u"x\xD800y", "x?y"},
                                         UnmappableCase{"CyrillicInAscii", 20127, u"\u0416", "?"},
                                         UnmappableCase{"HangulIn932", 932, u"\uD55C", "?"}),
                         [](const testing::TestParamInfo<UnmappableCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CodePage, CallerDefaultCharacterReplacesUnmappable) {
  const std::u16string wide = u"\u4E2D";
  char out[4] = {};
  BOOL usedDefault = FALSE;
  // The default character given by the caller takes the place of '?', and the flag is still set.
  // The result is 1 because a source length of 1 leaves out the terminator.
  ASSERT_EQ(1, WideCharToMultiByte(1252, 0, wide.data(), 1, out, 4, "#", &usedDefault));
  EXPECT_EQ('#', out[0]);
  EXPECT_TRUE(usedDefault);
}

// Malformed bytes, with the text they give when MB_ERR_INVALID_CHARS is not set.
struct InvalidInputCase {
  const char* name;
  UINT codePage;
  std::string bytes;
  std::u16string expected;
};

class CodePageInvalidInput : public testing::TestWithParam<InvalidInputCase> {};

// The same bytes go through twice. Without the flag the bad parts are replaced; with it the call
// returns 0. The strict call only asks for the size, so the input must be checked even when there
// is no target buffer.
TEST_P(CodePageInvalidInput, IsReplacedOrRefusedWhenStrict) {
  const auto& c = GetParam();
  EXPECT_EQ(c.expected, ToWide(c.codePage, c.bytes));
  // Clears the error first, so a code left by an earlier call cannot pass for the expected one.
  SetLastError(0);
  EXPECT_EQ(0, MultiByteToWideChar(c.codePage, MB_ERR_INVALID_CHARS, c.bytes.data(), static_cast<int>(c.bytes.size()),
                                   nullptr, 0));
  EXPECT_EQ(static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
}

// In UTF-8, a sequence that starts well and is cut short gives one U+FFFD: E2 82 at the end
// becomes a single one. Where the second byte cannot follow the lead, each byte is replaced alone,
// so E0 80 AF gives three. The double-byte pages use '?' instead. In BadTrailByte936 only the lead
// 81 is replaced and 7F survives as a character; its literal is split because "\x7Fb" would be
// read as one longer escape.
INSTANTIATE_TEST_SUITE_P(
    Table, CodePageInvalidInput,
    testing::Values(InvalidInputCase{"Utf8StrayContinuation", CP_UTF8, "a\x80z", u"a\uFFFDz"},
                    InvalidInputCase{"Utf8Overlong", CP_UTF8, "\xC0\xAF", u"\uFFFD\uFFFD"},
                    InvalidInputCase{"Utf8EncodedSurrogate", CP_UTF8, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    InvalidInputCase{"Utf8Truncated", CP_UTF8, "a\xE2\x82", u"a\uFFFD"},
                    InvalidInputCase{"Utf8OverlongThreeByte", CP_UTF8, "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                    InvalidInputCase{"Utf8AboveUnicode", CP_UTF8, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    InvalidInputCase{"Utf8NeverALead", CP_UTF8, "\xF5z", u"\uFFFDz"},
                    InvalidInputCase{"Utf8CutBeforeAscii", CP_UTF8, "\xF0\x9F\x98z", u"\uFFFDz"},
                    InvalidInputCase{"LeadByteAtEnd932", 932, "a\x82", u"a?"},
                    InvalidInputCase{"BadTrailByte936", 936,
                                     "\x81\x7F"
                                     "b",
                                     u"?\u007Fb"}),
    [](const testing::TestParamInfo<InvalidInputCase>& info) { return std::string(info.param.name); });

// A length of -1 means the source ends at its zero, and that zero is converted and counted too: a,
// é and the terminator make 3, for the size query and the conversion alike. The comparisons use an
// explicit length of 3 so that the terminator is compared as well.
TEST(CodePage, MinusOneLengthConvertsAndCountsTheTerminator) {
  char16_t wide[8] = {};
  EXPECT_EQ(3, MultiByteToWideChar(1252, 0, "a\xE9", -1, nullptr, 0));
  ASSERT_EQ(3, MultiByteToWideChar(1252, 0, "a\xE9", -1, wide, 8));
  EXPECT_EQ(std::u16string(u"a\u00E9\0", 3), std::u16string(wide, 3));

  // Filled with 'x' so that a terminator which is counted but not written shows up in the third
  // byte.
  char bytes[8] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(3, WideCharToMultiByte(1252, 0, u"a\u00E9", -1, nullptr, 0, nullptr, nullptr));
  ASSERT_EQ(3, WideCharToMultiByte(1252, 0, u"a\u00E9", -1, bytes, 8, nullptr, nullptr));
  EXPECT_EQ(std::string("a\xE9\0", 3), std::string(bytes, 3));
}

TEST(CodePage, BufferTooSmallFailsWithInsufficientBuffer) {
  char16_t wide[2] = {};
  SetLastError(0);
  // Three characters do not fit into two units. The call must return 0, not the number that would
  // have fitted.
  EXPECT_EQ(0, MultiByteToWideChar(1252, 0, "abc", 3, wide, 2));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());

  char bytes[1] = {};
  SetLastError(0);
  // One character is not always one byte: U+3042 is 82 A0 in code page 932, so a single byte of
  // room is too little.
  EXPECT_EQ(0, WideCharToMultiByte(932, 0, u"\u3042", 1, bytes, 1, nullptr, nullptr));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());

  // Exactly the size needed is enough.
  char exact[2] = {};
  EXPECT_EQ(2, WideCharToMultiByte(932, 0, u"\u3042", 1, exact, 2, nullptr, nullptr));
}

// Arguments for one call that must be refused before anything is converted.
struct BadCallCase {
  const char* name;
  UINT codePage;
  const char* source;
  int sourceLength;
  int targetLength;
};

class CodePageBadCall : public testing::TestWithParam<BadCallCase> {};

TEST_P(CodePageBadCall, FailsWithInvalidParameter) {
  const auto& c = GetParam();
  char16_t target[4] = {};
  SetLastError(0);
  // targetLength also selects the pointer. Both 0 and -1 pass a null target, so the NegativeTarget
  // row is refused for its length, while 0 is the ordinary size query.
  EXPECT_EQ(0, MultiByteToWideChar(c.codePage, 0, c.source, c.sourceLength, c.targetLength > 0 ? target : nullptr,
                                   c.targetLength));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

// Each row has one wrong argument and is otherwise a valid call. The negative source length is -2
// because -1 has a meaning of its own.
INSTANTIATE_TEST_SUITE_P(Table, CodePageBadCall,
                         testing::Values(BadCallCase{"UnknownCodePage", 4242, "a", 1, 0},
                                         BadCallCase{"NullSource", 1252, nullptr, 1, 0},
                                         BadCallCase{"ZeroLength", 1252, "a", 0, 0},
                                         BadCallCase{"NegativeLength", 1252, "a", -2, 0},
                                         BadCallCase{"NegativeTarget", 1252, "a", 1, -1}),
                         [](const testing::TestParamInfo<BadCallCase>& info) { return std::string(info.param.name); });

TEST(CodePage, UnknownCodePageFailsForWideToBytesToo) {
  SetLastError(0);
  EXPECT_EQ(0, WideCharToMultiByte(4242, 0, u"a", 1, nullptr, 0, nullptr, nullptr));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
  EXPECT_FALSE(IsValidCodePage(4242));
}

// The text is plain ASCII and needs no replacement, so it is the mere presence of the usedDefault
// pointer that makes the call fail.
TEST(CodePage, Utf8RefusesADefaultCharacter) {
  BOOL usedDefault = FALSE;
  SetLastError(0);
  EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 0, nullptr, &usedDefault));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

// Without the strict flag a lone surrogate becomes U+FFFD, which is EF BF BD in UTF-8. With
// WC_ERR_INVALID_CHARS even the size query fails.
TEST(CodePage, Utf8LoneSurrogateIsReplacedUnlessStrict) {
  EXPECT_EQ("\xEF\xBF\xBD", ToBytes(CP_UTF8, std::u16string(1, char16_t{0xDC00})));
  const char16_t lone[] = {0xD800};
  EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, 1, nullptr, 0, nullptr, nullptr));
  EXPECT_EQ(static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
}

// The variable changes several times within one process, so GetACP has to notice each new value;
// an answer kept from the first call would fail at the second setting.
TEST(CodePage, AnsiCodePageFollowsTheSetting) {
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_ANSI_CODEPAGE", "1251");
  EXPECT_EQ(1251u, GetACP());
  // The same byte C0 shows which page is in force: U+0410 under 1251, and U+00C0 under 1252
  // further down.
  EXPECT_EQ(u"\u0410", ToWide(CP_ACP, "\xC0"));
  EXPECT_EQ(u"\u0410", ToWide(CP_THREAD_ACP, "\xC0"));
  // The OEM page has no setting here and follows the ANSI page: 866 goes with 1251, and 437 with
  // 1252.
  EXPECT_EQ(866u, GetOEMCP());

  environment.Set("QUARN_ANSI_CODEPAGE", "1252");
  EXPECT_EQ(1252u, GetACP());
  EXPECT_EQ(u"\u00C0", ToWide(CP_ACP, "\xC0"));
  EXPECT_EQ("\x80", ToBytes(CP_ACP, u"\u20AC"));
  EXPECT_EQ(437u, GetOEMCP());

  // A setting that names no converter falls back instead of breaking every CP_ACP call.
  environment.Set("QUARN_ANSI_CODEPAGE", "nonsense");
  EXPECT_EQ(1252u, GetACP());
  // A well-formed number is not enough either. 4242 names no known page, so the answer is 1252,
  // just as for text that is no number or for no setting at all.
  environment.Set("QUARN_ANSI_CODEPAGE", "4242");
  EXPECT_EQ(1252u, GetACP());
  environment.Unset("QUARN_ANSI_CODEPAGE");
  EXPECT_EQ(1252u, GetACP());
}

// The text is 15000 bytes and 10000 characters long. Its pattern repeats every three bytes, so a
// chunk border can fall inside a character: one after 4096 bytes, for example, would separate 82
// from A0, since 4096 is 3 * 1365 + 1. State must carry over such a border for the text to come
// out whole.
TEST(CodePage, LongTextCrossesConverterChunks) {
  std::string bytes;
  std::u16string wide;
  for (int i = 0; i < 5000; ++i) {
    bytes +=
        "\x82\xA0"
        "b";
    wide += u"\u3042b";
  }
  EXPECT_EQ(wide, ToWide(932, bytes));
  EXPECT_EQ(bytes, ToBytes(932, wide));
}

}  // namespace
