// The native, internet and undo records of the arc, the circle and the
// ellipse, byte for byte at each version gate, both ways: each kind's own
// fields, then the fill group, after the common figure part.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/CommonRecordHex.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/common/FillRecordHex.h"
#include "tests/entities/common/NativeGateTests.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::ExpectPoint;
using quarn::test::HexBytes;
using quarn::test::kFillInternetD;
using quarn::test::kFillInternetF;
using quarn::test::kFillNameScaleD;
using quarn::test::kFillNameScaleF;
using quarn::test::kFillPatternD;
using quarn::test::kFillPatternF;
using quarn::test::kFillStyleIndices;
using quarn::test::kFillStylePacked;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Centre (1.5, -2.25, 3), with and without z, as doubles and floats.
constexpr const char* kCentreD = "000000000000F83F 00000000000002C0 0000000000000840\n";
// For records below 2.0, which hold x and y alone: a read must then leave the entity's own z as it
// was.
constexpr const char* kCentreFlatD = "000000000000F83F 00000000000002C0\n";
// The same three values as 4-byte little-endian floats: 1.5 is 0x3FC00000 and so appears as
// 0000C03F. All three are exact in a float, which is why the reads can be compared without a
// tolerance.
constexpr const char* kCentreF = "0000C03F 000010C0 00004040\n";

// Leaves the fill's background colour alone, so ExpectCommonAndFill looks for index 0 there.
template <class Entity>
void GiveSampleFill(Entity& entity) {
  entity.Fill().SetFillMode(1);
  entity.Fill().FillColor().SetColorIndex(5);
  entity.Fill().SetHatchBlock(u"ANSI");
  entity.Fill().SetHatchScale(2.0);
  entity.Fill().SetHatchAngle(0.25);
}

// Every field a record carries set apart from what the samples hold.
template <class Entity>
void Scramble(Entity& entity) {
  entity.SetLayerNameText(u"OLD");
  entity.SetPenWidthValue(3.0);
  entity.SetPenStyle(4);
  entity.PenColor().SetColorIndex(3);
  // The z of 9 is what ExpectCommonAndFill expects after a record without z. The hatch name, scale
  // and angle set below serve in the same way, so a change here needs the same change there.
  entity.SetCenterValue({9, 9, 9});
  entity.Fill().SetFillSettings(7, nullptr, nullptr);
  entity.Fill().FillColor().SetColorIndex(2);
  entity.Fill().FillBkColor().SetColorIndex(4);
  entity.Fill().SetHatchBlock(u"OLD");
  entity.Fill().SetHatchScale(9.0);
  entity.Fill().SetHatchAngle(1.5);
}

// What the record gates let through: the centre's z from 2.0, the name and
// scale after 1.10, the angle from 3.7.
struct Gates {
  // All gates start open, so an empty {} in a case means that the record carries every field.
  bool z = true;
  bool nameAndScale = true;
  bool angle = true;
};

// Expects the sample's value for a field the record carries and Scramble's value for one it
// doesn't. A closed gate is thus proved to leave the field untouched, not to reset it. The entity
// must have been through Scramble before the read.
template <class Entity>
void ExpectCommonAndFill(const Entity& entity, const Gates& gates) {
  // GiveSampleFill sets no layer or pen, so these four are the values a new entity starts with;
  // the record has to bring them back over the scrambled ones.
  EXPECT_EQ(entity.GetLayerName(), CString(u"0"));
  EXPECT_EQ(entity.GetPenWidth(), 0.0);
  EXPECT_EQ(entity.GetPenStyle(), 0xFFFF);
  EXPECT_EQ(entity.PenColor().ColorIndex(), 0);
  ExpectPoint(entity.GetCenter(), {1.5, -2.25, gates.z ? 3.0 : 9.0}, 0.0);
  EXPECT_EQ(entity.Fill().GetFillMode(), 1);
  EXPECT_EQ(entity.Fill().FillColor().ColorIndex(), 5);
  EXPECT_EQ(entity.Fill().FillBkColor().ColorIndex(), 0);
  EXPECT_EQ(entity.Fill().GetHatchBlock(), CString(gates.nameAndScale ? u"ANSI" : u"OLD"));
  EXPECT_EQ(entity.Fill().GetHatchScale(), gates.nameAndScale ? 2.0 : 9.0);
  EXPECT_EQ(entity.Fill().GetHatchAngle(), gates.angle ? 0.25 : 1.5);
  // Checked at every gate, including those whose record ends before the pattern part: a read must
  // not leave families or a pattern behind.
  EXPECT_EQ(entity.Fill().GetFamilyCount(), 0);
  EXPECT_EQ(entity.Fill().GetPatternSize(), 0);
}

