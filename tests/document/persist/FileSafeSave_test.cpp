// Saving never destroys what was there: a failed save leaves the old file as
// it was and nothing beside it; a good one replaces it whole, keeping its
// mode. Failures are reported in FileError.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/FileException.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::TempDir;
using Bytes = std::vector<char>;
namespace fs = std::filesystem;

// A body of a few bytes, or one that fails the way failure says.
class FailingBodyDocument : public CQUARNDataBase {
 public:
  // Both overrides lead to the same Body, so whichever form the version and extension select, the
  // save writes the same content and meets the same failure.
  void SerializeNative(CKxArchive& archive) override { Body(archive); }
  void SerializeInternet(CKxArchive& archive) override { Body(archive); }

  // Left empty, the body succeeds; a test that wants a failing save sets a callable that throws.
  std::function<void()> failure;

 private:
  void Body(CKxArchive& archive) {
    // With these two values in front, the body is 3 MiB and a few bytes long, well below the 8 MiB
    // old file that a good save has to replace.
    archive << static_cast<LONG>(GetMajorVersion()) << static_cast<LONG>(GetMinorVersion());
    // Enough to pass through the archive's buffer before the failure.
    const std::vector<BYTE> filler(3u << 20, 0x5A);
    archive.Write(filler.data(), static_cast<UINT>(filler.size()));
    // The check is needed because calling an empty std::function throws std::bad_function_call,
    // which would make the successful saves fail.
    if (failure) failure();
  }
};

// A file that cannot be opened gives an empty vector, not an error, so callers compare the content
// or check the size.
Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Subfolders are listed by name but not entered.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// fs::status follows symbolic links, so for a link this is the mode of the file it names.
fs::perms Mode(const fs::path& path) { return fs::status(path).permissions(); }

// The four roads: header form plain and compressed, bare native and internet.
struct Road {
  const char* name;
  LONG major, minor;
};
// The extension and the version together pick the road: 5.1 has the header form, 3.5 lies just
// below 3.6, where that form begins.
constexpr Road kRoads[] = {{"plain.qnb", 5, 1}, {"packed.qnw", 5, 1}, {"bare.qnb", 3, 5}, {"bare.qnw", 3, 5}};

TEST(FileSafeSave, AFailingBodyLeavesTheOldFileAndNothingElse) {
  for (const Road& road : kRoads) {
    // A new folder for each road lets the listing at the end expect exactly one name.
    TempDir folder;
    const fs::path target = folder / road.name;
    WriteAll(target, "the drawing as it was");
    auto document = KxMakeObject<FailingBodyDocument>();
    document->SetNativeVersion(road.major, road.minor);
    document->SetModifiedFlag(TRUE);
    // The throw comes after the filler has been written, so the save fails midway and not before
    // its first byte.
    document->failure = [] { AfxThrowFileException(CFileException::diskFull); };
    EXPECT_FALSE(document->SaveFile(Name(target))) << road.name;
    // The changes are still unsaved after a failure, so the modified flag has to survive it.
    EXPECT_TRUE(document->IsModified()) << road.name;
    // A failing native body in a compressed file is a failed compression.
    EXPECT_EQ(std::string(road.name) == "packed.qnw" ? 19 : 22, document->GetFileError()) << road.name;
    const std::string old = "the drawing as it was";
    EXPECT_EQ(Bytes(old.begin(), old.end()), ReadAll(target)) << road.name;
    // A temporary file left by the failed save would show up here as a second name.
    EXPECT_EQ(std::vector<std::string>{road.name}, Listing(folder.path())) << road.name;
  }
}

TEST(FileSafeSave, AGoodSaveReplacesTheFileWholeAndLeavesNothingBeside) {
  for (const Road& road : kRoads) {
    TempDir folder;
    const fs::path target = folder / road.name;
    WriteAll(target, std::string(8u << 20, 'o'));  // longer than what replaces it
    auto document = KxMakeObject<FailingBodyDocument>();
    document->SetNativeVersion(road.major, road.minor);
    document->SetModifiedFlag(TRUE);
    ASSERT_TRUE(document->SaveFile(Name(target))) << road.name;
    EXPECT_FALSE(document->IsModified());
    const Bytes saved = ReadAll(target);
    // Nothing of the longer old file stays behind the new content.
    ASSERT_GT(saved.size(), 64u) << road.name;
    EXPECT_LT(saved.size(), 8u << 20) << road.name;
    // The size check above keeps end() - 64 inside the buffer. A save that only overwrote the
    // front of the old file would still end in 64 'o' bytes.
    EXPECT_NE(Bytes(64, 'o'), Bytes(saved.end() - 64, saved.end())) << road.name;
    EXPECT_EQ(std::vector<std::string>{road.name}, Listing(folder.path())) << road.name;
  }
}

