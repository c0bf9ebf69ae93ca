/*
 * Checks CStdioFile, which adds reading and writing of text lines to CFile. Reading splits the
 * bytes at line feeds and decodes them to UTF-16; writing encodes to UTF-8. Because lines are read
 * ahead in blocks, one test mixes ReadString with Read, Seek and WriteString to prove that the
 * visible position is that of the last line taken, not that of the block.
 */
#include "platform/mfc/StdioFile.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

CString PathText(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects lines until ReadString returns false, then asks once more, since a further call at the
// end must not yield a line again.
std::vector<std::u16string> Lines(const std::filesystem::path& path) {
  CStdioFile file(PathText(path), CFile::modeRead | CFile::typeText);
  std::vector<std::u16string> lines;
  CString line;
  while (file.ReadString(line)) lines.emplace_back(line.GetString());
  EXPECT_FALSE(file.ReadString(line));  // the end stays the end
  return lines;
}

TEST(StdioFile, ReadStringSplitsLines) {
  quarn::test::ScopedEnvironment environment;
  // Fixes the code page so that the byte 0xE9 reads as é whatever the machine is set to.
  environment.Set("QUARN_ANSI_CODEPAGE", "1252");
  const std::string longLine(5000, 'x');  // longer than one read-ahead block

  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::u16string> lines;
  };
  // A final line feed ends a line and does not start another, so "\n\r\n\n" is three empty lines.
  // In the 8-bit row 0xE9 is followed by a line feed, which is not valid UTF-8, so that line falls
  // back to the code page.
  const std::vector<Case> cases = {
      {"empty file", "", {}},
      {"crlf and lf", "one\r\ntwo\nthree\r\n", {u"one", u"two", u"three"}},
      {"last line without newline", "a\nlast", {u"a", u"last"}},
      {"empty lines", "\n\r\n\n", {u"", u"", u""}},
      {"lone cr is text", "a\rb\n", {u"a\rb"}},
      {"utf-8", "h\xC3\xA9\xE2\x82\xAC\n", {u"h\u00E9\u20AC"}},
      {"utf-8 mark skipped", "\xEF\xBB\xBFkx\n", {u"kx"}},
      {"8-bit line in the ANSI code page", "caf\xE9\nok\n", {u"caf\u00E9", u"ok"}},
      {"long line", longLine + "\nend", {std::u16string(5000, u'x'), u"end"}},
  };
  quarn::test::TempDir dir;
  for (const Case& c : cases) {
    // The temporary stream closes with the statement, so the bytes are written before Lines opens
    // the file.
    std::ofstream(dir / "t.txt", std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(Lines(dir / "t.txt"), c.lines) << c.what;
  }
}

TEST(StdioFile, WriteStringWritesUtf8AndKeepsLineFeeds) {
  quarn::test::TempDir dir;
  {
    CStdioFile file(PathText(dir / "w.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    // The é becomes two bytes, with no mark before it and no carriage return added.
    file.WriteString(u"\u00E9\n");
    file.WriteString(u"b");
  }
  EXPECT_EQ(Contents(dir / "w.txt"), "\xC3\xA9\nb");
}

TEST(StdioFile, AppendsWithNoTruncateAndSeekToEnd) {
  quarn::test::TempDir dir;
  const CString path = PathText(dir / "log.txt");
  // Creates the file in the first round and keeps its content in the second.
  const UINT append = CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText;
  for (const char16_t* text : {u"one\n", u"two\n"}) {
    CStdioFile file(path, append);
    // The file opens at position 0; without this step "two" would overwrite "one".
    file.SeekToEnd();
    file.WriteString(text);
  }
  EXPECT_EQ(Contents(dir / "log.txt"), "one\ntwo\n");
}

// The read-ahead must not move where a following write or read lands.
TEST(StdioFile, PositionFollowsLinesNotTheReadAhead) {
  quarn::test::TempDir dir;
  std::ofstream(dir / "m.txt", std::ios::binary) << "abc\ndef\nghi\n";
  {
    CStdioFile file(PathText(dir / "m.txt"), CFile::modeReadWrite);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // "abc" and its line feed are 4 bytes, although the read-ahead may have taken the whole file.
    EXPECT_EQ(file.GetPosition(), 4u);
    char raw[3];
    EXPECT_EQ(file.Read(raw, 3), 3u);
    EXPECT_EQ(std::string(raw, 3), "def");
    // From 7 over the line feed to 8, so XYZ replaces "ghi" and ends at 11, in front of the last
    // line feed.
    file.Seek(1, CFile::current);
    file.WriteString(u"XYZ");
    EXPECT_EQ(file.GetPosition(), 11u);
  }
  EXPECT_EQ(Contents(dir / "m.txt"), "abc\ndef\nXYZ\n");
}

TEST(StdioFile, ConstructorThrowsForAMissingFile) {
  quarn::test::TempDir dir;
  try {
    CStdioFile file(PathText(dir / "none.txt"), CFile::modeRead);
    FAIL();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  }
}

}  // namespace