// --- the kinds --------------------------------------------------------------------------

// Arc: radius 2, start 0.5, end 2.5.
struct ArcKind {
  using Entity = CKxArc;
  // Radius, start angle, end angle, in record order, as little-endian doubles: 2.5 is
  // 0x4004000000000000 and ends in 0440.
  static constexpr const char* kOwnD = "0000000000000040 000000000000E03F 0000000000000440\n";
  static constexpr const char* kOwnF = "00000040 0000003F 00002040\n";
  static KxObjectRef<CKxArc> Sample() {
    auto arc = KxMakeObject<CKxArc>(KxPoint3d{1.5, -2.25, 3}, 2.0, 0.5, 2.5);
    GiveSampleFill(*arc);
    return arc;
  }
  // Each own field differs from the sample (7.0 against 2.0, 1.0 against 0.5, 1.1 against 2.5), so
  // ExpectOwn can pass only if the read has really set it.
  static KxObjectRef<CKxArc> ToReadInto() {
    auto arc = KxMakeObject<CKxArc>();
    Scramble(*arc);
    arc->SetRadiusValue(7.0);
    arc->SetStartAngleValue(1.0);
    arc->SetEndAngleValue(1.1);
    return arc;
  }
  // Exact comparison works for double and float records alike: 2, 0.5 and 2.5 have no rounding in
  // 4 bytes, and both angles lie within one turn, so normalising on a store doesn't change them.
  static void ExpectOwn(const CKxArc& arc) {
    EXPECT_EQ(arc.GetRadius(), 2.0);
    EXPECT_EQ(arc.GetStartAngle(), 0.5);
    EXPECT_EQ(arc.GetEndAngle(), 2.5);
  }
};

// Circle: radius 2.
struct CircleKind {
  using Entity = CKxCircle;
  static constexpr const char* kOwnD = "0000000000000040\n";
  static constexpr const char* kOwnF = "00000040\n";
  static KxObjectRef<CKxCircle> Sample() {
    auto circle = KxMakeObject<CKxCircle>(KxPoint3d{1.5, -2.25, 3}, 2.0);
    GiveSampleFill(*circle);
    return circle;
  }
  static KxObjectRef<CKxCircle> ToReadInto() {
    auto circle = KxMakeObject<CKxCircle>();
    Scramble(*circle);
    circle->SetRadiusValue(7.0);
    return circle;
  }
  static void ExpectOwn(const CKxCircle& circle) { EXPECT_EQ(circle.GetRadius(), 2.0); }
};

