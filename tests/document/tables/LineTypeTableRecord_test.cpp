/*
 * Checks the archive form of the line type table, which has two fixed-size record layouts: a short
 * one for versions 4.0 to 5.0 and a full one in 5.1. Images are built by laying hex patches over
 * zero bytes, then loaded, stored again and compared, or damaged to provoke a CArchiveException.
 * Versions before 4 store nothing, and reading them yields the predefined line types. The Load
 * helper starts from a table with one entry of its own, so its results also show that old content
 * is replaced.
 */
#include "document/tables/LineTypeTableRecord.h"

#include <gtest/gtest.h>

#include "document/tables/LineTypeTable.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// A table image described by its non-zero bytes: a u32 count, then count
// records of recordBytes zero bytes, with hex patches laid over them at offsets
// from the start of their record.
struct Patch {
  // Counted from the start of the record, so the table's 4-byte count is not included.
  std::size_t offset;
  const char* hex;
};

std::vector<std::uint8_t> TableImage(std::size_t recordBytes,
                                     std::initializer_list<std::initializer_list<Patch>> records) {
  std::vector<std::uint8_t> bytes(4 + recordBytes * records.size(), 0);
  // Sets just the low byte of the little-endian count, which is enough for fewer than 256 records.
  bytes[0] = static_cast<std::uint8_t>(records.size());
  std::size_t base = 4;
  for (const auto& record : records) {
    for (const Patch& laid : record) {
      const auto patch = HexBytes(laid.hex);
      // A longer patch would spill into the next record or past the end of the image, so the check
      // names the hex string at fault.
      EXPECT_LE(laid.offset + patch.size(), recordBytes) << laid.hex;
      std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(base + laid.offset));
    }
    base += recordBytes;
  }
  return bytes;
}

// Both layouts share the first 1032 bytes, dash count, name and comments, and end with an 8-byte
// segment length. Between them lie 30 elements of 16 or 176 bytes: 1032 + 30 * 16 + 8 = 1520 and
// 1032 + 30 * 176 + 8 = 6320.
constexpr std::size_t kShort = 1520;
constexpr std::size_t kFull = 6320;

// Two line types in the 1520-byte form: DASHED (0.5, -0.25) and DOT (0, -0.25).
std::vector<std::uint8_t> ShortTable() {
  // Element n starts at 1032 + 16 * n. The first element of DOT has length 0 and therefore needs
  // no patch. The segment lengths must be the sums of the absolute dash lengths, 0.5 + 0.25 and 0
  // + 0.25, because reading recomputes them and a different value would break the byte comparison.
  return TableImage(kShort, {{{0, "02000000"},
                              {4, "444153484544"},          // "DASHED"
                              {516, "446173686564205F5F"},  // "Dashed __"
                              {1032, "000000000000E03F"},   // element 0: 0.5
                              {1048, "000000000000D0BF"},   // element 1: -0.25
                              {1512, "000000000000E83F"}},  // segment 0.75
                             {{0, "02000000"},
                              {4, "444F54"},  // "DOT", no comments
                              {1048, "000000000000D0BF"},
                              {1512, "000000000000D03F"}}});
}

// One line type in the 6320-byte form with every element field set, reserved
// bytes and a stray byte after the name's terminator included.
std::vector<std::uint8_t> FullTable() {
  // Element 0 starts at 1032 and element 1 at 1032 + 176 = 1208. Within an element the length is
  // followed by reserved bytes, flag and shape number, four doubles from offset 16, the style at
  // 48 and the text at 112.
  return TableImage(kFull, {{{0, "02000000"},
                             {4, "474153004100"},            // "GAS", then a stray 'A'
                             {516, "476173206C696E65"},      // "Gas line"
                             {1032, "000000000000E03F"},     // element 0: 0.5
                             {1040, "0102 0300 0700 0809"},  // reserved, flag 3, shape 7, reserved
                             {1048, "000000000000F03F"},     // shape scale 1
                             {1056, "333333333333D33F"},     // rotation 0.3
                             {1064, "000000000000F83F"},     // offset x 1.5
                             {1072, "000000000000C0BF"},     // offset y -0.125
                             {1080, "5354414E44415244"},     // style "STANDARD"
                             {1144, "474153"},               // text "GAS"
                             {1208, "000000000000D0BF"},     // element 1: -0.25
                             {6312, "000000000000E83F"}}});  // segment 0.75
}

