/*
 * Checks how a drawing's code page id governs its text: which Windows code page and charset it
 * stands for, how text widened with the wrong code page is repaired, how wide text is written into
 * a byte buffer, and which charset a font gets. The fixture pins the system's code page to 1252,
 * so results do not depend on the machine. A test sets the id first, as the later calls work from
 * it.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstring>
#include <string>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/mfc/MemFile.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// These are the drawing's own ids, not Windows code page numbers; they stand for 1251 and 932.
constexpr SHORT kAnsi1251 = 29;
constexpr SHORT kAnsi932 = 38;

class DataBaseCodePage : public ::testing::Test {
 protected:
  // Runs after the document member has been built, so the setting has to take effect on a document
  // that already exists.
  void SetUp() override { env.Set("QUARN_ANSI_CODEPAGE", "1252"); }

  quarn::test::ScopedEnvironment env;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

// An id above the table acts like the last one: 60 gives the same as 44. A negative id gives code
// page 0 and charset 1.
TEST_F(DataBaseCodePage, IdsGiveWindowsCodePagesAndCharsets) {
  struct Case {
    SHORT id;
    UINT codePage;
    LONG charSet;
  };
  for (const Case& c :
       {Case{0, 0, 1}, Case{2, 28591, 1}, Case{23, 1000, 1}, Case{kAnsi1251, 1251, 204}, Case{31, 20936, 134},
        Case{kAnsi932, 932, 128}, Case{43, 0, 0}, Case{44, 1258, 163}, Case{-3, 0, 1}, Case{60, 1258, 163}}) {
    KxDocumentCodePage::Of(*document).SetId(c.id);
    EXPECT_EQ(c.codePage, document->GetWindowsCodePage()) << c.id;
    EXPECT_EQ(c.charSet, KxDocumentCodePage::Of(*document).GetCharSet()) << c.id;
  }
}

// The text goes back to bytes through 1252, giving CC E8 F0, and those bytes are then read as
// 1251.
TEST_F(DataBaseCodePage, AnOldFilesTextIsReDecodedThroughTheDrawingsCodePage) {
  // "Мир" stored by an older file in 1251 and widened with the system's 1252.
  const CString widened(u"\u00CC\u00E8\u00F0");
  struct Case {
    SHORT id;
    CString expected;
  };
  for (const Case& c :
       {Case{kAnsi1251, CString(u"\u041C\u0438\u0440")}, Case{0, widened},  // the system's code page: unchanged
        Case{43, widened}}) {                                               // code page 0 as well
    KxDocumentCodePage::Of(*document).SetId(c.id);
    CString text = widened;
    document->ConvertToCodePage(text, nullptr);
    EXPECT_EQ(c.expected, text) << c.id;
  }
}

// Two characters shrink to one, so the repair has to work on the byte string as a whole and not
// character by character.
TEST_F(DataBaseCodePage, ADoubleByteCharacterBecomesOneCharacter) {
  KxDocumentCodePage::Of(*document).SetId(kAnsi932);
  // 0x93 0xFA (Shift-JIS for U+65E5) as 1252 widened it.
  CString text(u"\u201C\u00FA");
  document->ConvertToCodePage(text, nullptr);
  EXPECT_EQ(1, text.GetLength());
  EXPECT_EQ(CString(u"\u65E5"), text);
}

// Such text was never widened from bytes. Repairing it anyway would turn U+00CC into U+041C.
TEST_F(DataBaseCodePage, TextsOfWideStringArchivesStayAsTheyAre) {
  KxDocumentCodePage::Of(*document).SetId(kAnsi1251);
  CMemFile file;
  CKxArchive archive(&file, CArchive::load);
  ASSERT_TRUE(archive.IsWideStrings());
  CString text(u"\u00CC");
  document->ConvertToCodePage(text, &archive);
  EXPECT_EQ(CString(u"\u00CC"), text);
}

TEST_F(DataBaseCodePage, WideTextGoesIntoADrawingBufferTerminatedAndCutToFit) {
  KxDocumentCodePage::Of(*document).SetId(kAnsi1251);
  std::array<char, 8> buffer{};
  // The filler makes a missing terminator or a write past the given size visible.
  buffer.fill('#');
  EXPECT_EQ(3, KxDocumentCodePage::Of(*document).ConvertToDrawingText(u"\u041C\u0438\u0440", buffer.data(), 8));
  EXPECT_EQ(std::string("\xCC\xE8\xF0"), std::string(buffer.data()));

  buffer.fill('#');
  // Of the 4 bytes one is kept for the terminator, leaving room for "abc"; the returned 3 does not
  // count it.
  EXPECT_EQ(3, KxDocumentCodePage::Of(*document).ConvertToDrawingText(u"abcdef", buffer.data(), 4));
  EXPECT_EQ(std::string("abc"), std::string(buffer.data()));
  EXPECT_EQ('#', buffer[4]);  // nothing past the buffer's size

  EXPECT_EQ(0, KxDocumentCodePage::Of(*document).ConvertToDrawingText(u"abc", buffer.data(), 0));
  EXPECT_EQ(0, KxDocumentCodePage::Of(*document).ConvertToDrawingText(u"abc", nullptr, 8));
}

}  // namespace

namespace {

// Names match regardless of case.
TEST_F(DataBaseCodePage, FontsTakeTheirOverrideOrTheDrawingsCharset) {
  KxDocumentCodePage::Of(*document).SetId(kAnsi1251);  // charset 204
  KxDocumentCodePage::Of(*document).AddFontCharSet(u"Arial", 161);
  KxDocumentCodePage::Of(*document).AddFontCharSet(u"Symbol", 0);
  struct Case {
    const char16_t* font;
    int flag;
    LONG charSet;
  };
  for (const Case& c : {Case{u"arial", 0, 161}, Case{u"ARIAL", 1, 204},  // flag 1: the drawing's, whatever the font
                        Case{u"Symbol", 0, 204},                         // an override of 0 counts as none
                        Case{u"Courier", 0, 204}}) {
    EXPECT_EQ(c.charSet, document->GetFontCharSet(c.font, c.flag)) << CString(c.font).ToUtf8() << c.flag;
  }
}

}  // namespace
