// The fill group's parts of the native, internet and undo records, byte for
// byte at every version gate and both ways, and damaged pattern records.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/storage/ObjectStorage.h"
#include "core/undo/Undo.h"
#include "entities/common/fill/HatchFill.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/fill/FillTestSupport.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::MakeSample;
using quarn::test::StoreBytes;
using quarn::test::TestFillOwner;
using quarn::test::ToHex;

// Fill word 76, fill colour 1, background 5: packed values from 4.7, palette
// indices before.
constexpr const char* kStylePacked = "4C00 010000C3 050000C3\n";
// Six bytes against the ten of kStylePacked: each colour shrinks from a four-byte packed value to
// a two-byte index. Values are little-endian, so 4C00 is 0x4C, fill word 76.
constexpr const char* kStyleIndices = "4C00 0100 0500\n";
// The form MFC gives a Unicode CString: FF FE FF marks UTF-16, then one byte counts characters,
// not bytes. The 4 here is followed by eight bytes, so the name takes 12 in all.
constexpr const char* kName = "FFFEFF04 41004E0053004900\n";  // "ANSI"
constexpr const char* kScaleDouble = "0000000000000040\n";    // 2
// The same 2 as a four-byte float. Field width is what the old-float rows test, so a wrong gate
// shifts every byte after the scale.
constexpr const char* kScaleFloat = "00000040\n";
constexpr const char* kAngleDouble = "0000000000000000\n";  // 0
constexpr const char* kAngleFloat = "00000000\n";
// One family of 50 bytes: angle 0, origin (2, 0), offset (0, 4), dash 1.
constexpr const char* kFamilies =
    "0100 32000000\n"
    "0000000000000000 0000000000000040 0000000000000000 0000000000000000 0000000000001040\n"
    "0100 000000000000F03F\n";

// The pieces keep their blanks and line ends, so the result has to go through HexBytes before it
// is compared or loaded.
std::string Join(std::initializer_list<const char*> parts) {
  std::string joined;
  for (const char* part : parts) joined += part;
  return joined;
}

// One version gate of the native record. hex serves both directions: it is what the sample group
// must write and what a group with preset values reads.
struct NativeCase {
  const char* name;
  int major;
  int minor;
  // Matters only in the 4.5 rows: 4.6 and 4.7 set it too, yet their records hold eight-byte
  // doubles.
  bool oldFloats;
  // Decides the outcome at 1.10, where kAlways stores the name and kAfter1_10 leaves it out. In
  // the later versions listed, either gate lets it through.
  KxHatchNameGate gate;
  std::string hex;
  // Covers the scale as well as the name, since a record carries both or neither.
  bool hasName;
  // Covers the angle, the family count, the byte size and the copy, which come and go together.
  bool hasPattern;
};

// Rows sit on both sides of each change: 4.7 and 4.6 for packed colours, 4.6 and 4.5 for the float
// width, 3.7 and 3.6 for the pattern part, 1.11 and 1.10 for the name gate. When a gate moves, the
// row next to it fails.
const NativeCase kNativeCases[] = {
    {"5.1", 5, 1, false, KxHatchNameGate::kAlways, Join({kStylePacked, kName, kScaleDouble, kAngleDouble, kFamilies}),
     true, true},
    {"4.7 packs the colours", 4, 7, true, KxHatchNameGate::kAfter1_10,
     Join({kStylePacked, kName, kScaleDouble, kAngleDouble, kFamilies}), true, true},
    {"4.6 keeps doubles despite old floats", 4, 6, true, KxHatchNameGate::kAlways,
     Join({kStyleIndices, kName, kScaleDouble, kAngleDouble, kFamilies}), true, true},
    {"4.5 with old floats", 4, 5, true, KxHatchNameGate::kAlways,
     Join({kStyleIndices, kName, kScaleFloat, kAngleFloat, kFamilies}), true, true},
    {"4.5 without old floats", 4, 5, false, KxHatchNameGate::kAlways,
     Join({kStyleIndices, kName, kScaleDouble, kAngleDouble, kFamilies}), true, true},
    {"3.7 is the first with the pattern", 3, 7, false, KxHatchNameGate::kAfter1_10,
     Join({kStyleIndices, kName, kScaleDouble, kAngleDouble, kFamilies}), true, true},
    {"3.6 ends after the scale", 3, 6, false, KxHatchNameGate::kAlways, Join({kStyleIndices, kName, kScaleDouble}),
     true, false},
    {"1.11 is after 1.10", 1, 11, false, KxHatchNameGate::kAfter1_10, Join({kStyleIndices, kName, kScaleDouble}), true,
     false},
    {"1.10 has no name behind that gate", 1, 10, false, KxHatchNameGate::kAfter1_10, kStyleIndices, false, false},
    {"1.10 without the gate", 1, 10, false, KxHatchNameGate::kAlways, Join({kStyleIndices, kName, kScaleDouble}), true,
     false},
};

