/*
 * Checks CFile and CFileException against real files in a temporary folder: which cause a failure
 * yields, and what reading, writing, seeking, resizing, renaming and removing leave on disk.
 * Failures travel by two roads: Open returns false and fills the CFileException it was given,
 * while the constructor and the other calls tried here throw one. OpenCause and ThrownCause reduce
 * both roads to the bare cause number, so a test compares a single int. Put and Contents use the
 * standard streams instead of CFile, so the set-up and the final look at the disk do not depend on
 * the class under test.
 */
#include "platform/mfc/File.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Goes by way of UTF-8 because path.string() gives narrow bytes while CString holds char16_t
// units.
CString PathText(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened also gives an
// empty string, so a test that expects "" does not prove by itself that the file exists.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are on disk before the next line of the test opens the file.
void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// For opens that must fail: a success is reported here as a test failure. EXPECT is needed rather
// than ASSERT, which returns without a value and so does not compile in a function that returns
// int.
int OpenCause(const CString& path, UINT flags) {
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(path, flags, &error));
  EXPECT_FALSE(file.IsOpen());
  return error.m_cause;
}

// Runs the action and gives the cause it threw. The value none means that nothing was thrown; an
// exception of another type is not caught here and fails the calling test.
template <typename F>
int ThrownCause(F&& action) {
  try {
    action();
  } catch (const CFileException& e) {
    return e.m_cause;
  }
  return CFileException::none;
}

// The file roads pass these causes on as file-error codes.
TEST(FileException, ErrnoMapsToCause) {
  struct Case {
    int error;
    int cause;
  };
  // Several error numbers share one cause, so the mapping cannot be turned back. EXDEV and ENOMEM
  // stand for errors without a cause of their own, which fall to genericException, while 0 must
  // stay none.
  const Case cases[] = {
      {0, CFileException::none},
      {ENOENT, CFileException::fileNotFound},
      {ENOTDIR, CFileException::badPath},
      {ENAMETOOLONG, CFileException::badPath},
      {ELOOP, CFileException::badPath},
      {EMFILE, CFileException::tooManyOpenFiles},
      {ENFILE, CFileException::tooManyOpenFiles},
      {EACCES, CFileException::accessDenied},
      {EPERM, CFileException::accessDenied},
      {EROFS, CFileException::accessDenied},
      {EISDIR, CFileException::accessDenied},
      {EBADF, CFileException::invalidFile},
      {EMLINK, CFileException::directoryFull},
      {ESPIPE, CFileException::badSeek},
      {EIO, CFileException::hardIO},
      {EBUSY, CFileException::sharingViolation},
      {ETXTBSY, CFileException::sharingViolation},
      {EDEADLK, CFileException::lockViolation},
      {ENOLCK, CFileException::lockViolation},
      {ENOSPC, CFileException::diskFull},
      {EDQUOT, CFileException::diskFull},
      {EFBIG, CFileException::diskFull},
      {EXDEV, CFileException::genericException},
      {ENOMEM, CFileException::genericException},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CFileException::OsErrorToException(c.error), c.cause) << "errno " << c.error;
  }
}

TEST(FileException, CausesAreNamedAsTheEnumerationSpellsThem) {
  const std::pair<int, std::string> cases[] = {
      {CFileException::none, "none"},         {CFileException::genericException, "genericException"},
      {CFileException::badPath, "badPath"},   {CFileException::sharingViolation, "sharingViolation"},
      {CFileException::diskFull, "diskFull"}, {CFileException::endOfFile, "endOfFile"},
  };
  for (const auto& [cause, name] : cases) {
    // A null name has to end the test here, because the next line would compare a std::string with
    // a null pointer, which is undefined.
    ASSERT_NE(CFileException::CauseName(cause), nullptr) << cause;
    EXPECT_EQ(name, CFileException::CauseName(cause));
  }
  // One value below zero, one just past endOfFile and one far off: a number without a name gives
  // null, not some default text.
  for (const int noCause : {-1, CFileException::endOfFile + 1, 100}) {
    EXPECT_EQ(CFileException::CauseName(noCause), nullptr) << noCause;
  }
}

TEST(FileException, ThrowOsErrorCarriesCauseErrorAndName) {
  try {
    CFileException::ThrowOsError(ENOSPC, u"d.qnb");
    // Reached only if ThrowOsError returns, which it must not do.
    FAIL();
  } catch (const CException& e) {
    // Caught as the base and cast back, which shows that the thrown object keeps its full type.
    // ASSERT guards the reads through the pointer below.
    const auto* file = dynamic_cast<const CFileException*>(&e);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->m_cause, CFileException::diskFull);
    EXPECT_EQ(file->m_lOsError, ENOSPC);
    EXPECT_TRUE(file->m_strFileName == u"d.qnb");
  }
  EXPECT_EQ(ThrownCause([] { AfxThrowFileException(CFileException::endOfFile); }), CFileException::endOfFile);
}