// Ellipse: major angle 0.5, lengths 2 and 1, start 0.25, end 2.5.
struct EllipseKind {
  using Entity = CKxEllipse;
  // Major angle, major length, minor length, start angle, end angle. The lengths stand between the
  // angles, so a swapped pair of fields shows up in the bytes.
  static constexpr const char* kOwnD =
      "000000000000E03F 0000000000000040 000000000000F03F 000000000000D03F 0000000000000440\n";
  static constexpr const char* kOwnF = "0000003F 00000040 0000803F 0000803E 00002040\n";
  static KxObjectRef<CKxEllipse> Sample() {
    auto ellipse = KxMakeObject<CKxEllipse>();
    ellipse->SetCenterValue({1.5, -2.25, 3});
    // The major length stays above the minor, here and in ToReadInto. With a larger minor length
    // the ellipse would exchange its axes and shift its angles, and the fields would no longer
    // match the record.
    ellipse->SetAxesValue(0.5, 2.0, 1.0);
    ellipse->SetAnglesValue(0.25, 2.5);
    GiveSampleFill(*ellipse);
    return ellipse;
  }
  static KxObjectRef<CKxEllipse> ToReadInto() {
    auto ellipse = KxMakeObject<CKxEllipse>();
    Scramble(*ellipse);
    ellipse->SetAxesValue(1.0, 8.0, 7.0);
    ellipse->SetAnglesValue(1.0, 1.1);
    return ellipse;
  }
  static void ExpectOwn(const CKxEllipse& ellipse) {
    EXPECT_EQ(ellipse.GetMajorAngle(), 0.5);
    EXPECT_EQ(ellipse.GetMajorLength(), 2.0);
    EXPECT_EQ(ellipse.GetMinorLength(), 1.0);
    EXPECT_EQ(ellipse.GetStartAngle(), 0.25);
    EXPECT_EQ(ellipse.GetEndAngle(), 2.5);
  }
};

// One row describes a record at one version: the write test compares with hex, the read test
// starts from it, and gates tells the read test which fields to expect. The oldFloats switch
// changes the bytes only at some versions, hence the rows with it on at both 4.6 and 4.5.
struct RecordCase {
  const char* name;
  int major;
  int minor;
  bool oldFloats;
  std::string hex;
  Gates gates;
};

template <class Kind>
std::vector<RecordCase> NativeCases() {
  using quarn::test::kCommonRecord19;
  using quarn::test::kCommonRecord36;
  using quarn::test::kCommonRecord45;
  using quarn::test::kCommonRecord45Floats;
  using quarn::test::kCommonRecord51;
  // Both parts are plain char pointers, which + can't join; wrapping the first in std::string
  // makes it a concatenation.
  const std::string d = std::string(kCentreD) + Kind::kOwnD;
  const std::string flat = std::string(kCentreFlatD) + Kind::kOwnD;
  // The 5.1 row has to stay first: ACutRecordRaisesTheArchiveException takes front() and reads it
  // at 5.1.
  return {
      {"5.1", 5, 1, false, kCommonRecord51 + d + kFillStylePacked + kFillNameScaleD + kFillPatternD, {}},
      {"4.6 keeps doubles despite the switch",
       4,
       6,
       true,
       kCommonRecord45 + d + kFillStyleIndices + kFillNameScaleD + kFillPatternD,
       {}},
      {"4.5", 4, 5, false, kCommonRecord45 + d + kFillStyleIndices + kFillNameScaleD + kFillPatternD, {}},
      {"4.5 with old floats",
       4,
       5,
       true,
       kCommonRecord45Floats + std::string(kCentreF) + Kind::kOwnF + kFillStyleIndices + kFillNameScaleF +
           kFillPatternF,
       {}},
      {"3.6 ends after the scale",
       3,
       6,
       false,
       kCommonRecord36 + d + kFillStyleIndices + kFillNameScaleD,
       {true, true, false}},
      {"2.0 has z", 2, 0, false, kCommonRecord19 + d + kFillStyleIndices + kFillNameScaleD, {true, true, false}},
      {"1.11 has the name but no z",
       1,
       11,
       false,
       kCommonRecord19 + flat + kFillStyleIndices + kFillNameScaleD,
       {false, true, false}},
      {"1.10 ends after the colours", 1, 10, false, kCommonRecord19 + flat + kFillStyleIndices, {false, false, false}},
  };
}

template <class Kind>
class ConicRecords : public ::testing::Test {};

using Kinds = ::testing::Types<ArcKind, CircleKind, EllipseKind>;
// Runs each test once for the arc, the circle and the ellipse; a further kind needs only a struct
// with the same members and a place in Kinds.
TYPED_TEST_SUITE(ConicRecords, Kinds);

TYPED_TEST(ConicRecords, NativeWritesEachGateByteForByte) {
  quarn::test::ExpectNativeWritesAtEachGate(NativeCases<TypeParam>(), [] { return TypeParam::Sample(); });
}