TEST(FileSafeSave, ExceptionsOfTheBodyBecomeFileErrors) {
  // The document holds the code in before when the save starts and must report after once it has
  // failed.
  struct Case {
    const char* label;
    std::function<void()> failure;
    LONG before;
    LONG after;
  };
  // A generic archive exception only fills in a missing code: 0 becomes 1, but 7 stays 7. A file
  // exception replaces what was there, so 7 becomes 5.
  const Case cases[] = {
      {"read only", [] { AfxThrowArchiveException(CArchiveException::readOnly); }, 0, 25},
      {"end of file", [] { AfxThrowArchiveException(CArchiveException::endOfFile); }, 0, 14},
      {"write only", [] { AfxThrowArchiveException(CArchiveException::writeOnly); }, 0, 26},
      {"bad class", [] { AfxThrowArchiveException(CArchiveException::badClass); }, 0, 1},
      {"generic archive", [] { AfxThrowArchiveException(CArchiveException::genericException); }, 0, 1},
      {"generic archive keeps a code", [] { AfxThrowArchiveException(CArchiveException::genericException); }, 7, 7},
      {"file exception", [] { AfxThrowFileException(CFileException::accessDenied); }, 7, 5},
      {"memory", [] { AfxThrowMemoryException(); }, 0, 1},
  };
  // One folder serves all cases because each save must fail; a file left by any of them makes the
  // final listing non-empty.
  TempDir folder;
  for (const Case& c : cases) {
    auto document = KxMakeObject<FailingBodyDocument>();
    document->failure = c.failure;
    document->SetFileError(c.before);
    EXPECT_FALSE(document->SaveFile(Name(folder / "a.qnb"))) << c.label;
    EXPECT_EQ(c.after, document->GetFileError()) << c.label;
  }
  EXPECT_TRUE(Listing(folder.path()).empty());
}

TEST(FileSafeSave, ATargetThatCannotBeMadeIsReported) {
  TempDir folder;
  // A folder takes the name of one target, and a plain file stands where another target needs its
  // parent folder.
  fs::create_directory(folder / "drawing.qnb");
  WriteAll(folder / "file", "x");
  struct Case {
    fs::path target;
    LONG fileError;
  };
  // A parent that is missing or is not a folder gives 2; a target that is itself a folder gives 5,
  // on each of the four roads.
  for (const Case& c :
       {Case{folder / "missing" / "a.qnb", 2}, Case{folder / "file" / "a.qnb", 2}, Case{folder / "drawing.qnb", 5}}) {
    for (const Road& road : kRoads) {
      auto document = KxMakeObject<FailingBodyDocument>();
      document->SetNativeVersion(road.major, road.minor);
      EXPECT_FALSE(document->SaveFile(Name(c.target))) << c.target << " " << road.name;
      EXPECT_EQ(c.fileError, document->GetFileError()) << c.target << " " << road.name;
    }
  }
  EXPECT_EQ((std::vector<std::string>{"drawing.qnb", "file"}), Listing(folder.path()));
}

TEST(FileSafeSave, AnOldFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  TempDir folder;
  WriteAll(folder / "old.qnb", "old");
  fs::permissions(folder / "old.qnb", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The umask belongs to the whole process, so it is put back before any ASSERT can leave the test
  // early. The two results are kept in variables for that reason.
  const mode_t saved = ::umask(027);
  auto document = KxMakeObject<FailingBodyDocument>();
  const BOOL replaced = document->SaveFile(Name(folder / "old.qnb"));
  const BOOL created = document->SaveFile(Name(folder / "new.qnw"));
  ::umask(saved);
  ASSERT_TRUE(replaced);
  ASSERT_TRUE(created);
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, Mode(folder / "old.qnb"));
  // 0666 less the umask 027.
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, Mode(folder / "new.qnw"));
}

TEST(FileSafeSave, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
  TempDir folder;
  WriteAll(folder / "real.qnb", "old");
  // The link text is relative and resolves against the link's own folder, so it names the real.qnb
  // beside it.
  fs::create_symlink("real.qnb", folder / "link.qnb");
  auto document = KxMakeObject<FailingBodyDocument>();
  ASSERT_TRUE(document->SaveFile(Name(folder / "link.qnb")));
  EXPECT_TRUE(fs::is_symlink(folder / "link.qnb"));
  // The old content was 3 bytes, so a larger size shows that the save went through the link.
  EXPECT_GT(ReadAll(folder / "real.qnb").size(), 3u);
  EXPECT_EQ((std::vector<std::string>{"link.qnb", "real.qnb"}), Listing(folder.path()));
}

TEST(FileSafeSave, AVersionNewerThanTheReaderIsNotWritten) {
  TempDir folder;
  auto document = KxMakeObject<FailingBodyDocument>();
  // One minor version above 5.1; the save is refused with code 1 and leaves no file.
  document->SetNativeVersion(5, 2);
  EXPECT_FALSE(document->SaveFile(Name(folder / "a.qnb")));
  EXPECT_EQ(1, document->GetFileError());
  EXPECT_TRUE(Listing(folder.path()).empty());
}

}  // namespace