// The entry "BEFORE" must be gone after a load. The number of unread bytes goes to left if the
// caller asks for it; when reading throws, neither it nor the table comes back.
KxLineTypeTable Load(const ArchiveSetup& setup, const std::vector<std::uint8_t>& bytes, ULONGLONG* left = nullptr) {
  KxLineTypeTable table;
  table.Add(u"BEFORE");
  const ULONGLONG remaining =
      LoadBytes(setup, bytes, [&](CKxArchive& archive) { SerializeLineTypeTable(archive, table); });
  if (left != nullptr) *left = remaining;
  return table;
}

// Takes the table by value, so callers can pass a const one and storing works on a copy.
std::vector<std::uint8_t> Store(const ArchiveSetup& setup, KxLineTypeTable table) {
  return StoreBytes(setup, [&](CKxArchive& archive) { SerializeLineTypeTable(archive, table); });
}

class ShortFormVersions : public testing::TestWithParam<ArchiveSetup> {};

TEST_P(ShortFormVersions, RoundTripsByteForByte) {
  // Starts at 1 so that the 0 checked below has to come from the load.
  ULONGLONG left = 1;
  const KxLineTypeTable table = Load(GetParam(), ShortTable(), &left);
  EXPECT_EQ(0u, left);
  ASSERT_EQ(2, table.GetCount());
  EXPECT_EQ("DASHED", table.GetAt(0)->GetNameText());
  EXPECT_EQ(CString(u"Dashed __"), table.GetAt(0)->GetComments());
  EXPECT_EQ(-0.25, table.GetAt(0)->GetDashAt(1));
  EXPECT_EQ(0.25, table.GetAt(1)->segmentLength);
  EXPECT_EQ(ToHex(ShortTable()), ToHex(Store(GetParam(), table)));
}

INSTANTIATE_TEST_SUITE_P(FourToFive, ShortFormVersions,
                         testing::Values(ArchiveSetup{4, 0}, ArchiveSetup{4, 5}, ArchiveSetup{5, 0}));

TEST(LineTypeTableRecord, FullFormRoundTripsByteForByte) {
  ULONGLONG left = 1;
  const KxLineTypeTable table = Load({5, 1}, FullTable(), &left);
  EXPECT_EQ(0u, left);
  ASSERT_EQ(1, table.GetCount());
  const KxLineTypeRecord& record = *table.GetAt(0);
  EXPECT_EQ("GAS", record.GetNameText());
  EXPECT_EQ(3, record.elements[0].flag);
  EXPECT_EQ(7, record.elements[0].shapeNumber);
  EXPECT_EQ(0.3, record.elements[0].shapeRotation);
  EXPECT_EQ(-0.125, record.elements[0].shapeOffsetY);
  EXPECT_EQ(CString(u"STANDARD"), record.GetShapeStyleAt(0));
  EXPECT_EQ(CString(u"GAS"), record.GetTextAt(0));
  // Byte equality covers the reserved bytes and the stray 'A' behind the name's terminator, which
  // the full form carries through unchanged.
  EXPECT_EQ(ToHex(FullTable()), ToHex(Store({5, 1}, table)));
}

