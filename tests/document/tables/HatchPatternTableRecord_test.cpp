/*
 * Checks the archive form of the hatch pattern table by loading and storing one hand-written
 * image, TableBytes, and damaged variants of it. Intact images must come back byte for byte from
 * version 4.7 on, while older versions neither write nor read anything. Cut or patched images must
 * end in a CArchiveException whose cause tells missing bytes from contradictory ones. LoadCause
 * turns that exception into a value the tests can compare.
 */
#include "document/tables/HatchPatternTableRecord.h"

#include <gtest/gtest.h>

#include "document/tables/HatchPatternTable.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/document/tables/HatchTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::FamiliesOf;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Two patterns: "ANSI-X" with one family of one dash, and "B" with no lines
// whose name field keeps a stray byte after its terminator.
std::vector<std::uint8_t> TableBytes() {
  // The first record takes 32 + 2 + 4 + 50 = 88 bytes: name, line count, data size and data. The
  // second has no data and takes 38, so with the count the image is 130 bytes long. Tests below
  // patch it at fixed offsets, which move if a field here changes its length.
  return HexBytes(R"(
    02000000                                          # count
    414E53492D580000 0000000000000000 0000000000000000 0000000000000000  # "ANSI-X"
    0100 | 32000000                                   # 1 line, 50 bytes
    0000000000000000 | 000000000000F03F | 0000000000000000  # angle 0, origin (1, 0)
    0000000000000000 | 0000000000000040                     # offset (0, 2)
    0100 | 000000000000E03F                                 # one dash 0.5
    4200005800000000 0000000000000000 0000000000000000 0000000000000000  # "B", stray 'X'
    0000 | 00000000                                   # no lines, no data
  )");
}

// The table is filled with the built-in patterns first, so a result holding the loaded ones alone
// shows that reading replaces the old content.
KxHatchPatternTable Load(const ArchiveSetup& setup, const std::vector<std::uint8_t>& bytes) {
  KxHatchPatternTable table;
  table.InitHatchPatterns();
  LoadBytes(setup, bytes, [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); });
  return table;
}

class HatchPatternTableRecordVersions : public testing::TestWithParam<ArchiveSetup> {};

TEST_P(HatchPatternTableRecordVersions, RoundTripsByteForByte) {
  KxHatchPatternTable table;
  table.InitHatchPatterns();
  const ULONGLONG left =
      LoadBytes(GetParam(), TableBytes(), [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); });
  EXPECT_EQ(0u, left);
  ASSERT_EQ(2, table.GetCount());
  EXPECT_EQ("ANSI-X", table.GetAt(0)->GetNameText());
  EXPECT_EQ("B", table.GetAt(1)->GetNameText());
  const auto families = FamiliesOf(*table.GetAt(0));
  ASSERT_EQ(1u, families.size());
  EXPECT_EQ((KxHatchLineFamily{0, 1, 0, 0, 2, {0.5}}), families[0]);

  // The comparison includes the stray 'X' after "B", so the whole 32-byte name field has to
  // survive a load, not just the text before the terminator.
  const auto written = StoreBytes(GetParam(), [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); });
  EXPECT_EQ(ToHex(TableBytes()), ToHex(written));
}

INSTANTIATE_TEST_SUITE_P(FromFourSeven, HatchPatternTableRecordVersions,
                         testing::Values(ArchiveSetup{4, 7}, ArchiveSetup{5, 0}, ArchiveSetup{5, 1}));

TEST(HatchPatternTableRecord, BuiltInTableRoundTrips) {
  KxHatchPatternTable table;
  table.InitHatchPatterns();
  const auto written = StoreBytes({}, [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); });
  EXPECT_EQ(table, Load({}, written));
}