// Values a read must replace, or keep where its record carries no field.
void Preset(KxHatchFill& fill) {
  // These differ from the sample's "ANSI", 2 and 0, so a test can tell a field that was read from
  // one left alone. The fill word and colours need no preset because every record form carries
  // them.
  fill.SetHatchBlock(CString(u"KEEP"));
  fill.SetHatchScale(7.0);
  fill.SetHatchAngle(9.0);
}

// Holds for both colour encodings: palette index 1 in an older record must come back as the same
// packed value, 0xC3000001, that a 4.7 record stores directly.
void ExpectSampleStyle(const KxHatchFill& fill) {
  EXPECT_EQ(fill.GetFillMode(), 76);
  EXPECT_EQ(fill.FillColor().GetColorValue(), 0xC3000001u);
  EXPECT_EQ(fill.FillBkColor().GetColorValue(), 0xC3000005u);
}

// The expected copy is encoded from the family already scaled by 2. It takes 50 bytes: five
// doubles (40), the dash count (2) and one dash (8), the size 0x32 given in kFamilies.
std::vector<BYTE> SampleCopyBytes() { return quarn::test::Packed({quarn::test::kSampleCopy}); }

TEST(HatchFillNativeRecord, WritesEachGateByteForByte) {
  for (const NativeCase& c : kNativeCases) {
    TestFillOwner owner;
    KxHatchFill fill(owner);
    MakeSample(fill);
    const auto bytes = StoreBytes(ArchiveSetup{c.major, c.minor, c.oldFloats},
                                  [&](CKxArchive& archive) { fill.SerializeNative(archive, c.gate); });
    // Both sides pass through ToHex, so the spacing in the table plays no part and a mismatch
    // prints as readable hex.
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex))) << c.name;
  }
}

// Reads go through a buffer that holds the whole record and through one so
// small that every run of fixed-size fields crosses its end.
constexpr int kReadBuffers[] = {4096, 3};

// Version and float flag must match those the bytes were written for, because the record itself
// holds no version. Only the buffer size varies between runs.
ArchiveSetup ReadSetup(const NativeCase& c, int bufferBytes) {
  ArchiveSetup setup{c.major, c.minor, c.oldFloats};
  setup.loadBufferBytes = bufferBytes;
  return setup;
}

// The whole record, or its parts one after the other (the polyline's order,
// its vertices aside).
void ReadNative(KxHatchFill& fill, CKxArchive& archive, KxHatchNameGate gate, bool inParts) {
  // Both routes consume the same bytes. The fields carry no tags, so the three parts must be
  // called in stored order; swapping two would read one field's bytes as another's.
  if (!inParts) return fill.SerializeNative(archive, gate);
  fill.SerializeNativeStyle(archive);
  fill.SerializeNativeHatchName(archive, gate);
  fill.SerializeNativePattern(archive);
}