TEST(File, OpenFailuresReportTheirCause) {
  quarn::test::TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  Put(dir / "plain", "x");

  struct Case {
    const char* what;
    std::filesystem::path path;
    UINT flags;
    int cause;
  };
  // For the first two rows the system reports the same ENOENT, which by itself maps to
  // fileNotFound, so badPath for the missing folder needs a look at the folder as well. A plain
  // POSIX open for reading succeeds on a folder, so that row also needs a check by Open itself.
  const Case cases[] = {
      {"missing file", dir / "missing.qnb", CFile::modeRead, CFileException::fileNotFound},
      {"missing folder", dir / "nofolder" / "a.qnb", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
      {"file used as folder", dir / "plain" / "a.qnb", CFile::modeRead, CFileException::badPath},
      {"folder for reading", dir / "folder", CFile::modeRead, CFileException::accessDenied},
      {"folder for creating", dir / "folder", CFile::modeCreate | CFile::modeReadWrite, CFileException::accessDenied},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenCause(PathText(c.path), c.flags), c.cause) << c.what;
  }
  // The attempt with modeCreate must not have removed or replaced the folder.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

TEST(File, OpenReportsErrnoAndNameAndConstructorThrows) {
  quarn::test::TempDir dir;
  const CString path = PathText(dir / "missing.qnb");
  CFile file;
  CFileException error;
  ASSERT_FALSE(file.Open(path, CFile::modeRead, &error));
  EXPECT_EQ(error.m_lOsError, ENOENT);
  EXPECT_TRUE(error.m_strFileName == path);
  EXPECT_FALSE(file.Open(path, CFile::modeRead));  // no error object: still no throw

  // The same missing file by the throwing road: a constructor has no return value to report with,
  // so the cause arrives in the exception.
  EXPECT_EQ(ThrownCause([&] { CFile opened(path, CFile::modeRead); }), CFileException::fileNotFound);
}

TEST(File, RefusesNamesTheSystemWouldCutShort) {
  quarn::test::TempDir dir;
  // The file "a" must exist: a name cut at the zero character would open it with success, and the
  // test would notice.
  Put(dir / "a", "x");
  std::u16string name = PathText(dir / "a").GetString();
  // Added as a single character, since a literal that starts with a zero would be taken as empty.
  // The name is now the path of "a", a zero and "b".
  name += u'\0';
  name += u"b";
  EXPECT_EQ(OpenCause(CString(name), CFile::modeRead), CFileException::badPath);
}

TEST(File, BackslashesSeparateFolders) {
  quarn::test::TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  Put(dir / "sub" / "f.txt", "abc");
  CFile file(PathText(dir.path()) + u"\\sub\\f.txt", CFile::modeRead);
  // One byte more than the file holds, and zeroed, so the text is still terminated after the 3
  // bytes read.
  char buffer[4] = {};
  EXPECT_EQ(file.Read(buffer, 4), 3u);
  EXPECT_EQ(std::string(buffer), "abc");
}

TEST(File, WritesReadsAndSeeks) {
  quarn::test::TempDir dir;
  const CString path = PathText(dir / "data.bin");
  {
    CFile file(path, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.GetLength(), 10u);

    // Counted from the end: 10 - 4 = 6, which leaves the 4 bytes "6789" for the read of 8 below.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    char tail[8] = {};
    EXPECT_EQ(file.Read(tail, 8), 4u);  // a short read is no failure
    EXPECT_EQ(std::string(tail), "6789");
    // At the end of the file Read returns 0 and does not throw.
    EXPECT_EQ(file.Read(tail, 8), 0u);

    file.SeekToBegin();
    EXPECT_EQ(file.Seek(2, CFile::current), 2u);
    // From position 2 a step of -3 would land on -1, before the start of the file.
    EXPECT_EQ(ThrownCause([&] { file.Seek(-3, CFile::current); }), CFileException::badSeek);

    // Past the end is allowed; a write there extends the file with zeros.
    EXPECT_EQ(file.Seek(12, CFile::begin), 12u);
    // One byte at position 12 makes the length 13; positions 10 and 11 are the gap.
    file.Write("Z", 1);
    EXPECT_EQ(file.GetLength(), 13u);
    // Cuts off the tail together with the gap, so "0123" is what must be found on disk after the
    // block.
    file.SetLength(4);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    file.Close();  // closing twice is harmless
  }
  EXPECT_EQ(Contents(dir / "data.bin"), "0123");

  CFile reopened(path, CFile::modeRead);
  // Not terminated, so only the number of bytes is compared.
  char all[4];
  EXPECT_EQ(reopened.Read(all, 4), 4u);
}

TEST(File, CreateTruncatesUnlessNoTruncate) {
  quarn::test::TempDir dir;
  const CString path = PathText(dir / "t.txt");
  Put(dir / "t.txt", "old content");
  {
    // The length is 11 because "old content" has 11 bytes and modeNoTruncate keeps them. The block
    // closes this file before the next one opens the same path.
    CFile keep(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(keep.GetLength(), 11u);
  }
  {
    CFile fresh(path, CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(fresh.GetLength(), 0u);
  }
  EXPECT_EQ(Contents(dir / "t.txt"), "");
}

TEST(File, WrongDirectionAndClosedFileRaise) {
  quarn::test::TempDir dir;
  Put(dir / "r.txt", "abc");
  CFile reading(PathText(dir / "r.txt"), CFile::modeRead);
  // The file is open but for the other direction, which is accessDenied. A closed file gives
  // invalidFile instead, as the calls after Abort show.
  EXPECT_EQ(ThrownCause([&] { reading.Write("x", 1); }), CFileException::accessDenied);

  CFile writing(PathText(dir / "w.txt"), CFile::modeCreate | CFile::modeWrite);
  char c;
  EXPECT_EQ(ThrownCause([&] { writing.Read(&c, 1); }), CFileException::accessDenied);

  reading.Abort();
  EXPECT_EQ(ThrownCause([&] { reading.Read(&c, 1); }), CFileException::invalidFile);
  EXPECT_EQ(ThrownCause([&] { reading.GetLength(); }), CFileException::invalidFile);

  // Never opened counts the same as closed.
  CFile never;
  EXPECT_EQ(ThrownCause([&] { never.Write("x", 1); }), CFileException::invalidFile);
}

TEST(File, InvalidAccessModeAndReopenAreRefused) {
  quarn::test::TempDir dir;
  Put(dir / "a", "x");
  // The two access modes exclude each other, so the pair is refused although the file exists and
  // could be opened with either.
  EXPECT_EQ(OpenCause(PathText(dir / "a"), CFile::modeWrite | CFile::modeReadWrite), CFileException::genericException);

  CFile file(PathText(dir / "a"), CFile::modeRead);
  CFileException error;
  // An object holds one file at a time: a second Open fails even for the same path and does not
  // close the first.
  EXPECT_FALSE(file.Open(PathText(dir / "a"), CFile::modeRead, &error));
  EXPECT_TRUE(file.IsOpen());  // the open file is kept
}

TEST(File, NameParts) {
  struct Case {
    const char16_t* path;
    const char16_t* name;
    const char16_t* title;
  };
  // Both kinds of slash end a folder part, and the title loses only what follows the last dot, so
  // "archive.tar.gz" keeps ".tar". A path that ends in a slash has an empty name and title. The
  // paths are only text here; no file is opened.
  const Case cases[] = {
      {u"C:\\dir/sub\\file.qnb", u"file.qnb", u"file"},
      {u"/tmp/archive.tar.gz", u"archive.tar.gz", u"archive.tar"},
      {u"noext", u"noext", u"noext"},
      {u"dir/", u"", u""},
  };
  for (const Case& c : cases) {
    CFile file;
    file.SetFilePath(c.path);
    EXPECT_TRUE(file.GetFilePath() == c.path);
    EXPECT_TRUE(file.GetFileName() == c.name) << file.GetFileName().ToUtf8();
    EXPECT_TRUE(file.GetFileTitle() == c.title) << file.GetFileTitle().ToUtf8();
  }
}

TEST(File, RemoveAndRename) {
  quarn::test::TempDir dir;
  Put(dir / "new.tmp", "new");
  Put(dir / "target.qnb", "old");
  // The target already exists with "old", so this shows that Rename overwrites and does not
  // refuse.
  CFile::Rename(PathText(dir / "new.tmp"), PathText(dir / "target.qnb"));  // replaces
  EXPECT_EQ(Contents(dir / "target.qnb"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "new.tmp"));

  CFile::Remove(PathText(dir / "target.qnb"));
  EXPECT_FALSE(std::filesystem::exists(dir / "target.qnb"));
  // The file has just been removed, so a second Remove has nothing to delete and must throw
  // instead of passing silently.
  EXPECT_EQ(ThrownCause([&] { CFile::Remove(PathText(dir / "target.qnb")); }), CFileException::fileNotFound);
  EXPECT_EQ(ThrownCause([&] { CFile::Rename(PathText(dir / "gone"), PathText(dir / "x")); }),
            CFileException::fileNotFound);
}

}  // namespace