TEST(HatchPatternTableRecord, BeforeFourSevenNothingIsStoredAndTheTableStays) {
  const ArchiveSetup v46{4, 6};
  KxHatchPatternTable table;
  table.InitHatchPatterns();
  EXPECT_TRUE(StoreBytes(v46, [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); }).empty());
  const auto bytes = TableBytes();
  ULONGLONG left = 0;
  left = LoadBytes(v46, bytes, [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); });
  // Nothing was consumed: the 130 bytes are still unread, and the 53 built-in patterns remain
  // instead of the two in the image.
  EXPECT_EQ(bytes.size(), left);
  EXPECT_EQ(53, table.GetCount());
}

TEST(HatchPatternTableRecord, EmptyTable) {
  KxHatchPatternTable table;
  const auto written = StoreBytes({}, [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); });
  EXPECT_EQ("00 00 00 00", ToHex(written));
  EXPECT_EQ(0, Load({}, written).GetCount());
}

// Returns the cause of the CArchiveException that ends the load, or -1 if the load succeeds.
// Another exception type passes through and fails the test.
int LoadCause(const std::vector<std::uint8_t>& bytes) {
  try {
    Load({}, bytes);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

TEST(HatchPatternTableRecord, EveryTruncationEndsInTheArchiveException) {
  const auto bytes = TableBytes();
  // Cuts after 0 to 129 bytes, so the end falls within the count, the names, the sizes and the
  // family data in turn. A cut inside the data must still count as endOfFile, not as a malformed
  // family.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(cut)) << "cut at " << size;
  }
}

struct DamageCase {
  const char* name;
  std::size_t offset;
  const char* bytes;
  int cause;
};

class HatchPatternTableDamage : public testing::TestWithParam<DamageCase> {};

// The patch overwrites bytes without changing the image's length. The first record has one line
// and 50 bytes of data, and the families must use up exactly that size: a dash count of 2 needs 42
// + 16 = 58 bytes, a count of 0 uses 42 and leaves 8 over, and both give genericException. A size
// of 0x7FFFFFFF runs out of archive instead, while -2 is refused as a value.
TEST_P(HatchPatternTableDamage, EndsInTheArchiveException) {
  auto bytes = TableBytes();
  const auto patch = HexBytes(GetParam().bytes);
  std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(GetParam().offset));
  EXPECT_EQ(GetParam().cause, LoadCause(bytes));
}

// Offsets into TableBytes: count 0, first line count 36, data size 38,
// dash count 82.
INSTANTIATE_TEST_SUITE_P(
    Records, HatchPatternTableDamage,
    testing::Values(DamageCase{"HugeCount", 0, "FFFFFFFF", CArchiveException::endOfFile},
                    DamageCase{"CountPastTheRecords", 0, "03000000", CArchiveException::endOfFile},
                    DamageCase{"HugeDataSize", 38, "FFFFFF7F", CArchiveException::endOfFile},
                    DamageCase{"NegativeDataSize", 38, "FEFFFFFF", CArchiveException::genericException},
                    DamageCase{"MoreLinesThanTheData", 36, "0200", CArchiveException::genericException},
                    DamageCase{"NoLinesForTheData", 36, "0000", CArchiveException::genericException},
                    DamageCase{"DashesPastTheData", 82, "0200", CArchiveException::genericException},
                    DamageCase{"FewerDashesThanTheData", 82, "0000", CArchiveException::genericException}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(HatchPatternTableRecord, AFailedReadKeepsThePatternsReadBefore) {
  auto bytes = TableBytes();
  // The two bytes removed belong to the data size of "B", the last field, so the failure comes
  // after "ANSI-X" has been read completely.
  bytes.pop_back();
  bytes.pop_back();
  KxHatchPatternTable table;
  table.InitHatchPatterns();
  EXPECT_THROW(LoadBytes({}, bytes, [&](CKxArchive& archive) { SerializeHatchPatternTable(archive, table); }),
               CArchiveException);
  // The built-in patterns are already gone at this point, and the half-read "B" has not been
  // added.
  ASSERT_EQ(1, table.GetCount());
  EXPECT_EQ("ANSI-X", table.GetAt(0)->GetNameText());
}

}  // namespace