// The cause of the archive exception a fresh group's read of bytes cut to
// size ends in; -1 when the read goes through.
int CutCause(const ArchiveSetup& setup, const std::vector<std::uint8_t>& bytes, std::size_t size,
             const std::function<void(KxHatchFill&, CKxArchive&)>& read) {
  const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
  // A fresh group for each cut, so nothing an earlier partial read stored can affect the next one.
  TestFillOwner owner;
  KxHatchFill fill(owner);
  try {
    // Only CArchiveException is turned into a result. Another exception type passes through and
    // fails the test instead of being taken for a cut.
    LoadBytes(setup, cut, [&](CKxArchive& archive) { read(fill, archive); });
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

TEST(HatchFillNativeRecord, ReadsEveryFieldOfEachGateWholeOrInParts) {
  for (const bool inParts : {false, true}) {
    for (const int bufferBytes : kReadBuffers) {
      for (const NativeCase& c : kNativeCases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(bufferBytes) + "-byte buffer" +
                     (inParts ? ", in parts" : ""));
        TestFillOwner owner;
        KxHatchFill fill(owner);
        // Without the preset, a field missing from the record could not be told from one read as
        // its default.
        Preset(fill);
        const auto left = LoadBytes(ReadSetup(c, bufferBytes), HexBytes(c.hex),
                                    [&](CKxArchive& archive) { ReadNative(fill, archive, c.gate, inParts); });
        // No byte may be left over. This catches a field skipped at the end of the record even
        // when the values checked below happen to agree.
        EXPECT_EQ(left, 0u);
        ExpectSampleStyle(fill);
        EXPECT_EQ(fill.GetHatchBlock(), CString(c.hasName ? u"ANSI" : u"KEEP"));
        // The 1.10 row behind the kAfter1_10 gate has no name part, so it keeps the preset 7. The
        // 3.6 row has the scale but no pattern part, so it reads 2 here and keeps angle 9 below.
        EXPECT_EQ(fill.GetHatchScale(), c.hasName ? 2.0 : 7.0);
        EXPECT_EQ(fill.GetHatchAngle(), c.hasPattern ? 0.0 : 9.0);
        EXPECT_EQ(fill.GetFamilyCount(), c.hasPattern ? 1 : 0);
        const std::vector<BYTE> copy(fill.GetPattern().begin(), fill.GetPattern().end());
        EXPECT_EQ(copy, c.hasPattern ? SampleCopyBytes() : std::vector<BYTE>{});
      }
    }
  }
}

// A read makes the group's record and its copy in the reader's storage, one
// block each, and nothing for a group whose record carries neither.
TEST(HatchFillNativeRecord, AReadKeepsTheGroupsRecordAndCopyInTheReadersStorage) {
  for (const NativeCase& c : kNativeCases) {
    SCOPED_TRACE(c.name);
    TestFillOwner owner;
    // Owner and group are made before the private storage becomes current, so their own
    // allocations stay out of the count and no baseline has to be subtracted.
    KxHatchFill fill(owner);
    KxStorageHold storage(KxObjectStorage::Create());
    {
      const KxStorageScope scope(*storage);
      EXPECT_EQ(LoadBytes(ArchiveSetup{c.major, c.minor, c.oldFloats}, HexBytes(c.hex),
                          [&](CKxArchive& archive) { fill.SerializeNative(archive, c.gate); }),
                0u);
    }
    // The 5.1 row gives 2 blocks (record and copy), the 3.6 row 1 (record only), and the 1.10 row
    // without a name 0.
    EXPECT_EQ(storage->GetLiveBlockCount(), (c.hasName ? 1u : 0u) + (c.hasPattern ? 1u : 0u));
    EXPECT_EQ(KxObjectStorage::IsLiveBlock(fill.GetPattern().data(), KxBlockKind::kData), c.hasPattern);
  }
}

// The 36 bytes are a new group's defaults: fill word 0, two default colours, an empty name, scale
// 1 and angle 0, then a zero count and a zero size with nothing after them.
TEST(HatchFillNativeRecord, AGroupWithoutACopyWritesCountAndSizeOnly) {
  TestFillOwner owner;
  KxHatchFill fill(owner);
  const auto bytes = StoreBytes(ArchiveSetup{5, 1},
                                [&](CKxArchive& archive) { fill.SerializeNative(archive, KxHatchNameGate::kAlways); });
  EXPECT_EQ(ToHex(bytes),
            ToHex(HexBytes("0000 000000C3 000000C3 FFFEFF00 000000000000F03F 0000000000000000 0000 00000000")));

  // Read over a group that had a copy: the copy goes.
  KxHatchFill read(owner);
  // The sample gives this group a copy and fill word 76 first, so the checks below show the read
  // clearing both rather than finding them empty.
  MakeSample(read);
  LoadBytes(ArchiveSetup{5, 1}, bytes,
            [&](CKxArchive& archive) { read.SerializeNative(archive, KxHatchNameGate::kAlways); });
  EXPECT_EQ(read.GetFamilyCount(), 0);
  EXPECT_TRUE(read.GetPattern().empty());
  EXPECT_EQ(read.GetFillMode(), 0);
}

// The empty name in either string form, and a pattern part of no families,
// read over a group that has a name, a scale, an angle and a copy: each
// field takes what the record holds; and every cut of such a record ends in
// the archive's end-of-file error.
TEST(HatchFillNativeRecord, AnEmptyNameInEitherFormAndNoFamiliesReplaceWhatTheGroupHad) {
  for (const int bufferBytes : kReadBuffers) {
    // The first form is the wide prefix with a character count of 0; the second is a single zero
    // length byte. The records are therefore 36 and 33 bytes long, and the fields after the name
    // start at different offsets.
    for (const char* emptyName : {"FFFEFF00\n", "00\n"}) {
      SCOPED_TRACE(std::string(emptyName) + std::to_string(bufferBytes) + "-byte buffer");
      ArchiveSetup setup{5, 1};
      setup.loadBufferBytes = bufferBytes;
      // After the name come scale 1.5 and angle 0.5, which match neither the sample nor the preset
      // values, then no families and no bytes.
      const auto bytes = HexBytes(Join({kStylePacked, emptyName, "000000000000F83F 000000000000E03F 0000 00000000"}));
      TestFillOwner owner;
      KxHatchFill read(owner);
      MakeSample(read);
      // Must follow MakeSample, which sets its own scale and name and would overwrite these.
      Preset(read);
      // The precondition of the test: unless the group still has its copy here, the empty pattern
      // checked after the read would prove nothing.
      ASSERT_EQ(read.GetFamilyCount(), 1);
      const auto left = LoadBytes(
          setup, bytes, [&](CKxArchive& archive) { read.SerializeNative(archive, KxHatchNameGate::kAlways); });
      EXPECT_EQ(left, 0u);
      ExpectSampleStyle(read);
      EXPECT_EQ(read.GetHatchBlock(), CString());
      EXPECT_EQ(read.GetHatchScale(), 1.5);
      EXPECT_EQ(read.GetHatchAngle(), 0.5);
      EXPECT_EQ(read.GetFamilyCount(), 0);
      EXPECT_TRUE(read.GetPattern().empty());

      // Starts at the empty file and stops one byte short of the whole record, which reads through
      // and would give -1.
      for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(CutCause(setup, bytes, size,
                           [](KxHatchFill& fill, CKxArchive& archive) {
                             fill.SerializeNative(archive, KxHatchNameGate::kAlways);
                           }),
                  CArchiveException::endOfFile)
            << "cut at " << size;
      }
    }
  }
}

