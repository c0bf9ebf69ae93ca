/*
 * Checks CString, a string of char16_t units with the editing, searching and formatting calls of
 * MFC. The expected values fix its edge rules: out-of-range positions are clamped by the
 * extracting and editing calls but throw in GetAt and SetAt, and a null pointer counts as empty
 * text. Narrow text is taken as UTF-8. Tables hold results that are computed while the table is
 * built, and the loop below each table compares them and names the row that failed.
 */
#include "platform/mfc/String.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/mfc/Exception.h"

namespace {

TEST(String, ConstructsFromEveryForm) {
  EXPECT_EQ(CString(static_cast<const char16_t*>(nullptr)), u"");
  EXPECT_EQ(CString(u"abc"), u"abc");
  // The view is not terminated after "bcd", so the constructor must go by its length.
  EXPECT_EQ(CString(std::u16string_view(u"abcdef").substr(1, 3)), u"bcd");
  EXPECT_EQ(CString(u'x', 3), u"xxx");
  // A negative repeat count gives an empty string instead of an error.
  EXPECT_EQ(CString(u'x', -2), u"");
  EXPECT_EQ(CString(u"ab\0cd", 5).GetLength(), 5);
  // The literal is split because the "e" would otherwise be read as a further hex digit of \x9F.
  EXPECT_EQ(CString("Gr\xC3\xBC\xC3\x9F"
                    "e"),
            u"Grüße");
  EXPECT_EQ(CString(static_cast<const char*>(nullptr)), u"");
}

TEST(String, Utf8RoundTripAndReplacement) {
  const CString text = CString::FromUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC");
  // The length counts UTF-16 units, not characters: 2 + 1 + 1 = 4.
  EXPECT_EQ(text.GetLength(), 4);  // surrogate pair + space + euro
  EXPECT_EQ(text.ToUtf8(), "\xF0\x9F\x98\x80 \xE2\x82\xAC");
  // Half a surrogate pair has no UTF-8 form, so it comes out as U+FFFD, the bytes EF BF BD.
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(CString(lone).ToUtf8(),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(String, ValueSemantics) {
  CString a(u"one");
  CString b = a;
  // Changing the copy must leave the source alone, whether or not the two share storage inside.
  b += u"two";
  EXPECT_EQ(a, u"one");
  CString c = std::move(b);
  EXPECT_EQ(c, u"onetwo");
  a = c;
  a.SetAt(0, u'O');
  EXPECT_EQ(c, u"onetwo");
  EXPECT_EQ(a, u"Onetwo");
}

TEST(String, ElementAccessChecksTheIndex) {
  CString text(u"ab");
  EXPECT_EQ(text.GetAt(1), u'b');
  EXPECT_EQ(text[0], u'a');
  EXPECT_THROW(text.GetAt(2), CInvalidArgException);
  EXPECT_THROW(text.GetAt(-1), CInvalidArgException);
  EXPECT_THROW(text.SetAt(2, u'c'), CInvalidArgException);
  // The index equal to the length is refused by GetAt, yet the terminator is there for code that
  // reads the raw pointer.
  EXPECT_EQ(text.GetString()[2], u'\0');
}

TEST(String, BufferAccess) {
  CString text(u"abc");
  char16_t* buffer = text.GetBuffer(10);
  EXPECT_EQ(buffer[0], u'a');  // contents kept
  buffer[3] = u'd';
  buffer[4] = u'\0';
  // Without an argument the length is measured up to the terminator, here 4. The buffer may have
  // been written without the string knowing, so this call must follow before the string is used
  // again.
  text.ReleaseBuffer();
  EXPECT_EQ(text, u"abcd");

  // Sets the length to 2, so "abcd" is cut to "ab"; -1 then measures again and finds the same.
  buffer = text.GetBufferSetLength(2);
  text.ReleaseBuffer(-1);
  EXPECT_EQ(text, u"ab");

  buffer = text.GetBuffer(8);
  buffer[0] = u'z';
  // An explicit length wins over the terminator: only the "z" is kept of "zb".
  text.ReleaseBuffer(1);
  EXPECT_EQ(text, u"z");

  text.GetBuffer(2);
  // The request was for 2 units, so 100 is brought down to 2.
  text.ReleaseBuffer(100);  // never beyond the buffer
  EXPECT_EQ(text.GetLength(), 2);
}

TEST(String, ConcatenationAndComparison) {
  const CString a(u"ab");
  EXPECT_EQ(a + u"c", u"abc");
  EXPECT_EQ(u"c" + a, u"cab");
  EXPECT_EQ(a + u'!', u"ab!");
  EXPECT_EQ(u'!' + a, u"!ab");
  EXPECT_EQ(a + a, u"abab");
  EXPECT_TRUE(a == u"ab");
  EXPECT_TRUE(u"ab" == a);
  EXPECT_TRUE(a != u"abc");
  EXPECT_TRUE(a == "ab");
  EXPECT_TRUE(a < CString(u"b"));
  EXPECT_TRUE(a < u"abc");
  EXPECT_TRUE(CString(u"B") < CString(u"a"));  // ordinal, not case-folded
  EXPECT_EQ(a.Compare(u"ab"), 0);
  // Exactly -1, 0 or 1 is expected, not just the sign.
  EXPECT_EQ(a.Compare(u"b"), -1);
  EXPECT_EQ(a.Compare(u"a"), 1);
  EXPECT_EQ(a.Compare(nullptr), 1);
}

TEST(String, CompareNoCase) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int expected;
  };
  // Folding works unit by unit, so "straße" does not equal "STRASSE": after "stra" the ß is
  // compared with "s" and sorts behind it. In the row "ab" against "AB C" the shorter text is a
  // prefix and sorts first.
  const Case cases[] = {
      {u"Layer", u"LAYER", 0}, {u"straße", u"STRASSE", 1},  // ß has no single upper case
      {u"ÄÖÜ", u"äöü", 0},     {u"ŁÓDŹ", u"łódź", 0},
      {u"ΣΙΓΜΑ", u"σιγμα", 0}, {u"МОСКВА", u"москва", 0},
      {u"ЁЖ", u"ёж", 0},       {u"a", u"B", -1},
      {u"_", u"a", -1},  // folded to lower case: '_' (0x5F) sorts before 'a'
      {u"ab", u"AB C", -1},    {u"", u"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.expected) << CString(c.a) << " / " << CString(c.b);
  }
}

TEST(String, CaseMapping) {
  // Both σ and the final form ς become Σ, while Σ goes back to σ only, so upper and lower case do
  // not always round-trip. The ÿ leaves the Latin-1 range for Ÿ, and × must stay although it lies
  // among the capital letters.
  EXPECT_EQ(CString(u"aZ9äÿőŀžσςя ё").MakeUpper(), u"AZ9ÄŸŐĿŽΣΣЯ Ё");
  EXPECT_EQ(CString(u"AZ9ÄŸŐĿŽΣЯ Ё×").MakeLower(), u"az9äÿőŀžσя ё×");
  EXPECT_EQ(CString(u"abc").MakeReverse(), u"cba");
}

TEST(String, ExtractionClampsOutOfRangeArguments) {
  const CString text(u"abcdef");
  struct Case {
    CString actual;
    const char16_t* expected;
  };
  // A negative start becomes 0 and the count stays, so Mid(-1, 2) gives "ab". With INT32_MAX as
  // count the sum of start and count would overflow an int, so the rest of the text must be worked
  // out by subtraction or a similar way.
  const Case cases[] = {
      {text.Left(2), u"ab"},
      {text.Left(-1), u""},
      {text.Left(99), u"abcdef"},
      {text.Right(2), u"ef"},
      {text.Right(-3), u""},
      {text.Right(99), u"abcdef"},
      {text.Mid(4), u"ef"},
      {text.Mid(-2), u"abcdef"},
      {text.Mid(6), u""},
      {text.Mid(99), u""},
      {text.Mid(1, 2), u"bc"},
      {text.Mid(-1, 2), u"ab"},
      {text.Mid(4, 99), u"ef"},
      {text.Mid(2, -1), u""},
      {text.Mid(INT32_MAX, INT32_MAX), u""},
      {text.Mid(1, INT32_MAX), u"bcdef"},
      {text.SpanIncluding(u"cba"), u"abc"},
      {text.SpanExcluding(u"dx"), u"abc"},
      {text.SpanIncluding(u"x"), u""},
      {text.SpanExcluding(u"x"), u"abcdef"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
}

TEST(String, Searching) {
  const CString text(u"a.b.c");
  struct Case {
    int actual;
    int expected;
  };
  // An empty text is found at any start up to the length 5, but not at 6. FindOneOf returns the
  // first place in the text, not the first of the set: "b" at 2 comes before "c" at 4.
  const Case cases[] = {
      {text.Find(u'.'), 1},        {text.Find(u'.', 2), 3},      {text.Find(u'.', 4), -1},
      {text.Find(u'.', -1), -1},   {text.Find(u'.', 99), -1},    {text.Find(u"b.c"), 2},
      {text.Find(u"b", 3), -1},    {text.Find(u"", 5), 5},       {text.Find(u"", 6), -1},
      {text.ReverseFind(u'.'), 3}, {text.ReverseFind(u'x'), -1}, {text.FindOneOf(u"cb"), 2},
      {text.FindOneOf(u"xy"), -1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
}

TEST(String, EditingReturnsCountsAndLengths) {
  // The steps build on each other, so each expected value depends on the calls before it. Replace
  // and Remove return the number of hits, Insert and Delete the new length.
  CString text(u"aXbXc");
  EXPECT_EQ(text.Replace(u'X', u'-'), 2);
  EXPECT_EQ(text, u"a-b-c");
  EXPECT_EQ(text.Replace(u"-", u"--"), 2);  // replacement text is not searched again
  EXPECT_EQ(text, u"a--b--c");
  // An empty search text matches nothing; otherwise it would match between any two characters
  // without end.
  EXPECT_EQ(text.Replace(u"", u"x"), 0);
  EXPECT_EQ(text.Replace(u"--", nullptr), 2);
  EXPECT_EQ(text, u"abc");
  EXPECT_EQ(text.Remove(u'b'), 1);
  // "ac" becomes "aBc"; then 99 is taken as the end and -5 as the front, which gives "<aBc!".
  EXPECT_EQ(text.Insert(1, u'B'), 3);
  EXPECT_EQ(text.Insert(99, u"!"), 4);
  EXPECT_EQ(text.Insert(-5, u"<"), 5);
  EXPECT_EQ(text, u"<aBc!");
  EXPECT_EQ(text.Delete(1, 2), 3);
  EXPECT_EQ(text, u"<c!");
  EXPECT_EQ(text.Delete(2, 99), 2);
  // A start past the end deletes nothing, and the length 2 is returned unchanged.
  EXPECT_EQ(text.Delete(99), 2);
  EXPECT_EQ(text.Delete(-1, 1), 1);
  EXPECT_EQ(text, u"c");
}

TEST(String, Trimming) {
  EXPECT_EQ(CString(u" \t\r\n x y \v\f").Trim(), u"x y");
  EXPECT_EQ(CString(u"  x ").TrimLeft(), u"x ");
  EXPECT_EQ(CString(u"  x ").TrimRight(), u"  x");
  EXPECT_EQ(CString(u"..x..").Trim(u'.'), u"x");
  EXPECT_EQ(CString(u"..x..").TrimLeft(u'.'), u"x..");
  // The argument is a set of characters, not a text to match, so their order does not matter.
  // Characters inside the text stay.
  EXPECT_EQ(CString(u"-.x.-").TrimRight(u".-"), u"-.x");
  EXPECT_EQ(CString(u"-.x.-").Trim(u".-"), u"x");
  EXPECT_EQ(CString(u"....").Trim(u'.'), u"");
  EXPECT_EQ(CString(u"   ").Trim(), u"");
}

TEST(String, TokenizeWalksAllTokensAndEnds) {
  const CString text(u";;a;bc;;d;");
  int start = 0;
  std::u16string joined;
  // Tokenize moves start past the token it returns. It becomes -1 only on the call that finds no
  // further token, so "d" is still added before the loop ends. Runs of delimiters count as one,
  // which is why no empty tokens appear.
  for (CString token = text.Tokenize(u";", start); start != -1; token = text.Tokenize(u";", start)) {
    joined += token.Str() + u"|";
  }
  EXPECT_EQ(joined, u"a|bc|d|");

  start = 0;
  EXPECT_EQ(text.Tokenize(u"", start), text);
  EXPECT_EQ(text.Tokenize(u"", start), u"");  // no endless loop without delimiters
  EXPECT_EQ(start, -1);

  // A negative start is treated as finished, so a caller that goes on after the end gets nothing
  // more.
  start = -3;
  EXPECT_EQ(text.Tokenize(u";", start), u"");
  EXPECT_EQ(start, -1);
}

TEST(String, FormatConversions) {
  struct Case {
    CString actual;
    const char16_t* expected;
  };
  // Passes the arguments on by value with their own types, so CString objects reach Format
  // directly.
  auto format = [](const char16_t* fmt, auto... args) {
    CString text;
    text.Format(fmt, args...);
    return text;
  };
  // Short sizes cut the value: 70000 - 65536 = 4464 for %hd, and 300 - 256 = 44 for %hhd. A
  // negative width from %*d means left-aligned, so -4 gives "1   ". %hs and %S take narrow text,
  // which is decoded as UTF-8, and a null string prints as "(null)".
  const Case cases[] = {
      {format(u"%d|%i|%5d|%-5d|%05d|%+d|% d", 42, -7, 3, 3, -3, 3, 3), u"42|-7|    3|3    |-0003|+3| 3"},
      {format(u"%u|%x|%X|%#x|%o|%.3d", 4000000000u, 255u, 255u, 255u, 8u, 5), u"4000000000|ff|FF|0xff|10|005"},
      {format(u"%hd|%hu|%hhd", 70000, 70000, 300), u"4464|4464|44"},
      {format(u"%ld|%lu|%lx", -5, 4294967295u, 0xABCDu), u"-5|4294967295|abcd"},
      {format(u"%lld|%I64d|%I64u|%llx", INT64_MIN, -1LL, UINT64_MAX, 0x1234567890ULL),
       u"-9223372036854775808|-1|18446744073709551615|1234567890"},
      {format(u"%zu|%Iu|%I32d", std::size_t{1} << 40, std::size_t{7}, -9), u"1099511627776|7|-9"},
      {format(u"%*d|%-*d|%*d|%.*d", 4, 1, 4, 1, -4, 1, 3, 1), u"   1|1   |1   |001"},
      {format(u"%f|%.2f|%8.3f|%-8.1f|%+.0f|%#.0f", 1.5, 2.346, 3.14159, 2.0, 2.4, 3.0),
       u"1.500000|2.35|   3.142|2.0     |+2|3."},
      {format(u"%e|%E|%.2e", 12345.678, 0.00012, 1.0), u"1.234568e+04|1.200000E-04|1.00e+00"},
      {format(u"%g|%G|%g|%.3g|%lf", 0.0001, 1e-10, 100000.0, 3.14159, 0.5), u"0.0001|1E-10|100000|3.14|0.500000"},
      {format(u"%.*f|%*.*f", 1, 2.26, 7, 2, 1.0), u"2.3|   1.00"},
      {format(u"%c|%3c|%-3c|%hc|%C", u'A', u'é', u'z', 'n', 'b'), u"A|  é|z  |n|b"},
      {format(u"%s|%5s|%-5s|%.2s|%s", u"ab", u"ab", u"ab", u"abcdef", static_cast<const char16_t*>(nullptr)),
       u"ab|   ab|ab   |ab|(null)"},
      {format(u"%hs|%S|%ls|%.3hs", "gr\xC3\xBC\xC3\x9F", "n", u"w", "narrow"), u"grüß|n|w|nar"},
      {format(u"100%%|%%d|%5%"), u"100%|%d|%"},
      {format(u"%s and %d", u"Ωmega", 1), u"Ωmega and 1"},
      {format(u"%s=%-4s|", CString(u"key"), CString(u"v")), u"key=v   |"},  // CStrings pass as their text
      {format(u"%p|%p", reinterpret_cast<void*>(0x1234), static_cast<void*>(nullptr)),
       u"0000000000001234|0000000000000000"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
}

TEST(String, FormatIgnoresProcessLocale) {
  // A decimal-comma locale, when the machine has one, must not change numbers.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the text behind the returned pointer.
  const std::string saved = previous ? previous : "C";
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  bool switched = false;
  for (const char* name : names) {
    if (std::setlocale(LC_NUMERIC, name)) {
      switched = true;
      break;
    }
  }
  // Nothing has been switched at this point, so skipping leaves no locale to restore.
  if (!switched) GTEST_SKIP() << "no decimal-comma locale installed";
  CString text;
  text.Format(u"%.2f %g", 1.25, 0.5);
  // Restored before the check, so the changed locale does not reach other tests even when the
  // comparison fails.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(text, u"1.25 0.5");
}

TEST(String, AppendFormatAndFormatOfItself) {
  CString text(u"n=");
  text.AppendFormat(u"%d", 5);
  EXPECT_EQ(text, u"n=5");
  // The result must be complete before the old text is replaced, or the format would vanish while
  // being read.
  text.Format(text.GetString());  // the format may be the string being replaced
  EXPECT_EQ(text, u"n=5");
}

TEST(String, FormatRejectsMalformedConversionsAndKeepsTheText) {
  // %n would store through its pointer, "abc%" ends in the middle of a conversion, %q is unknown,
  // and the last width does not fit an int.
  const char16_t* bad[] = {u"%n", u"abc%", u"%q", u"%99999999999d"};
  for (const char16_t* fmt : bad) {
    CString text(u"kept");
    // Its address is what %n would write to, so 0 afterwards shows that nothing was stored. The
    // text must also still be "kept", as a failed Format changes nothing.
    int sink = 0;
    EXPECT_THROW(text.Format(fmt, &sink), CInvalidArgException) << CString(fmt);
    EXPECT_EQ(text, u"kept");
    EXPECT_EQ(sink, 0);
  }
}

TEST(String, TruncateAndAutomationCopy) {
  CString text(u"abc\u00e9");
  // Truncate only shortens: a limit above the length 4 leaves the text alone.
  text.Truncate(10);
  EXPECT_EQ(text, u"abc\u00e9");
  // The copy belongs to the caller, who must release it with SysFreeString.
  BSTR copy = text.AllocSysString();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(SysStringLen(copy), 4u);
  EXPECT_EQ(std::u16string(copy), u"abc\u00e9");
  SysFreeString(copy);
  text.Truncate(1);
  EXPECT_EQ(text, u"a");
  EXPECT_THROW(text.Truncate(-1), CInvalidArgException);
  EXPECT_THROW(text.GetBufferSetLength(-1), CInvalidArgException);
}

TEST(String, HashFollowsEquality) {
  std::unordered_set<CString> names{CString(u"a"), CString(u"b")};
  // The key is made from narrow text but holds the same units, so it must hash and compare like
  // the stored u"a".
  EXPECT_EQ(names.count(CString("a")), 1u);
  EXPECT_EQ(names.count(CString(u"c")), 0u);
}

}  // namespace
