/*
 * Checks file lookup, folder tests and the shape font search against real files in a temporary
 * folder. The fixture writes the files and spells their paths with either separator. Lookup
 * ignores the case of names and returns the stored spelling behind the folder as it was given. The
 * font search adds to lists the caller passes in, so earlier entries take part in the duplicate
 * check.
 */
#include "core/util/FileSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Texts(const CStringArray& list) {
  std::vector<std::string> texts;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) texts.push_back(list[i].ToUtf8());
  return texts;
}

class FileSearch : public testing::Test {
 protected:
  // Creates missing parent folders first, since an ofstream can't. Content is a std::string, so it
  // may hold zero bytes.
  void Write(const std::string& name, const std::string& content = "x") {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  // The folder as a drawing would name it, with Windows separators.
  CString Windows(const std::string& rest = "") const {
    CString path = CString::FromUtf8(dir_.path().string() + "/" + rest);
    path.Replace(u'/', u'\\');
    return path;
  }
  CString Posix(const std::string& rest = "") const { return CString::FromUtf8(dir_.path().string() + "/" + rest); }

  quarn::test::TempDir dir_;
};

TEST_F(FileSearch, FindsByEitherSeparatorAndKeepsTheGivenFolder) {
  Write("sub/Plan.qnb");
  EXPECT_EQ(Posix("sub/Plan.qnb"), KxFindFile(Posix("sub/Plan.qnb")));
  EXPECT_EQ(Windows("sub\\Plan.qnb"), KxFindFile(Windows("sub\\Plan.qnb")));
  EXPECT_TRUE(KxFileExists(Windows("sub\\Plan.qnb")));
}

TEST_F(FileSearch, NameCaseIsIgnoredAndTheStoredSpellingReturned) {
  Write("Brick.BMP");
  EXPECT_EQ(Posix("Brick.BMP"), KxFindFile(Posix("brick.bmp")));
  EXPECT_EQ(Windows("Brick.BMP"), KxFindFile(Windows("BRICK.bmp")));
}

// Needs a file system that tells case apart; otherwise the second Write would overwrite the first
// file and only one spelling would exist.
TEST_F(FileSearch, AnExactSpellingWinsOverOtherCases) {
  Write("a.txt");
  Write("A.txt");
  EXPECT_EQ(Posix("A.txt"), KxFindFile(Posix("A.txt")));
  EXPECT_EQ(Posix("a.txt"), KxFindFile(Posix("a.txt")));
  // Neither is exact: the first in ordinal order.
  EXPECT_EQ(Posix("A.txt"), KxFindFile(Posix("a.TXT")));
}

TEST_F(FileSearch, WildcardsAreOrdinaryCharacters) {
  Write("one.shx");
  Write("two.shx");
  // Each pattern would match a file written above if it were expanded, so an empty result shows it
  // was taken as a plain name.
  for (const char* pattern : {"*.shx", "*", "on?.shx", "*.*"}) {
    EXPECT_TRUE(KxFindFile(Posix(pattern)).IsEmpty()) << pattern;
    EXPECT_FALSE(KxFileExists(Windows(pattern))) << pattern;
  }
  Write("odd*name?.txt");
  EXPECT_EQ(Posix("odd*name?.txt"), KxFindFile(Posix("odd*name?.txt")));
  EXPECT_TRUE(KxFindFile(Posix("odd*.txt")).IsEmpty());
}

TEST_F(FileSearch, MissingAndUnnamedPathsAreNotFound) {
  Write("here.txt");
  // An empty last part, "." and ".." name no file. A trailing separator also spoils the name of a
  // file that exists, whereas KxPathExists accepts one after a folder.
  for (const CString& path : {Posix("gone.txt"), Posix("nofolder/here.txt"), Posix(""), Posix("."), Posix(".."),
                              CString(), Windows("here.txt") + CString(u"\\")}) {
    EXPECT_TRUE(KxFindFile(path).IsEmpty()) << path;
    EXPECT_FALSE(KxFileExists(path)) << path;
  }
  // Cut at the zero character, this would name the existing here.txt; the lookup must judge the
  // whole string.
  const CString withNul = Posix("here.txt") + CString(char16_t{0}) + CString(u"x");
  EXPECT_FALSE(KxFileExists(withNul));
}

TEST_F(FileSearch, PathExistsOnlyForFolders) {
  Write("Fonts/a.shx");
  EXPECT_TRUE(KxPathExists(Posix("Fonts")));
  EXPECT_TRUE(KxPathExists(Windows("fonts")));
  EXPECT_TRUE(KxPathExists(Windows("Fonts\\")));
  EXPECT_FALSE(KxPathExists(Posix("Fonts/a.shx")));
  EXPECT_FALSE(KxPathExists(Posix("Missing")));
  EXPECT_FALSE(KxPathExists(CString()));
  // A folder is an entry as well, so the file test finds it too.
  EXPECT_TRUE(KxFileExists(Posix("Fonts")));
}

TEST_F(FileSearch, ShapeFontSearchSortsFontsByTheirSignature) {
  Write("romans.shx", "AutoCAD-86 shapes 1.0\r\n\x1a" + std::string(8, '\0'));
  Write("Simplex.SHX", "AutoCAD-86 shapes 1.1\r\n\x1a");
  Write("uni.shx", "AutoCAD-86 unifont 1.0\r\n\x1a");
  Write("chinese.shx", "AutoCAD-86 bigfont 1.0\r\n\x1a");
  Write("broken.shx", "not a font\n");
  Write("notes.txt", "AutoCAD-86 shapes 1.0\r\n");
  // Makes a folder whose own name matches *.shx. Neither it nor the font inside it may be listed.
  Write("folder.shx/inner.shx", "AutoCAD-86 shapes 1.0\r\n");

  CStringArray shapes;
  // Put in the list beforehand, so that finding uni.shx on disk must not add it a second time.
  shapes.Add(u"uni.shx");
  CStringArray bigFonts;
  KxFindShapeFontFile(Windows("*.shx"), shapes, bigFonts);
  // New names follow the existing entry in ordinal order, where "S" sorts before "r". The stored
  // Simplex.SHX is listed with its extension in lower case.
  EXPECT_EQ((std::vector<std::string>{"uni.shx", "Simplex.shx", "romans.shx"}), Texts(shapes));
  EXPECT_EQ((std::vector<std::string>{"chinese.shx"}), Texts(bigFonts));

  // Searching again adds nothing twice.
  KxFindShapeFontFile(Posix("*.SHX"), shapes, bigFonts);
  EXPECT_EQ(3, shapes.GetSize());
  EXPECT_EQ(1, bigFonts.GetSize());
}

TEST_F(FileSearch, ShapeFontSearchTakesOtherNamesLiterally) {
  Write("romans.shx", "AutoCAD-86 shapes 1.0\r\n");
  CStringArray shapes, bigFonts;
  // As wildcards, this pattern and the next would both match romans.shx. They find nothing, unlike
  // the bare *.shx used in the test above.
  KxFindShapeFontFile(Posix("rom?ns.shx"), shapes, bigFonts);
  KxFindShapeFontFile(Posix("*o*.shx"), shapes, bigFonts);
  EXPECT_TRUE(shapes.IsEmpty());
  KxFindShapeFontFile(Posix("ROMANS.shx"), shapes, bigFonts);
  EXPECT_EQ((std::vector<std::string>{"romans.shx"}), Texts(shapes));
}

}  // namespace