// The polyline stores its vertices between the name and the pattern part.
TEST(HatchFillNativeRecord, ThePartsMakeTheWholeRecord) {
  TestFillOwner owner;
  KxHatchFill fill(owner);
  MakeSample(fill);
  const auto whole = StoreBytes(ArchiveSetup{5, 1},
                                [&](CKxArchive& archive) { fill.SerializeNative(archive, KxHatchNameGate::kAlways); });
  const auto parts = StoreBytes(ArchiveSetup{5, 1}, [&](CKxArchive& archive) {
    fill.SerializeNativeStyle(archive);
    // The gate differs from the whole record's kAlways on purpose of no effect: at 5.1 both store
    // the name, so the bytes still have to agree.
    fill.SerializeNativeHatchName(archive, KxHatchNameGate::kAfter1_10);
    fill.SerializeNativePattern(archive);
  });
  EXPECT_EQ(ToHex(parts), ToHex(whole));
}

struct InternetCase {
  const char* name;
  int major;
  int minor;
  std::string hex;
};

// This form keeps palette indices even at 5.1, where the native record packs the colours, and ends
// after the scale. At 4.5 the scale is a float without the old-float flag being set.
const InternetCase kInternetCases[] = {
    {"5.1", 5, 1, Join({kStyleIndices, kName, kScaleDouble})},
    {"4.5 always floats", 4, 5, Join({kStyleIndices, kName, kScaleFloat})},
};

