/*
 * Runs GetTempPathW, GetTempFileNameW and quarn::TemporaryFile against a real directory and checks
 * returned names, sizes and error codes against what is then on disk. The fixture points
 * QUARN_TEMP_DIR at its own directory, so calls that take no folder land in the same place as
 * calls given one. Tests that expect a failure clear the last error first, so the code they read
 * can only come from the call under test.
 */
#include "platform/win32/TempFile.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Utf.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

std::u16string Wide(const fs::path& path) { return quarn::utf::ToUtf16(path.string()); }
fs::path PathOf(const char16_t* text) { return fs::path(quarn::utf::ToUtf8(text)); }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The number is padded to four upper-case hex digits, so 0xABC gives QNW0ABC.tmp. Even an
// eight-digit number makes 15 characters plus the terminator, which just fits the array.
std::string NameFor(UINT number) {
  char name[16];
  std::snprintf(name, sizeof name, "QNW%04X.tmp", number);
  return name;
}

class TempFileTest : public testing::Test {
 protected:
  TempFileTest() { environment_.Set("QUARN_TEMP_DIR", dir_.path().string()); }

  // Declared before environment_, so the directory exists when the constructor body reads its
  // path, and it is destroyed after environment_.
  quarn::test::TempDir dir_;
  quarn::test::ScopedEnvironment environment_;
};

TEST_F(TempFileTest, TempPathIsTheConfiguredFolderWithTrailingSlash) {
  const std::u16string expected = Wide(dir_.path()) + u"/";
  const DWORD needed = GetTempPathW(0, nullptr);
  EXPECT_EQ(expected.size() + 1, needed);

  // Filled with 'x' so that the comparison through c_str() holds only if the call wrote the
  // terminator itself.
  std::u16string buffer(needed, u'x');
  // On success the count leaves out the terminator, while the size query above includes it.
  EXPECT_EQ(expected.size(), GetTempPathW(needed, buffer.data()));
  EXPECT_EQ(expected, buffer.c_str());
  // One character short: nothing copied, the size needed returned.
  EXPECT_EQ(needed, GetTempPathW(needed - 1, buffer.data()));
}

TEST_F(TempFileTest, TwoCallsGiveTwoDistinctNewEmptyPrivateFiles) {
  char16_t first[MAX_PATH] = {};
  char16_t second[MAX_PATH] = {};
  const std::u16string folder = Wide(dir_.path());
  // Number 0 asks the call to pick a number and create the file; the number picked is the return
  // value, and 0 means failure.
  const UINT a = GetTempFileNameW(folder.c_str(), u"QNW", 0, first);
  const UINT b = GetTempFileNameW(folder.c_str(), u"QNW", 0, second);
  ASSERT_NE(0u, a);
  ASSERT_NE(0u, b);
  EXPECT_NE(a, b);
  EXPECT_NE(std::u16string(first), std::u16string(second));
  for (const char16_t* name : {first, second}) {
    const fs::path path = PathOf(name);
    EXPECT_EQ(dir_.path(), path.parent_path());
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(0u, fs::file_size(path));
    struct stat info {};
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(0600u, info.st_mode & 0777);
  }
  EXPECT_EQ(dir_.path() / NameFor(a), PathOf(first));
}

// With every name but one taken, the call must find that one; with all taken it
// must fail, leaving what was there (files and a planted link) untouched.
TEST_F(TempFileTest, ExistingFilesAndLinksAreNeverReused) {
  constexpr UINT kFree = 0x1234;
  const fs::path victim = dir_ / "victim";
  // Starts at 1 because 0 is the failure result and never a number in a name.
  for (UINT number = 1; number <= 0xFFFF; ++number) {
    if (number == kFree) continue;
    const fs::path path = dir_ / NameFor(number);
    if (number == 0x00FF) {
      // The link dangles, since victim is never created. Opening it for creation would follow the
      // link and make victim, which the check further down would notice.
      fs::create_symlink(victim, path);
    } else {
      std::ofstream(path) << "keep";
    }
  }
  const std::u16string folder = Wide(dir_.path());
  char16_t name[MAX_PATH] = {};
  // This call creates the file for kFree, so the next one finds all 65535 names taken.
  ASSERT_EQ(kFree, GetTempFileNameW(folder.c_str(), u"QNW", 0, name));
  EXPECT_EQ(dir_.path() / NameFor(kFree), PathOf(name));

  SetLastError(0);
  EXPECT_EQ(0u, GetTempFileNameW(folder.c_str(), u"QNW", 0, name));
  EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_EXISTS), GetLastError());
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_EQ("keep", ReadAll(dir_ / NameFor(1)));
  EXPECT_EQ("keep", ReadAll(dir_ / NameFor(0xFFFF)));
}

