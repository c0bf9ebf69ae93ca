/*
 * Checks conversion between byte text and UTF-16, either through the system code page or through a
 * code page picked by an index. The system page is set with QUARN_ANSI_CODEPAGE, and those
 * functions return an HRESULT and hand out a block the caller frees with CoTaskMemFree. The
 * indexed functions write into the caller's array and return the count including the terminator,
 * or 0 on refusal.
 */
#include "core/util/CodePageText.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/com/CoTaskMem.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// Lets unique_ptr release converted text with CoTaskMemFree, so a failing expectation doesn't leak
// the block.
struct TaskMem {
  void operator()(void* block) const { CoTaskMemFree(block); }
};

TEST(CodePageText, IndexTableIsClampedAtBothEnds) {
  struct Case {
    int index;
    UINT codePage;
  };
  // Indexes below the table act as 0 and those above it as the last entry: 99 gives 1258, just as
  // 44 does.
  for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{2, 28591}, Case{11, 437}, Case{22, 932}, Case{30, 1252},
                       Case{31, 20936}, Case{43, 0}, Case{44, 1258}, Case{99, 1258}}) {
    EXPECT_EQ(c.codePage, KxCodePageFromIndex(c.index)) << c.index;
  }
}

TEST(CodePageText, AnsiToWideUsesTheSystemCodePage) {
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_ANSI_CODEPAGE", "1252");
  char16_t* wide = reinterpret_cast<char16_t*>(1);
  // On failure ASSERT leaves the test before the owner is built, so the placeholder address 1 is
  // never freed.
  ASSERT_EQ(S_OK, KxAnsiToWide("caf\xE9 \x80", &wide));
  const std::unique_ptr<char16_t, TaskMem> owner(wide);
  EXPECT_EQ(std::u16string(u"caf\u00e9 \u20ac"), std::u16string(wide));
}

TEST(CodePageText, NullInGivesNullOut) {
  // Starts non-null, so the null check below proves that the function wrote the output.
  char16_t* wide = reinterpret_cast<char16_t*>(1);
  EXPECT_EQ(S_OK, KxAnsiToWide(nullptr, &wide));
  EXPECT_EQ(nullptr, wide);
  char* text = reinterpret_cast<char*>(1);
  EXPECT_EQ(S_OK, KxWideToAnsi(nullptr, &text));
  EXPECT_EQ(nullptr, text);
  EXPECT_EQ(E_POINTER, KxAnsiToWide("x", nullptr));
}

TEST(CodePageText, WideToAnsiMakesRoomForLongCharacters) {
  // Two bytes per character would hold 6 bytes here; the text needs 7.
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_ANSI_CODEPAGE", "65001");
  char* text = nullptr;
  ASSERT_EQ(S_OK, KxWideToAnsi(u"\u20ac\u20ac", &text));
  const std::unique_ptr<char, TaskMem> owner(text);
  EXPECT_EQ(std::string("\xE2\x82\xAC\xE2\x82\xAC"), std::string(text));
}

TEST(CodePageText, ConvertsThroughTheDrawingsCodePage) {
  struct Case {
    int index;
    const char* bytes;
    std::u16string wide;
  };
  for (const Case& c : {Case{30, "\xE9t\xE9", u"\u00e9t\u00e9"}, Case{27, "\x80", u"\u0410"},
                        Case{22, "\x82\xA0", u"\u3042"}, Case{2, "\xFF", u"\u00ff"}}) {
    std::array<char16_t, 16> wide{};
    const int count = KxMultiByteToWideCP(wide.data(), c.bytes, static_cast<int>(wide.size()), c.index);
    // The count includes the terminator: the two bytes 82 A0 become one character, so 2 is
    // returned, and 3 on the way back.
    EXPECT_EQ(static_cast<int>(c.wide.size()) + 1, count) << c.index;
    EXPECT_EQ(c.wide, std::u16string(wide.data())) << c.index;

    std::array<char, 16> back{};
    EXPECT_EQ(static_cast<int>(std::string(c.bytes).size()) + 1,
              KxWideToMultiByteCP(back.data(), c.wide.c_str(), static_cast<int>(back.size()), c.index));
    EXPECT_EQ(std::string(c.bytes), std::string(back.data())) << c.index;
  }
}

TEST(CodePageText, RefusesWhatDoesNotFit) {
  std::array<char16_t, 3> wide{u'x', u'x', u'x'};
  EXPECT_EQ(0, KxMultiByteToWideCP(wide.data(), "abc", 0, 30));
  // Six characters and a terminator need 7 places, but the array has 3; the result is 0, not a
  // shortened text.
  EXPECT_EQ(0, KxMultiByteToWideCP(wide.data(), "abcdef", static_cast<int>(wide.size()), 30));
  EXPECT_EQ(0, KxMultiByteToWideCP(wide.data(), nullptr, static_cast<int>(wide.size()), 30));
  std::array<char, 2> text{};
  EXPECT_EQ(0, KxWideToMultiByteCP(text.data(), u"abc", static_cast<int>(text.size()), 30));
}

}  // namespace