TEST(HatchFillInternetRecord, WritesAndReadsEachForm) {
  for (const InternetCase& c : kInternetCases) {
    SCOPED_TRACE(c.name);
    TestFillOwner owner;
    KxHatchFill fill(owner);
    MakeSample(fill);
    const auto bytes =
        StoreBytes(ArchiveSetup{c.major, c.minor}, [&](CKxArchive& archive) { fill.SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    KxHatchFill read(owner);
    Preset(read);
    // Reads the table's bytes, not the ones just written, so a mistake made alike in writing and
    // reading cannot cancel out.
    const auto left = LoadBytes(ArchiveSetup{c.major, c.minor}, HexBytes(c.hex),
                                [&](CKxArchive& archive) { read.SerializeInternet(archive); });
    EXPECT_EQ(left, 0u);
    ExpectSampleStyle(read);
    EXPECT_EQ(read.GetHatchBlock(), CString(u"ANSI"));
    EXPECT_EQ(read.GetHatchScale(), 2.0);
    // No angle and no copy travel here: a named pattern read from it has none.
    EXPECT_EQ(read.GetHatchAngle(), 9.0);
    EXPECT_EQ(read.GetFamilyCount(), 0);
    EXPECT_TRUE(read.GetPattern().empty());
  }
}

// --- damaged pattern parts --------------------------------------------------------

std::vector<std::uint8_t> Native51() {
  return HexBytes(Join({kStylePacked, kName, kScaleDouble, kAngleDouble, kFamilies}));
}

// Offsets into Native51: family count 38, byte size 40, the family's dash
// count 84.
constexpr std::size_t kCountAt = 38;
// Style 10, name 12, scale 8 and angle 8 put the family count at 38; its two bytes put the size at
// 40.
constexpr std::size_t kSizeAt = 40;
// The copy starts at 44, after the four-byte size; five doubles of eight bytes come before the
// dash count, 44 + 40 = 84.
constexpr std::size_t kDashCountAt = 84;

// Unlike CutCause, this reads into the caller's group, so the test can look at what the group
// still holds after the exception.
int LoadCause(const std::vector<std::uint8_t>& bytes, KxHatchFill& fill, int bufferBytes) {
  ArchiveSetup setup{5, 1};
  setup.loadBufferBytes = bufferBytes;
  try {
    LoadBytes(setup, bytes, [&](CKxArchive& archive) { fill.SerializeNative(archive, KxHatchNameGate::kAlways); });
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

// The patch overwrites bytes in place and the record keeps its length, so each case damages one
// field and leaves the others as written.
struct DamageCase {
  const char* name;
  std::size_t offset;
  const char* bytes;
  int cause;
};

class HatchFillDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(HatchFillDamage, EndsInTheArchiveExceptionAndKeepsTheCopy) {
  auto bytes = Native51();
  // 40 + 4 + 50 = 94. If the sample record ever changes length, this stops the test before the
  // fixed offsets patch the wrong field.
  ASSERT_EQ(bytes.size(), kSizeAt + 4 + 50);
  const auto patch = HexBytes(GetParam().bytes);
  std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(GetParam().offset));
  for (const int bufferBytes : kReadBuffers) {
    SCOPED_TRACE(std::to_string(bufferBytes) + "-byte buffer");
    TestFillOwner owner;
    KxHatchFill fill(owner);
    MakeSample(fill);
    EXPECT_EQ(LoadCause(bytes, fill, bufferBytes), GetParam().cause);
    // The group had a copy before the read and must still have it, so the new pattern bytes have
    // to be checked before they replace the old ones.
    EXPECT_EQ(fill.GetFamilyCount(), 1);
    EXPECT_EQ(std::vector<BYTE>(fill.GetPattern().begin(), fill.GetPattern().end()), SampleCopyBytes());
  }
}

// A size asking for more than the file has left ends in endOfFile: 0x33 is 51 where 50 bytes
// remain. Counts and sizes that contradict each other within the bytes present end in
// genericException: 0x31 is 49, one short of the family; two dashes would need 58 bytes; two
// families do not fit in one's bytes; and zero families may not come with 50 bytes.
INSTANTIATE_TEST_SUITE_P(
    PatternPart, HatchFillDamage,
    testing::Values(DamageCase{"SizeBeyondTheFile", kSizeAt, "FFFFFF7F", CArchiveException::endOfFile},
                    DamageCase{"SizeOneByteTooLong", kSizeAt, "33000000", CArchiveException::endOfFile},
                    DamageCase{"NegativeSize", kSizeAt, "FFFFFFFF", CArchiveException::genericException},
                    DamageCase{"SizeShortOfTheFamily", kSizeAt, "31000000", CArchiveException::genericException},
                    DamageCase{"HugeDashCount", kDashCountAt, "FFFF", CArchiveException::genericException},
                    DamageCase{"DashCountAbove58", kDashCountAt, "3B00", CArchiveException::genericException},
                    DamageCase{"DashesPastTheSize", kDashCountAt, "0200", CArchiveException::genericException},
                    DamageCase{"MoreFamiliesThanTheBytes", kCountAt, "0200", CArchiveException::genericException},
                    DamageCase{"BytesWithoutFamilies", kCountAt, "0000", CArchiveException::genericException},
                    DamageCase{"HugeFamilyCount", kCountAt, "FFFF", CArchiveException::genericException}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// At every gate, through either buffer, whole or in its parts.
TEST(HatchFillNativeRecord, EveryCutEndsInTheArchiveException) {
  for (const int bufferBytes : kReadBuffers) {
    for (const NativeCase& c : kNativeCases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(bufferBytes) + "-byte buffer");
      const auto bytes = HexBytes(c.hex);
      for (const bool inParts : {false, true}) {
        // Cuts fall inside fields as well as between them, including after a complete size whose
        // pattern bytes are missing. All must give the same cause, so a short file is not reported
        // as an inconsistent one.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
          EXPECT_EQ(
              CutCause(ReadSetup(c, bufferBytes), bytes, size,
                       [&](KxHatchFill& fill, CKxArchive& archive) { ReadNative(fill, archive, c.gate, inParts); }),
              CArchiveException::endOfFile)
              << "cut at " << size << (inParts ? " in parts" : "");
        }
      }
    }
  }
}

// --- undo -----------------------------------------------------------------------------

class HatchFillUndo : public ::testing::Test {
 protected:
  // Runs before a test body makes its first CUndo, so the variable is already set when the stream
  // is created.
  HatchFillUndo() { env.Set("QUARN_TEMP_DIR", temp.path().string()); }

  // A stream holding bytes, read from its start.
  static void Fill(CUndo& undo, const std::vector<std::uint8_t>& bytes) {
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(undo.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())));
    // Writing leaves the position at the end, so without the seek a read would find nothing.
    undo.SeekToBegin();
  }

  static std::vector<std::uint8_t> Written(const KxHatchFill& fill) {
    CUndo undo;
    fill.WriteUndo(undo);
    const auto length = static_cast<UINT>(undo.GetLength());
    std::vector<std::uint8_t> bytes(length);
    undo.SeekToBegin();
    // EXPECT rather than ASSERT, because this function returns a value.
    EXPECT_TRUE(undo.ReadBytes(bytes.data(), length));
    return bytes;
  }

  // Declared before env, so the directory is destroyed after it and outlives the variable that
  // names it.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

// Word, packed colours, name (u32 byte count, UTF-16, terminator), scale,
// angle, family count, byte size, the copy.
constexpr const char* kUndoRecord =
    "4C00 010000C3 050000C3\n"
    "0A000000 41004E0053004900 0000\n"
    "0000000000000040 0000000000000000\n"
    "0100 32000000\n"
    "0000000000000000 0000000000000040 0000000000000000 0000000000000000 0000000000001040\n"
    "0100 000000000000F03F\n";

TEST_F(HatchFillUndo, WritesTheGroupByteForByteAndReadsItBack) {
  TestFillOwner owner;
  KxHatchFill fill(owner);
  MakeSample(fill);
  // The name's length here counts bytes with the terminator: four characters of two bytes plus two
  // make 0x0A. The native record counts characters and has no terminator.
  EXPECT_EQ(ToHex(Written(fill)), ToHex(HexBytes(kUndoRecord)));

  KxHatchFill read(owner);
  Preset(read);
  CUndo undo;
  Fill(undo, HexBytes(kUndoRecord));
  ASSERT_TRUE(read.ReadUndo(undo));
  ExpectSampleStyle(read);
  EXPECT_EQ(read.GetHatchBlock(), CString(u"ANSI"));
  EXPECT_EQ(read.GetHatchScale(), 2.0);
  EXPECT_EQ(read.GetHatchAngle(), 0.0);
  EXPECT_EQ(read.GetFamilyCount(), 1);
  EXPECT_EQ(std::vector<BYTE>(read.GetPattern().begin(), read.GetPattern().end()), SampleCopyBytes());
}

// An empty name still writes its terminator, hence a byte count of 2 followed by 0000.
TEST_F(HatchFillUndo, AGroupWithoutACopyWritesNoBytesAndReadsAsNone) {
  TestFillOwner owner;
  KxHatchFill fill(owner);
  const auto bytes = Written(fill);
  EXPECT_EQ(ToHex(bytes),
            ToHex(HexBytes("0000 000000C3 000000C3 02000000 0000 000000000000F03F 0000000000000000 0000 00000000")));
  KxHatchFill read(owner);
  MakeSample(read);
  CUndo undo;
  Fill(undo, bytes);
  ASSERT_TRUE(read.ReadUndo(undo));
  EXPECT_EQ(read.GetFamilyCount(), 0);
  EXPECT_TRUE(read.GetPattern().empty());
}

TEST_F(HatchFillUndo, ACutOrInconsistentRecordFailsAndChangesNothing) {
  struct Case {
    const char* name;
    // Offsets follow the undo layout: style 0, name length 10, characters 14, scale 24, angle 32,
    // family count 40, byte size 42, copy 46, for 96 bytes in all.
    std::size_t offset;  // where to patch, or the length to cut to when bytes is null
    const char* bytes;
  };
  const std::size_t whole = HexBytes(kUndoRecord).size();
  // The first cut, at 92, falls in the middle of the only dash. The second, at 12, leaves two of
  // the four bytes of the name's length.
  const Case cases[] = {
      {"cut in the copy", whole - 4, nullptr},           {"cut in the name", 12, nullptr},
      {"size beyond the stream", 42, "FFFFFF7F"},        {"more families than the copy", 40, "0200"},
      {"a family count without a copy", 42, "00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = HexBytes(kUndoRecord);
    if (c.bytes) {
      const auto patch = HexBytes(c.bytes);
      std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
    } else {
      bytes.resize(c.offset);
    }
    TestFillOwner owner;
    KxHatchFill read(owner);
    Preset(read);
    CUndo undo;
    Fill(undo, bytes);
    EXPECT_FALSE(read.ReadUndo(undo));
    // The fill word is intact at the head of all five records, yet the group keeps its initial 0.
    // A read therefore has to take in and check the whole record before it stores the first field.
    EXPECT_EQ(read.GetFillMode(), 0);
    EXPECT_EQ(read.GetHatchBlock(), CString(u"KEEP"));
    EXPECT_EQ(read.GetHatchScale(), 7.0);
    EXPECT_EQ(read.GetFamilyCount(), 0);
    EXPECT_TRUE(read.GetPattern().empty());
  }
}

}  // namespace