// A table read from the full form is written in the short one. Flag, shape, style and text have no
// place there, and the name is cut at its terminator, while the first two reserved bytes are still
// written behind the length.
TEST(LineTypeTableRecord, ShortFormKeepsOnlyLengthsAndReservedBytes) {
  const KxLineTypeTable table = Load({5, 1}, FullTable());
  const auto expected = TableImage(kShort, {{{0, "02000000"},
                                             {4, "474153"},  // the stray byte is gone
                                             {516, "476173206C696E65"},
                                             {1032, "000000000000E03F 0102"},
                                             {1048, "000000000000D0BF"},
                                             {1512, "000000000000E83F"}}});
  const auto written = Store({4, 5}, table);
  EXPECT_EQ(ToHex(expected), ToHex(written));

  // Read back, only the dash lengths come home.
  KxLineTypeRecord back = *Load({4, 5}, written).GetAt(0);
  EXPECT_EQ(0, back.elements[0].flag);
  EXPECT_EQ((std::array<BYTE, 2>{}), back.elements[0].reserved);
  EXPECT_EQ(CString(), back.GetTextAt(0));
  EXPECT_EQ(0.5, back.GetDashAt(0));
  EXPECT_EQ(0.75, back.segmentLength);
}

TEST(LineTypeTableRecord, BeforeFourNothingIsStoredAndReadingGivesThePredefinedSet) {
  const ArchiveSetup v39{3, 9};
  KxLineTypeTable table;
  table.CreateDefaultLineTypes();
  EXPECT_TRUE(Store(v39, table).empty());
  ULONGLONG left = 0;
  const auto bytes = ShortTable();
  // Unlike the hatch table, which stays as it is for old versions, this one is reset: "BEFORE"
  // disappears and the predefined set takes its place, with no byte consumed.
  const KxLineTypeTable loaded = Load(v39, bytes, &left);
  EXPECT_EQ(bytes.size(), left);
  EXPECT_EQ(table, loaded);
}

TEST(LineTypeTableRecord, SegmentLengthIsRecomputedOnReading) {
  for (const ArchiveSetup& setup : {ArchiveSetup{4, 5}, ArchiveSetup{5, 1}}) {
    // Within this loop a minor version of 1 means 5.1 and so the full form.
    const bool full = setup.minor == 1;
    const std::size_t at = full ? 6312 : 1512;
    const auto bytes = TableImage(full ? kFull : kShort, {{{0, "02000000"},
                                                           {1032, "000000000000F03F"},  // 1
                                                           {full ? 1208u : 1048u, "000000000000D0BF"},
                                                           {at, "0000000000000040"}}});  // stored 2
    // The file says 2, but the dashes 1 and -0.25 add up to 1 + 0.25 = 1.25 in absolute lengths,
    // and that sum wins over the stored value.
    EXPECT_EQ(1.25, Load(setup, bytes).GetAt(0)->segmentLength) << setup.major << "." << setup.minor;
  }
}

TEST(LineTypeTableRecord, EmptyTable) {
  for (const ArchiveSetup& setup : {ArchiveSetup{4, 0}, ArchiveSetup{5, 1}}) {
    const auto written = Store(setup, KxLineTypeTable());
    EXPECT_EQ("00 00 00 00", ToHex(written));
    // The stored form is the zero count alone, and reading it must still remove the entry that
    // Load put in.
    EXPECT_EQ(0, Load(setup, written).GetCount());
  }
}

