/*
 * Checks the undo stream: a temporary file of records plus an index that keeps the start and the
 * object reference of each one. AddObject opens a record in the index, and the Write calls then
 * put its bytes in the file. The attached document supplies the size limit and the validation
 * flags, purges erased objects when the stream is emptied for size or destroyed, and hears of a
 * failed write. The tests read the file's bytes directly, or seek to the start and use the
 * stream's own read helpers.
 */
#include "core/undo/Undo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/FileException.h"
#include "tests/core/undo/UndoTestDocument.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::TestUndoDocument;
using quarn::test::ToHex;
using quarn::test::TrackedObject;

std::filesystem::path PathOf(const CUndo& undo) { return undo.GetFilePath().ToUtf8(); }

// Opens the file a second time by its path while the stream is still open, so it sees only bytes
// that have really reached the file.
std::vector<std::uint8_t> FileBytes(const CUndo& undo) {
  std::ifstream in(PathOf(undo), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary folder is configured before a test body creates a stream, because the stream picks
// its folder on construction. The document is a member, so it outlives the streams that are local
// to a test and point to it.
class UndoTest : public ::testing::Test {
 protected:
  UndoTest() { env.Set("QUARN_TEMP_DIR", temp.path().string()); }

  // Opens a record and writes its header, as a figure's SaveUndo does.
  static bool RecordChange(CUndo& undo, IDispatch* object, DWORD mode = kUndoModified) {
    // The size check has to come before AddObject. When the limit is passed it empties the stream
    // and purges the document, which may destroy the very object being recorded, so on false the
    // caller must not touch that object again.
    if (!undo.IsRecording() || !undo.CheckSizeLimit()) return false;
    if (!undo.AddObject(object, false)) return false;
    // The header is five 32-bit values, 20 bytes. The tests below that count offsets and lengths
    // rely on this.
    return undo.WriteRecordHeader(mode, 7, 4, 0);
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  TestUndoDocument document;
};

// ---- the temporary file ----

TEST_F(UndoTest, FileIsMadeInTheConfiguredFolderAndRemovedWithTheStream) {
  std::filesystem::path path;
  {
    CUndo undo;
    ASSERT_TRUE(undo.IsFileOpen());
    EXPECT_TRUE(undo.IsEnabled());
    path = PathOf(undo);
    // Both sides are made canonical because the temporary path may run through symbolic links.
    EXPECT_EQ(std::filesystem::canonical(path.parent_path()), std::filesystem::canonical(temp.path()));
    const std::string name = path.filename().string();
    EXPECT_EQ(name.substr(0, 3), "QNW");
    EXPECT_EQ(path.extension(), ".tmp");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(undo.GetLength(), 0u);

    CUndo second;
    EXPECT_NE(PathOf(second), path);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

// A stream that could not open its file is merely off. It keeps an open error, does not count as
// failed and reports nothing to the document. Writing calls answer false, even a forced AddObject,
// while CheckSizeLimit still answers true and ReleaseObjects still works.
TEST_F(UndoTest, WithoutATemporaryFolderTheStreamIsOffAndNothingLandsInTheCurrentFolder) {
  quarn::test::TempDir current;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(current.path());
  env.Set("QUARN_TEMP_DIR", (temp.path() / "missing").string());
  {
    CUndo undo;
    undo.SetDocument(&document);
    EXPECT_FALSE(undo.IsFileOpen());
    EXPECT_FALSE(undo.IsEnabled());
    EXPECT_FALSE(undo.HasFailed());
    EXPECT_TRUE(undo.GetOpenError());
    EXPECT_FALSE(undo.IsRecording());
    EXPECT_FALSE(undo.AddObject(nullptr, true));
    EXPECT_FALSE(undo.WriteGroupMark(kUndoGroupBegin));
    EXPECT_FALSE(undo.WriteDword(1));
    EXPECT_EQ(undo.GetRecordCount(), 0u);
    EXPECT_TRUE(undo.CheckSizeLimit());
    EXPECT_NO_THROW(undo.ReleaseObjects());
  }
  EXPECT_TRUE(std::filesystem::is_empty(current.path()));
  EXPECT_TRUE(document.failures.empty());
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  std::filesystem::current_path(previous);
}

// ---- records as the file holds them ----

TEST_F(UndoTest, RecordFieldsAreWrittenLittleEndianWithUndoStrings) {
  CUndo undo;
  kxCmEntityColor color;
  color.SetColorValue(0xC3000105);
  // AddObject writes no bytes itself; the file begins with the header that follows.
  ASSERT_TRUE(undo.AddObject(nullptr, false));
  EXPECT_TRUE(undo.WriteRecordHeader(kUndoModified, 0x11223344, 200, 0));
  EXPECT_TRUE(undo.WriteString(CString()));
  // A string is stored as a byte count that includes its two-byte terminator, then UTF-16 text.
  // Two characters and the terminator make 3 * 2 = 6.
  EXPECT_TRUE(undo.WriteString(CString(u"A\u00e9")));
  EXPECT_TRUE(undo.WriteDouble(1.5));
  EXPECT_TRUE(undo.WriteWord(0xFFFF));
  EXPECT_TRUE(undo.WriteColor(color));
  const auto expected = HexBytes(R"(
      01000000 02000000 44332211 C8000000 00000000  # kind 1, mode 2, tag, type 200, list tag 0
      02000000 0000                                 # the empty string: count 2, a zero character
      06000000 4100 E900 0000                       # "Aé" and its terminator
      000000000000F83F                              # 1.5
      FFFF                                          # word
      050100C3                                      # packed colour
  )");
  EXPECT_EQ(ToHex(FileBytes(undo)), ToHex(expected));
}

TEST_F(UndoTest, AnArchiveOverTheStreamWritesIntoTheOpenRecord) {
  CUndo undo;
  ASSERT_TRUE(undo.AddObject(nullptr, false));
  ASSERT_TRUE(undo.WriteRecordHeader(kUndoCreated, 1, 4, 0));
  {
    CKxArchive archive(&undo, CArchive::store);
    archive << WORD{0x0102} << DWORD{3};
    // Closed before the stream is written to directly, so that anything the archive still holds
    // lands ahead of the next word.
    archive.Close();
  }
  ASSERT_TRUE(undo.WriteWord(0xBEEF));
  EXPECT_EQ(ToHex(FileBytes(undo)),
            ToHex(HexBytes("01000000 01000000 01000000 04000000 00000000 | 0201 03000000 | EFBE")));
}

// Kind 1 opens a group and raises the depth; any other kind closes one, is stored as '2' and
// lowers the depth, but not below 0. A surplus end marker is still written as a record.
TEST_F(UndoTest, GroupMarkersNestAndNeverCloseBelowZero) {
  struct Case {
    const char* name;
    std::vector<int> kinds;
    std::vector<int> depths;  // after each marker
    const char* marks;        // the marker character of each record
  };
  const Case cases[] = {
      {"begin then end", {1, 2}, {1, 0}, "12"},
      {"nested groups", {1, 1, 2, 2}, {1, 2, 1, 0}, "1122"},
      {"two ends in a row stop at zero", {1, 2, 2}, {1, 0, 0}, "122"},
      {"an end without a begin", {2}, {0}, "2"},
      {"any kind but 1 ends a group", {1, 0, 1, 7}, {1, 0, 1, 0}, "1212"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUndo undo;
    std::string expectedHex;
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      ASSERT_TRUE(undo.WriteGroupMark(c.kinds[i]));
      EXPECT_EQ(undo.GetGroupDepth(), c.depths[i]);
      // A marker has a fixed length: 4 bytes of kind, the marker character, and 14 zero bytes make
      // 19.
      EXPECT_EQ(undo.GetRecordOffset(i), i * 19);
      EXPECT_EQ(undo.GetRecordObject(i), nullptr);
      expectedHex += std::string("64000000 3") + c.marks[i] + " 00 00000000000000000000000000 ";
    }
    EXPECT_EQ(undo.GetRecordCount(), c.kinds.size());
    EXPECT_EQ(ToHex(FileBytes(undo)), ToHex(HexBytes(expectedHex)));
  }
}

TEST_F(UndoTest, EveryRecordKeepsItsStartAndAReferenceToItsObject) {
  CUndo undo;
  {
    auto object = KxMakeObject<TrackedObject>();
    IDispatch* dispatch = object->GetIDispatch(FALSE);
    ASSERT_TRUE(RecordChange(undo, dispatch));
    ASSERT_TRUE(undo.WriteGroupMark(kUndoGroupBegin));
    ASSERT_TRUE(RecordChange(undo, dispatch, kUndoErased));
    // One reference from the creator and one from each of the two records. GetIDispatch(FALSE)
    // added none.
    EXPECT_EQ(object->m_dwRef, 3);
    ASSERT_EQ(undo.GetRecordCount(), 3u);
    EXPECT_EQ(undo.GetRecordOffset(0), 0u);
    EXPECT_EQ(undo.GetRecordOffset(1), 20u);
    // The 20 bytes of the first record plus the 19 of the marker.
    EXPECT_EQ(undo.GetRecordOffset(2), 39u);
    EXPECT_EQ(undo.GetRecordObject(0), dispatch);
    EXPECT_EQ(undo.GetRecordObject(1), nullptr);
  }
  // The records hold the object after its creator let go of it.
  EXPECT_EQ(TrackedObject::live, 1);
  // Emptying drops the last references, which destroys the object, and also resets the depth
  // although the group was never closed.
  undo.ReleaseObjects();
  EXPECT_EQ(TrackedObject::live, 0);
  EXPECT_EQ(undo.GetRecordCount(), 0u);
  EXPECT_EQ(undo.GetLength(), 0u);
  EXPECT_EQ(undo.GetGroupDepth(), 0);
  // Writing goes on at the start of the emptied file.
  ASSERT_TRUE(undo.WriteGroupMark(kUndoGroupBegin));
  EXPECT_EQ(undo.GetRecordOffset(0), 0u);
  EXPECT_EQ(undo.GetLength(), 19u);
}

// ---- who may record ----

TEST_F(UndoTest, ActionValidationFlagsDecideWhatIsRecorded) {
  // IsRecording and AddObject answer different questions. Bit 7 only turns IsRecording false, and
  // AddObject would still add; bit 29 leaves IsRecording true, and AddObject refuses unless a
  // group is open or force is set. A caller therefore has to ask both, as RecordChange does.
  struct Case {
    const char* name;
    DWORD validates;
    bool force;
    bool inGroup;
    bool recording;
    bool added;
  };
  const Case cases[] = {
      {"no flags", 0, false, false, true, true},
      {"bit 29 refuses an ungrouped record", CUndo::kValidateNoUngroupedUndo, false, false, true, false},
      {"bit 29 inside a group", CUndo::kValidateNoUngroupedUndo, false, true, true, true},
      {"bit 29 with force", CUndo::kValidateNoUngroupedUndo, true, false, true, true},
      {"bit 7 keeps every record out", CUndo::kValidateNoUndo, false, false, false, true},
      {"other bits", 0x8 | (1u << 28) | (1u << 30), false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUndo undo;
    undo.SetDocument(&document);
    if (c.inGroup) {
      // The document keeps its flags from the row before, so this marker is written with bit 29
      // already set: opening a group is allowed under it.
      ASSERT_TRUE(undo.WriteGroupMark(kUndoGroupBegin));
    }
    document.validates = c.validates;
    EXPECT_EQ(undo.IsRecording(), c.recording);
    const size_t before = undo.GetRecordCount();
    EXPECT_EQ(undo.AddObject(nullptr, c.force), c.added);
    EXPECT_EQ(undo.GetRecordCount(), before + (c.added ? 1 : 0));
    // Detached first, because a stream destroyed while attached makes its document purge.
    undo.SetDocument(nullptr);
  }
}

// ---- the size rule ----

TEST_F(UndoTest, OutgrowingTheLimitEmptiesTheStreamAndPurgesErasedObjects) {
  auto list = KxMakeObject<CKxObList>();
  document.list = list.get();
  // 1 MiB is 1,048,576 bytes, or 16 records of 65,536. The check runs before a record is added and
  // looks at the present length, so the 17th still goes in and the attempt at an 18th trips the
  // limit.
  document.limit = 1;  // megabyte
  CUndo undo;
  undo.SetDocument(&document);
  document.undo = &undo;

  auto* kept = new TrackedObject;
  list->Add(kept);
  const std::vector<BYTE> body(65536 - 20, 0xAB);  // 64 KiB records with their headers
  int recorded = 0;
  while (true) {
    auto* erased = new TrackedObject;
    list->Add(erased);
    // Marked as deleted, the object stays in the list until a purge, and its record holds a
    // further reference.
    erased->SetDeleted(TRUE);
    // On the failing turn the object was in the list but had no record yet, so the purge has
    // already destroyed it; the loop leaves without using it again.
    if (!RecordChange(undo, erased->GetIDispatch(FALSE), kUndoErased)) break;
    ASSERT_TRUE(undo.WriteBytes(body.data(), static_cast<UINT>(body.size())));
    ++recorded;
    ASSERT_LT(recorded, 100) << "the limit never tripped";
  }
  // 16 records fill exactly 1 MiB, which is not yet past the limit.
  EXPECT_EQ(recorded, 17);
  EXPECT_EQ(document.purges, 1);
  EXPECT_EQ(undo.GetRecordCount(), 0u);
  EXPECT_EQ(undo.GetLength(), 0u);
  EXPECT_TRUE(undo.IsEnabled());
  // The erased objects went, the one the change was about included; the live one stays.
  EXPECT_EQ(TrackedObject::live, 1);
  EXPECT_EQ(list->GetCountAll(), 1);
  EXPECT_EQ(list->GetHead(), kept);

  // The next change is recorded again from the start of the file.
  ASSERT_TRUE(RecordChange(undo, kept->GetIDispatch(FALSE)));
  EXPECT_EQ(undo.GetRecordOffset(0), 0u);
  EXPECT_EQ(undo.GetLength(), 20u);
  EXPECT_EQ(document.purges, 1);
  undo.SetDocument(nullptr);
}

// The stream is emptied when its length is greater than the limit. With 0, the empty file passes
// and a marker of 19 bytes does not. With -1, even length 0 is too much, so both checks purge.
// Limits of 1 and 20 never purge here.
TEST_F(UndoTest, LimitsWithoutRoomEmptyTheStreamEarly) {
  struct Case {
    SHORT limit;
    bool withinWhenEmpty;
    bool withinAfterOneMarker;
  };
  // A negative limit is below every length, the empty file's included.
  for (const Case c : {Case{0, true, false}, Case{-1, false, false}, Case{1, true, true}, Case{20, true, true}}) {
    SCOPED_TRACE(c.limit);
    document.limit = c.limit;
    document.purges = 0;
    CUndo undo;
    undo.SetDocument(&document);
    EXPECT_EQ(undo.CheckSizeLimit(), c.withinWhenEmpty);
    ASSERT_TRUE(undo.WriteGroupMark(kUndoGroupBegin));
    EXPECT_EQ(undo.CheckSizeLimit(), c.withinAfterOneMarker);
    EXPECT_EQ(document.purges, (c.withinWhenEmpty ? 0 : 1) + (c.withinAfterOneMarker ? 0 : 1));
    undo.SetDocument(nullptr);
  }
}

// The object is kept by the list and by its record. It can only be gone if the destructor both
// released the record and had the document purge the list.
TEST_F(UndoTest, DestructionReleasesTheRecordsAndPurgesTheDocument) {
  auto list = KxMakeObject<CKxObList>();
  document.list = list.get();
  {
    CUndo undo;
    undo.SetDocument(&document);
    auto* erased = new TrackedObject;
    list->Add(erased);
    erased->SetDeleted(TRUE);
    ASSERT_TRUE(RecordChange(undo, erased->GetIDispatch(FALSE), kUndoErased));
  }
  EXPECT_EQ(document.purges, 1);
  EXPECT_EQ(TrackedObject::live, 0);
  EXPECT_EQ(list->GetCountAll(), 0);
}

// ---- failed writes ----

// Puts another descriptor under the stream, as if its file had been replaced.
class SwappedFileUndo : public CUndo {
 public:
  bool SwapFileFor(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    // dup2 puts the new file under the same descriptor number, closing the old one, so the stream
    // goes on using its handle and meets the error at its next write. The descriptor opened here
    // is then no longer needed.
    const bool swapped = ::dup2(fd, m_hFile) == m_hFile;
    ::close(fd);
    return swapped;
  }
};

// The first failed write switches the stream off for good and tells the document the cause once.
// /dev/full refuses every write for lack of space, and a descriptor opened for reading refuses
// them as an access error.
TEST_F(UndoTest, AFailedWriteSwitchesTheStreamOffWithoutThrowing) {
  const auto readOnly = temp.path() / "read-only";
  std::ofstream(readOnly) << "x";
  struct Case {
    const char* name;
    std::filesystem::path file;
    int flags;
    int cause;
  };
  const Case cases[] = {
      {"disk full", "/dev/full", O_WRONLY, CFileException::diskFull},
      {"file replaced by a read-only one", readOnly, O_RDONLY, CFileException::accessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!std::filesystem::exists(c.file)) GTEST_SKIP() << c.file << " is missing";
    document.failures.clear();
    SwappedFileUndo undo;
    undo.SetDocument(&document);
    // Written while the file still works, so that the test can see what was recorded before the
    // failure survive it.
    ASSERT_TRUE(undo.WriteGroupMark(kUndoGroupBegin));
    ASSERT_TRUE(undo.SwapFileFor(c.file, c.flags));

    ASSERT_TRUE(undo.AddObject(nullptr, false));
    EXPECT_FALSE(undo.WriteRecordHeader(kUndoModified, 1, 4, 0));
    EXPECT_FALSE(undo.IsEnabled());
    EXPECT_FALSE(undo.IsRecording());
    EXPECT_TRUE(undo.HasFailed());
    EXPECT_EQ(undo.GetFailureCause(), c.cause);
    ASSERT_EQ(document.failures.size(), 1u);
    EXPECT_EQ(document.failures[0], c.cause);

    // Writers that see only the file (the extended properties' record) are
    // safe too, and nothing more is opened or written.
    CFile& file = undo;
    EXPECT_NO_THROW(file.Write("abcd", 4));
    EXPECT_NO_THROW({
      CKxArchive archive(&undo, CArchive::store);
      archive << DWORD{1} << 2.5;
      archive.Close();
    });
    EXPECT_FALSE(undo.WriteString(CString(u"text")));
    EXPECT_FALSE(undo.AddObject(nullptr, true));
    EXPECT_FALSE(undo.WriteGroupMark(kUndoGroupEnd));
    // The marker and the record whose header failed both remain in the index. The end marker was
    // refused, so the depth is still 1.
    EXPECT_EQ(undo.GetRecordCount(), 2u);
    EXPECT_EQ(undo.GetGroupDepth(), 1);
    // Emptying still lets go of the records; the document hears of the stream once.
    EXPECT_NO_THROW(undo.ReleaseObjects());
    EXPECT_EQ(undo.GetRecordCount(), 0u);
    EXPECT_EQ(document.failures.size(), 1u);
    undo.SetDocument(nullptr);
  }
}

// ---- reading back ----

TEST_F(UndoTest, ReadHelpersTakeOnlyWhatTheFileHolds) {
  struct Case {
    const char* name;
    const char* bytes;
    bool ok;
    std::u16string text;
  };
  // A string is read only if its count is whole, even, at least 2 and no larger than what is left
  // in the file. The huge count is 4,294,967,280 with 4 bytes left. Text stops at the first zero
  // character, so "B" after the terminator is dropped although the count covers it.
  const Case cases[] = {
      {"empty string", "02000000 0000", true, u""},
      {"two characters", "06000000 4100 4200 0000", true, u"AB"},
      {"text ends at its terminator", "06000000 4100 0000 4200", true, u"A"},
      {"count past the end", "08000000 4100 0000", false, u""},
      {"huge count", "F0FFFFFF 4100 0000", false, u""},
      {"odd count", "03000000 410000", false, u""},
      {"count without room for a terminator", "00000000", false, u""},
      {"cut count", "0200", false, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUndo undo;
    const auto bytes = HexBytes(c.bytes);
    // Bytes can be written without an open record, which lets the cases lay down arbitrary
    // content.
    ASSERT_TRUE(undo.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())));
    // Writing and reading share one file position, so it has to go back to the start first.
    undo.SeekToBegin();
    CString text(u"unchanged");
    EXPECT_EQ(undo.ReadString(text), c.ok);
    if (c.ok) {
      EXPECT_EQ(text.Str(), c.text);
    }
  }
}

// Five bytes hold one packed colour of four and a single byte more. The second read comes up
// short, answers false and leaves the colour as it was.
TEST_F(UndoTest, ReadColorAndBytesAreShortReadSafe) {
  CUndo undo;
  const auto bytes = HexBytes("050100C3 01");
  ASSERT_TRUE(undo.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())));
  undo.SeekToBegin();
  kxCmEntityColor color;
  ASSERT_TRUE(undo.ReadColor(color));
  EXPECT_EQ(color.GetColorValue(), 0xC3000105u);
  EXPECT_FALSE(undo.ReadColor(color));
  EXPECT_EQ(color.GetColorValue(), 0xC3000105u);
  // Called on the class and not on a stream: it needs no file and simply answers false.
  EXPECT_FALSE(CUndo::ReadNotSupported());
}

// The count is measured against the bytes left in the stream. A count of 0 succeeds and empties
// the block, while 1ull << 40 would ask for a tebibyte if taken at its word.
TEST_F(UndoTest, ReadBlockTakesOnlyACountTheStreamHolds) {
  struct Case {
    const char* name;
    ULONGLONG count;
    bool ok;
  };
  const Case cases[] = {
      {"nothing", 0, true},
      {"all of it", 3, true},
      {"one byte past the end", 4, false},
      {"a huge count", 1ull << 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUndo undo;
    const auto bytes = HexBytes("0A0B0C");
    ASSERT_TRUE(undo.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())));
    undo.SeekToBegin();
    // The starting byte shows both outcomes: a successful read replaces it, and a refused one
    // leaves it in place.
    std::vector<BYTE> block{0xEE};
    EXPECT_EQ(undo.ReadBlock(block, c.count), c.ok);
    if (c.ok) {
      EXPECT_EQ(block, std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.count)));
    } else {
      EXPECT_EQ(block, std::vector<BYTE>{0xEE});
    }
  }
}

}  // namespace