TEST_F(TempFileTest, GivenNumberOnlyFormsTheName) {
  char16_t name[MAX_PATH] = {};
  const std::u16string folder = Wide(dir_.path()) + u"/";
  // A nonzero number is used as given: the name is built and the number returned, but no file is
  // made.
  EXPECT_EQ(0xABCu, GetTempFileNameW(folder.c_str(), u"QNWXYZ", 0xABC, name));
  EXPECT_EQ(dir_.path() / "QNW0ABC.tmp", PathOf(name));  // prefix cut to three characters
  EXPECT_FALSE(fs::exists(PathOf(name)));
}

struct RefusedCase {
  const char* name;
  const char16_t* folder;  // null: the test's folder
  const char16_t* prefix;
  LONG error;
};

class TempFileRefused : public TempFileTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(TempFileRefused, FailsAndCreatesNothing) {
  const auto& c = GetParam();
  const std::u16string folder = c.folder ? std::u16string(c.folder) : Wide(dir_.path());
  char16_t name[MAX_PATH] = {};
  SetLastError(0);
  EXPECT_EQ(0u, GetTempFileNameW(folder.c_str(), c.prefix, 0, name));
  EXPECT_EQ(static_cast<DWORD>(c.error), GetLastError());
  // For MissingFolder this also shows that the call does not fall back to the configured
  // directory.
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

INSTANTIATE_TEST_SUITE_P(Table, TempFileRefused,
                         testing::Values(RefusedCase{"SlashInPrefix", nullptr, u"a/b", ERROR_INVALID_PARAMETER},
                                         RefusedCase{"BackslashInPrefix", nullptr, u"..\\", ERROR_INVALID_PARAMETER},
                                         RefusedCase{"MissingFolder", u"/nonexistent-quarn-folder", u"QNW",
                                                     ERROR_PATH_NOT_FOUND}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(TempFileTest, NameLongerThanThePathBufferIsRefused) {
  // 250 letters, two slashes and an 11-character file name make 263, past MAX_PATH (260) before
  // the directory's own path is counted. The folder does not exist either, so the overflow must be
  // reported ahead of a missing path.
  const std::u16string folder = Wide(dir_.path()) + u"/" + std::u16string(250, u'd');
  char16_t name[MAX_PATH] = {};
  SetLastError(0);
  EXPECT_EQ(0u, GetTempFileNameW(folder.c_str(), u"QNW", 0, name));
  EXPECT_EQ(static_cast<DWORD>(ERROR_BUFFER_OVERFLOW), GetLastError());
}

TEST_F(TempFileTest, OwnerRemovesItsFileUnlessReleased) {
  std::error_code error;
  fs::path removed;
  {
    auto file = quarn::TemporaryFile::Create("own", error);
    ASSERT_TRUE(file) << error.message();
    removed = file->path();
    EXPECT_EQ(dir_.path(), removed.parent_path());
    EXPECT_TRUE(fs::exists(removed));
    // The move empties the source's path, leaving moved as the one owner that removes the file
    // when the block ends.
    quarn::TemporaryFile moved = std::move(*file);
    EXPECT_EQ(removed, moved.path());
    EXPECT_TRUE(file->path().empty());
  }
  EXPECT_FALSE(fs::exists(removed));

  fs::path kept;
  {
    auto file = quarn::TemporaryFile::CreateIn(dir_.path(), "own", error);
    ASSERT_TRUE(file);
    // Release hands back the path and ends ownership, so the destructor leaves the file in place.
    kept = file->Release();
  }
  EXPECT_TRUE(fs::exists(kept));
}

TEST_F(TempFileTest, OwnerReportsWhyItCouldNotCreate) {
  std::error_code error;
  EXPECT_FALSE(quarn::TemporaryFile::CreateIn(dir_ / "missing", "own", error));
  EXPECT_EQ(std::errc::no_such_file_or_directory, error);
  // The same error object is passed again, so the second check also shows that each failure
  // overwrites the previous code.
  EXPECT_FALSE(quarn::TemporaryFile::CreateIn(dir_.path(), "../x", error));
  EXPECT_EQ(std::errc::invalid_argument, error);
}

}  // namespace