// Returns the cause of the CArchiveException that ends the load, or -1 when the load succeeds.
int LoadCause(const ArchiveSetup& setup, const std::vector<std::uint8_t>& bytes) {
  try {
    Load(setup, bytes);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

TEST(LineTypeTableRecord, EveryTruncationEndsInTheEndOfFileException) {
  const std::pair<ArchiveSetup, std::vector<std::uint8_t>> images[] = {{{4, 5}, ShortTable()}, {{5, 1}, FullTable()}};
  for (const auto& [setup, bytes] : images) {
    // Cuts at each size from 0 to 8, which covers the table count and the first dash count, then
    // at steps of 97 bytes through the long records.
    for (std::size_t size = 0; size < bytes.size(); size += (size < 8 ? 1 : 97)) {
      const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
      EXPECT_EQ(CArchiveException::endOfFile, LoadCause(setup, cut)) << "cut at " << size;
    }
    // The stride of 97 does not land on this size in either image, so the cut inside the final
    // segment length is tested separately.
    const std::vector<std::uint8_t> lastByteMissing(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(setup, lastByteMissing));
  }
}

struct DamageCase {
  const char* name;
  ArchiveSetup setup;
  const char* countOrDashes;  // laid over the count (offset 0) or the first dash count (offset 4)
  // Counted from the start of the image, unlike the offset in Patch: 0 is the table count and 4
  // the dash count of the first record.
  std::size_t offset;
  int cause;
};

class LineTypeTableDamage : public testing::TestWithParam<DamageCase> {};

// The image is picked by the minor version, so a 5.1 setup gets the full form. Dash counts outside
// 0 to 30 are refused as genericException: 1F is 31, one too many, FFFFFFFF is -1, and 00000080 is
// the lowest 32-bit integer. Table counts that exceed the records present simply run into the end
// of the archive.
TEST_P(LineTypeTableDamage, EndsInTheArchiveException) {
  auto bytes = GetParam().setup.minor == 1 ? FullTable() : ShortTable();
  const auto patch = HexBytes(GetParam().countOrDashes);
  std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(GetParam().offset));
  EXPECT_EQ(GetParam().cause, LoadCause(GetParam().setup, bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Records, LineTypeTableDamage,
    testing::Values(DamageCase{"ShortHugeCount", {4, 5}, "FFFFFFFF", 0, CArchiveException::endOfFile},
                    DamageCase{"ShortCountPastTheRecords", {4, 5}, "03000000", 0, CArchiveException::endOfFile},
                    DamageCase{"ShortThirtyOneDashes", {4, 5}, "1F000000", 4, CArchiveException::genericException},
                    DamageCase{"ShortNegativeDashes", {4, 5}, "FFFFFFFF", 4, CArchiveException::genericException},
                    DamageCase{"FullHugeCount", {5, 1}, "00000001", 0, CArchiveException::endOfFile},
                    DamageCase{"FullThirtyOneDashes", {5, 1}, "1F000000", 4, CArchiveException::genericException},
                    DamageCase{"FullNegativeDashes", {5, 1}, "00000080", 4, CArchiveException::genericException}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(LineTypeTableRecord, ThirtyDashesAreAccepted) {
  auto bytes = ShortTable();
  // Overwrites the low byte of the first dash count with the highest value accepted, one below the
  // 31 refused above. The elements without patches are zero and read as dashes of length 0.
  bytes[4] = 30;
  EXPECT_EQ(30, Load({4, 5}, bytes).GetAt(0)->dashCount);
}

// A count no reader takes is written as the nearest it takes, in both forms.
TEST(LineTypeTableRecord, ADashCountOutsideTheRangeIsWrittenAsTheNearestBound) {
  for (const ArchiveSetup& setup : {ArchiveSetup{4, 5}, ArchiveSetup{5, 1}}) {
    for (const auto& [held, written] : {std::pair{40, 30}, std::pair{-3, 0}}) {
      KxLineTypeTable table = Load(setup, setup.minor == 1 ? FullTable() : ShortTable());
      // Set directly on the record, since the reader would refuse such a count. Storing must write
      // 40 as 30 and -3 as 0; otherwise the Load below would throw on the file just written.
      table.GetAt(0)->dashCount = held;
      const auto bytes = Store(setup, table);
      EXPECT_EQ(written, Load(setup, bytes).GetAt(0)->dashCount) << setup.major << "." << setup.minor << " " << held;
    }
  }
}

TEST(LineTypeTableRecord, AFailedReadKeepsTheRecordsReadBefore) {
  auto bytes = ShortTable();
  // Raises the second record's dash count to 31, so the read fails after DASHED is complete; the
  // first record stays and the refused one is not added.
  bytes[4 + kShort] = 31;
  KxLineTypeTable table;
  EXPECT_THROW(LoadBytes({4, 5}, bytes, [&](CKxArchive& archive) { SerializeLineTypeTable(archive, table); }),
               CArchiveException);
  ASSERT_EQ(1, table.GetCount());
  EXPECT_EQ("DASHED", table.GetAt(0)->GetNameText());
}

}  // namespace
