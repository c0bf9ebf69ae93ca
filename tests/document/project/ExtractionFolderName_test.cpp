// MakeExtractionFolder: the first free "<name>_<i>" beside the file, always
// a new folder of its own.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include "document/project/ProjectFile.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// The call creates the folder as well as naming it. That is why asking twice for the same file
// gives a_0 and then a_1.
TEST(ExtractionFolderName, TakesTheFirstNumberThatNamesNothing) {
  quarn::test::TempDir dir;
  CString folder;
  ASSERT_TRUE(MakeExtractionFolder(Name(dir / "a.qnj"), folder));
  EXPECT_EQ(Name(dir / "a_0"), folder);
  ASSERT_TRUE(MakeExtractionFolder(Name(dir / "a.qnj"), folder));
  EXPECT_EQ(Name(dir / "a_1"), folder);
  EXPECT_TRUE(fs::is_directory(dir / "a_0"));
  EXPECT_TRUE(fs::is_directory(dir / "a_1"));
}

TEST(ExtractionFolderName, NeverReusesAFileOrALinkOfTheName) {
  quarn::test::TempDir dir;
  { std::ofstream(dir / "a_0") << "x"; }
  // A test for existence that follows links would call this name free, since its target is
  // missing. The name must count as taken, and nothing may be created at the target.
  fs::create_symlink(dir / "elsewhere", dir / "a_1");  // dangling
  fs::create_directory(dir / "target");
  fs::create_directory_symlink(dir / "target", dir / "a_2");
  CString folder;
  ASSERT_TRUE(MakeExtractionFolder(Name(dir / "a.qnj"), folder));
  // 0 is a file, 1 a dangling link and 2 a link to a real folder, so 3 is the first free number.
  EXPECT_EQ(Name(dir / "a_3"), folder);
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

TEST(ExtractionFolderName, IsPrivateToItsOwner) {
  quarn::test::TempDir dir;
  CString folder;
  ASSERT_TRUE(MakeExtractionFolder(Name(dir / "p.qnj"), folder));
  struct stat info {};
  ASSERT_EQ(0, ::stat(folder.ToUtf8().c_str(), &info));
  // The mask 077 covers the rights of group and others; none of them may be set.
  EXPECT_EQ(0u, info.st_mode & 077u);
}

TEST(ExtractionFolderName, NamesComeFromTheFileNameOnly) {
  quarn::test::TempDir dir;
  fs::create_directory(dir / "old.d");
  struct Case {
    fs::path file;
    fs::path expected;
  };
  // The dot in old.d is no extension, only the last extension of x.y.qnj is dropped, and B.QNJ
  // loses its extension in capitals too while the title keeps its case.
  for (const Case& c : {Case{dir / "old.d" / "plan", dir / "old.d" / "plan_0"},
                        Case{dir / "old.d" / "x.y.qnj", dir / "old.d" / "x.y_0"}, Case{dir / "B.QNJ", dir / "B_0"}}) {
    CString folder;
    ASSERT_TRUE(MakeExtractionFolder(Name(c.file), folder)) << c.file;
    EXPECT_EQ(Name(c.expected), folder) << c.file;
  }
}

TEST(ExtractionFolderName, FailsWhereNoFolderCanBeMade) {
  quarn::test::TempDir dir;
  CString folder = u"unchanged";
  // A missing parent folder is not created along the way.
  EXPECT_FALSE(MakeExtractionFolder(Name(dir / "missing" / "a.qnj"), folder));
  EXPECT_FALSE(MakeExtractionFolder(CString(), folder));
  // The length 7 keeps the characters behind the embedded null. Treated as a plain C string, the
  // name would end after "a" and could yield a folder.
  EXPECT_FALSE(MakeExtractionFolder(CString(u"a\0b.qnj", 7), folder));
  // The output keeps its value through each of the failed calls.
  EXPECT_EQ(CString(u"unchanged"), folder);
}

}  // namespace