// The target comes from ToReadInto, so a field the read skips keeps its scrambled value and fails
// the check.
TYPED_TEST(ConicRecords, NativeReadsEachGateBackIntoEveryField) {
  quarn::test::ExpectNativeReadsAtEachGate(
      NativeCases<TypeParam>(), [] { return TypeParam::ToReadInto(); },
      [](const auto& entity, const RecordCase& c) {
        // Takes no gates, as every row holds the kind's own fields in full, down to 1.10.
        TypeParam::ExpectOwn(entity);
        ExpectCommonAndFill(entity, c.gates);
      });
}

TYPED_TEST(ConicRecords, EveryCutOfANativeRecordEndsTheRead) {
  quarn::test::ExpectEveryCutAtEachGateEndsTheRead(NativeCases<TypeParam>(), [] { return TypeParam::ToReadInto(); });
}

TYPED_TEST(ConicRecords, InternetWritesAndReadsEachGate) {
  using quarn::test::kCommonInternet45;
  using quarn::test::kCommonInternet51;
  // The 4.5 row has the old-float switch off and still expects 4-byte values, where a native
  // record at 4.5 would hold doubles.
  const RecordCase cases[] = {
      {"5.1", 5, 1, false, kCommonInternet51 + std::string(kCentreD) + TypeParam::kOwnD + kFillInternetD, {}},
      {"4.5 always floats",
       4,
       5,
       false,
       kCommonInternet45 + std::string(kCentreF) + TypeParam::kOwnF + kFillInternetF,
       {}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entity = TypeParam::Sample();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { entity->SerializeInternet(archive); });
    // Both sides go through ToHex, so layout spaces and line breaks in the expected text don't
    // count and a mismatch prints as readable hex.
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    const auto read = TypeParam::ToReadInto();
    // Reads the expected bytes, not the ones just written, so the read is tested apart from the
    // write.
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    // Nothing may be left over: a read that stops early would put whatever follows in the archive
    // out of step.
    EXPECT_EQ(left, 0u);
    TypeParam::ExpectOwn(*read);
    // The internet record carries no hatch angle: the one there stays.
    ExpectCommonAndFill(*read, {true, true, false});
  }
}

TYPED_TEST(ConicRecords, ACutRecordRaisesTheArchiveException) {
  auto bytes = HexBytes(NativeCases<TypeParam>().front().hex);
  // Three bytes short, the read runs out of data before the record is complete, and the exception
  // must pass out through LoadBytes to the caller.
  bytes.erase(bytes.end() - 3, bytes.end());
  const auto entity = TypeParam::ToReadInto();
  EXPECT_THROW(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { entity->SerializeNative(archive); }),
               CArchiveException);
}

// --- undo ----------------------------------------------------------------------------------

template <class Kind>
class ConicUndo : public quarn::test::EntityDrawing {};

TYPED_TEST_SUITE(ConicUndo, Kinds);

