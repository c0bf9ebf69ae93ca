/*
 * Checks the value that holds a code and its raw bytes, and the record it is built from and
 * written back to. The code alone decides how many bytes are taken from the record: the text's
 * length, the capped byte count, or a fixed size for points, reals and integers. Codes outside the
 * known kinds produce nothing in either direction.
 */
#include "core/xproperty/XValue.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase {
  DWORD code;
  size_t length;
};

// The record holds the same text throughout and just its code changes, so "hello" gives 5 bytes as
// a string, without a terminator, but 24 as a point. Fixed-size kinds ignore how much was filled
// in.
TEST(KxXValueTest, FromRecordGivesEachKindItsLength) {
  const LengthCase cases[] = {{XD_STRING, 5},     {XD_OBJHANDLE, 5}, {XD_POINT, 24}, {XD_WORLDPOS, 24},
                              {XD_WORLDDISP, 24}, {XD_WORLDDIR, 24}, {XD_REAL, 8},   {XD_DIST, 8},
                              {XD_SCALE, 8},      {XD_INT, 4},       {XD_LONG, 4}};
  for (const auto& c : cases) {
    KxXValueRecord record;
    record.SetText("hello");
    record.code = c.code;
    const auto value = KxXValue::FromRecord(record);
    ASSERT_TRUE(value) << c.code;
    EXPECT_EQ(value->Code(), c.code);
    EXPECT_EQ(value->Bytes().size(), c.length) << c.code;
  }
}

// The constructor does not check its code, so writing back to a record has to refuse it as well.
TEST(KxXValueTest, CodesThatAreNoValueKindBuildNothing) {
  for (const DWORD code : {0u, 999u, 1001u, 1014u, 1043u, 1069u, 1072u}) {
    KxXValueRecord record;
    record.code = code;
    EXPECT_FALSE(KxXValue::FromRecord(record)) << code;
    EXPECT_FALSE(KxXValue::Zero(code)) << code;
    EXPECT_FALSE(KxXValue(code, {1, 2}).ToRecord(record)) << code;
  }
}

TEST(KxXValueTest, BinaryByteCountIsCappedAndNegativeCountsGiveNoBytes) {
  KxXValueRecord record;
  const std::vector<BYTE> many(200, 7);
  record.SetBytes(many.data(), 200);
  record.code = XD_BINDATA;
  EXPECT_EQ(KxXValue::FromRecord(record)->Bytes().size(), 127u);
  // The count is signed; turned into a size unchecked, -5 would become a huge length.
  record.byteCount = -5;
  EXPECT_TRUE(KxXValue::FromRecord(record)->Bytes().empty());
}

TEST(KxXValueTest, TextStopsAtTheFirstNulAndKeepsRoomForTheTerminator) {
  KxXValueRecord record;
  // The explicit length of 5 carries the inner NUL into the call; without it the view would
  // already end at "ab".
  record.SetText(std::string_view("ab\0cd", 5));
  EXPECT_EQ(record.Text(), "ab");
  record.SetText(std::string(3000, 'x'));
  EXPECT_EQ(record.Text().size(), 2049u);
}

TEST(KxXValueTest, RecordRoundTripKeepsBytesAndLittleEndianLayout) {
  KxXValueRecord record;
  record.code = XD_WORLDPOS;
  record.SetPoint({1.0, -2.5, 3.25});
  const auto value = KxXValue::FromRecord(record);
  ASSERT_TRUE(value);
  // 1.0 as a little-endian double.
  EXPECT_EQ(value->Bytes()[7], 0x3F);
  EXPECT_EQ(value->Bytes()[6], 0xF0);
  KxXValueRecord back;
  ASSERT_TRUE(value->ToRecord(back));
  EXPECT_EQ(back.Point().y, -2.5);
  EXPECT_EQ(back.Point().z, 3.25);

  record.code = XD_INT;
  record.SetInteger(-2);
  // -2 is FFFFFFFE in two's complement, stored with the low byte first.
  EXPECT_EQ(KxXValue::FromRecord(record)->Bytes(), (std::vector<BYTE>{0xFE, 0xFF, 0xFF, 0xFF}));
}

// Zero means no bytes for text and binary data, but the full length in zero bytes for the
// fixed-size kinds.
TEST(KxXValueTest, ZeroValuesOfEachKind) {
  EXPECT_TRUE(KxXValue::Zero(XD_STRING)->Bytes().empty());
  EXPECT_TRUE(KxXValue::Zero(XD_BINDATA)->Bytes().empty());
  EXPECT_EQ(KxXValue::Zero(XD_POINT)->Bytes(), std::vector<BYTE>(24, 0));
  EXPECT_EQ(KxXValue::Zero(XD_REAL)->Bytes(), std::vector<BYTE>(8, 0));
  EXPECT_EQ(KxXValue::Zero(XD_LONG)->Bytes(), std::vector<BYTE>(4, 0));
}

TEST(KxXValueTest, ShortStoredValueReadsAsZeroPaddedRecord) {
  // A damaged file may store a point kind with too few bytes.
  const KxXValue value(XD_POINT, {0, 0});
  KxXValueRecord record;
  ASSERT_TRUE(value.ToRecord(record));
  EXPECT_EQ(record.Point().x, 0.0);
  EXPECT_EQ(record.Point().z, 0.0);
}

}  // namespace