TYPED_TEST(ConicUndo, AModifiedRecordReadsBackEveryField) {
  // The model's list takes over the reference that release() gives up, so the test must not free
  // the entity. AddToModel also empties the undo stream, which makes the record saved next number
  // 0.
  auto* entity = this->AddToModel(TypeParam::Sample().release());
  ASSERT_EQ(entity->SaveUndo(&this->Undo(), static_cast<int>(kUndoModified)), 1);
  Scramble(*entity);
  // ReadUndo expects the stream to stand 20 bytes into the record, not at its start.
  this->Undo().Seek(static_cast<LONGLONG>(this->Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(entity->ReadUndo(&this->Undo(), static_cast<int>(kUndoModified)));
  TypeParam::ExpectOwn(*entity);
  // The undo record has no version gates, so z and the hatch name, scale and angle must all come
  // back.
  ExpectCommonAndFill(*entity, {});
}

// A failed undo read is reported by a false result, unlike an archive read, which throws. A null
// stream gives the same result.
TYPED_TEST(ConicUndo, ACutRecordFails) {
  auto* entity = this->AddToModel(TypeParam::Sample().release());
  ASSERT_EQ(entity->SaveUndo(&this->Undo(), static_cast<int>(kUndoModified)), 1);
  auto bytes = quarn::test::FileBytes(this->Undo());
  bytes.erase(bytes.end() - 3, bytes.end());
  CUndo cut;  // a stream of its own holding the cut record
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // The cut record starts at 0 in its own stream, so the 20 bytes count from the beginning.
  cut.Seek(20, CFile::begin);
  EXPECT_FALSE(entity->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  EXPECT_FALSE(entity->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

// --- the arc's and the ellipse's angles -------------------------------------------------------

TEST(ArcRecords, AStoreNormalisesTheRecordNotTheArc) {
  // One angle below zero and one beyond a turn (about 6.283), so both need normalising.
  const auto arc = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, -0.5, 7.0);
  const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { arc->SerializeNative(archive); });
  EXPECT_EQ(arc->GetStartAngle(), -0.5);
  EXPECT_EQ(arc->GetEndAngle(), 7.0);
  const auto read = KxMakeObject<CKxArc>();
  LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { read->SerializeNative(archive); });
  // The stored start is -0.5 + 6.283 = 5.783 and the end 7.0 - 6.283 = 0.717. The end now lies
  // below the start, as the arc runs through angle zero.
  EXPECT_NEAR(read->GetStartAngle(), -0.5 + KX_2PI, 1e-12);
  EXPECT_NEAR(read->GetEndAngle(), 7.0 - KX_2PI, 1e-12);
}

TEST(EllipseRecords, AFullEllipseIsStoredATurnApartAndTheFieldsStay) {
  const auto ellipse = KxMakeObject<CKxEllipse>();
  // Angles this close count as a full ellipse, not an empty one: the record holds 1.0 and about
  // 7.283, while the ellipse keeps 1.00000001.
  ellipse->SetAnglesValue(1.0, 1.00000001);
  const auto native = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { ellipse->SerializeNative(archive); });
  EXPECT_EQ(ellipse->GetEndAngle(), 1.00000001);
  const auto read = KxMakeObject<CKxEllipse>();
  LoadBytes(ArchiveAt(5, 1), native, [&](CKxArchive& archive) { read->SerializeNative(archive); });
  EXPECT_EQ(read->GetStartAngle(), 1.0);
  EXPECT_NEAR(read->GetEndAngle(), 1.00000001 + KX_2PI, 1e-12);

  // In the internet record a gap of 0.0003 still makes a full ellipse, and it comes back as 0 to a
  // whole turn instead of keeping its start at 1.0. The target still holds the angles of the
  // native read, so the 0.0 must come from this one.
  ellipse->SetAnglesValue(1.0, 1.0003);
  const auto internet = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { ellipse->SerializeInternet(archive); });
  LoadBytes(ArchiveAt(5, 1), internet, [&](CKxArchive& archive) { read->SerializeInternet(archive); });
  EXPECT_EQ(read->GetStartAngle(), 0.0);
  EXPECT_EQ(read->GetEndAngle(), KX_2PI);
  EXPECT_EQ(ellipse->GetStartAngle(), 1.0);
}

// SetMinorLength makes the exchange itself. A minor length of 3 exceeds the major length of 1, so
// the two trade places and the major axis turns a quarter to pi/2. The start and end angles are
// measured from that axis, so they go back a quarter: 0 - pi/2 wraps to 3 pi/2.
TEST(EllipseRecords, ALargerMinorLengthReadIsTurnedIntoTheMajor) {
  const auto ellipse = KxMakeObject<CKxEllipse>();
  ellipse->SetMinorLength(3.0);
  EXPECT_EQ(ellipse->GetMajorLength(), 3.0);
  EXPECT_EQ(ellipse->GetMinorLength(), 1.0);
  EXPECT_EQ(ellipse->GetMajorAngle(), KX_PI_2);
  EXPECT_NEAR(ellipse->GetStartAngle(), KX_3PI_2, 1e-12);
  EXPECT_NEAR(ellipse->GetEndAngle(), KX_3PI_2, 1e-12);
}

}  // namespace
