// Proxy graphics streams, built record by record, decoded into the block of
// entities that shows the proxy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "annotation/blocks/Block.h"
#include "annotation/proxy/ProxyBytes.h"
#include "annotation/proxy/ProxyExplode.h"
#include "annotation/proxy/ProxyShapes.h"
#include "annotation/text/Text.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/util/HandleBytes.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/tables/DrawingTables.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyline/PolyLine.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The fields of one record, little-endian as the stream holds them.
class Fields {
 public:
  // The cast to unsigned makes the shifts of a negative value well defined: -1 gives four FF
  // bytes, and 0x10001 gives 01 00 01 00.
  Fields& Int(std::int32_t value) {
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<BYTE>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // The bits are copied into an integer first, so the shifts put the low byte first whatever byte
  // order the host uses.
  Fields& Double(double value) {
    std::uint64_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    for (int i = 0; i < 8; ++i) m_bytes.push_back(static_cast<BYTE>(raw >> (8 * i)));
    return *this;
  }
  Fields& Point(double x, double y, double z) { return Double(x).Double(y).Double(z); }
  Fields& Byte(BYTE value) {
    m_bytes.push_back(value);
    return *this;
  }
  // At least one zero is written, then more until the whole field list is a multiple of 4 long.
  // "ABCD" takes 8 bytes and "xy" takes 4. The padding counts from the start of the fields, so it
  // lines up with the string's own start only while the fields before it fill whole groups of 4.
  Fields& Text(const std::string& text) {
    for (char c : text) m_bytes.push_back(static_cast<BYTE>(c));
    do m_bytes.push_back(0);
    while (m_bytes.size() % 4 != 0);
    return *this;
  }
  Fields& Matrix(const KxMatrix& m) {
    for (double element : m.m) Double(element);
    return *this;
  }
  const std::vector<BYTE>& Bytes() const { return m_bytes; }

 private:
  std::vector<BYTE> m_bytes;
};

// A stream: the 8-byte header, then records of a type and fields; a size
// of its own may be given to build a damaged record.
class Stream {
 public:
  // Both header words stay 0 whatever is added later; no record updates them.
  Stream() { m_body.Int(0).Int(0); }
  // The written size counts the record's own size and type words: a line of two points has 48
  // bytes of fields and a size of 56. A size given by the caller, 0 included, replaces just that
  // number, and the field bytes still follow in full. A negative one means "compute it", so no
  // negative size can be written.
  Stream& Record(std::int32_t type, const Fields& fields = Fields(), std::int32_t size = -1) {
    const auto& bytes = fields.Bytes();
    m_body.Int(size >= 0 ? size : static_cast<std::int32_t>(bytes.size() + 8)).Int(type);
    for (BYTE b : bytes) m_body.Byte(b);
    return *this;
  }
  // Two upper-case digits per byte, the high half first: 0x3C becomes "3C".
  std::u16string Hex() const {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    for (BYTE b : m_body.Bytes()) {
      text.push_back(kDigits[b >> 4]);
      text.push_back(kDigits[b & 15]);
    }
    return text;
  }

 private:
  Fields m_body;
};

// The tests give each circle its own x, so that the centre tells afterwards which record an entity
// came from.
Fields CircleFields(double x, double radius) { return Fields().Point(x, 0, 0).Double(radius).Point(0, 0, 1); }

// A test builds a Stream, Explode turns it into hex text and hands that to the decoder with the
// fixture's drawing, and EntityAt picks entities out of the resulting block in stream order.
// GoogleTest makes a new fixture for each test, so the handles, layers and line types one test
// adds to its drawing don't reach the next.
class ProxyGraphics : public ::testing::Test {
 protected:
  // This runs before each test of the fixture, so the registration has to bear being repeated
  // within one process.
  void SetUp() override { KxRegisterAnnotationClasses(); }

  KxObjectRef<CKxBlock> Explode(const Stream& stream) { return KxMakeProxyBlock(*document, stream.Hex()); }

  // A position that isn't found and an entity of another kind both give nullptr, so a non-null
  // result proves the type as well as the place. The pointer is borrowed: the caller keeps the
  // block alive while using it.
  template <class T>
  static T* EntityAt(const CKxBlock& block, int index) {
    const POSITION position = block.GetEntities().FindIndex(index);
    return position ? dynamic_cast<T*>(block.GetEntities().GetAt(position)) : nullptr;
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(ProxyGraphics, EmptyTextGivesEmptyNamedBlockAndTakesTwoHandles) {
  // Asking for a handle uses one up, so this call fixes the start of the count. If it returns 100,
  // the block's name is built from 101, its own handle is 102, and the next request below gets
  // 103.
  const ULONGLONG before = KxHandleValue(document->NewHandle(1));
  KxObjectRef<CKxBlock> block(document->ExplodeProxyString(CString(), 0));
  ASSERT_TRUE(block);
  EXPECT_EQ(block->GetName(), u"PROXY_" + KxHandleTextOf(before + 1));
  EXPECT_EQ(block->GetHandle(), KxHandleTextOf(before + 2));
  EXPECT_EQ(block->GetEntities().GetCount(), 0);
  EXPECT_EQ(KxHandleValue(document->NewHandle(1)), before + 3);
  // The block knows its drawing but isn't entered in the drawing's block table, so a lookup by its
  // name finds nothing.
  EXPECT_EQ(KxDrawingTables::Of(*document).GetBlocks().FindName(block->GetName()), nullptr);
  EXPECT_EQ(block->GetDocument(), document.get());
}

// Digits pair up from the left, and a last one without a partner is dropped, so "1" gives no bytes
// at all. A character that is no hex digit still fills its place as a 0 instead of being skipped,
// so "zz" is one zero byte.
TEST(ProxyBytes, HexDigitsOfEitherCaseAndOthersAsZero) {
  const struct {
    std::u16string_view text;
    std::vector<BYTE> bytes;
  } cases[] = {
      {u"0A", {0x0A}},
      {u"0a", {0x0A}},
      {u"fF", {0xFF}},
      {u"zz", {0x00}},
      {u"1", {}},
      {u"12345", {0x12, 0x34}},
      // Only a character's low 8 bits count: these read as "AB".
      {u"\u0141\u0142", {0xAB}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KxProxyBytesFromHex(c.text), c.bytes) << std::string(c.text.begin(), c.text.end());
}

TEST_F(ProxyGraphics, ColourRecordsColourTheEntitiesAfterThem) {
  Stream stream;
  stream.Record(2, CircleFields(0, 1))
      .Record(14, Fields().Int(1))
      .Record(2, CircleFields(1, 1))
      .Record(14, Fields().Int(0x10000))  // low 16 bits 0: by block
      .Record(2, CircleFields(2, 1))
      .Record(14, Fields().Int(256))  // by layer
      .Record(2, CircleFields(3, 1))
      .Record(14, Fields().Int(300))  // refused: stays by layer
      .Record(2, CircleFields(4, 1))
      .Record(14, Fields().Int(5))
      .Record(22, Fields().Byte(10).Byte(20).Byte(30))
      .Record(2, CircleFields(5, 1));
  KxObjectRef<CKxBlock> block = Explode(stream);
  ASSERT_EQ(block->GetEntities().GetCount(), 6);
  // The stream and the entity number the two special colours the other way round: 0 in the stream
  // (by block) is stored as 0x100, and 256 (by layer) as 0. The first circle, drawn before any
  // colour record, is by layer too. The last value packs 10, 20, 30 as 0A 14 1E and replaces the
  // index 5 set just before it.
  const DWORD expected[] = {0xC3000000, 0xC3000001, 0xC3000100, 0xC3000000, 0xC3000000, 0xC30A141E};
  for (int i = 0; i < 6; ++i) {
    auto* circle = EntityAt<CKxCircle>(*block, i);
    ASSERT_NE(circle, nullptr) << i;
    EXPECT_EQ(circle->GetPenColorValue(), expected[i]) << i;
    // The x values 0 to 5 show that the circles kept their stream order.
    EXPECT_DOUBLE_EQ(circle->GetCenter().x, i) << i;
  }
}

TEST_F(ProxyGraphics, StateRecordsSetLayerLineTypeWeightScaleAndThickness) {
  KxDrawingTables::Of(*document).GetLayers().RegisterLayer(u"WALLS");
  document->CreateDefaultLineTypes();
  // A layer record names its layer by position in the table, so the loop counts the layers ahead
  // of WALLS instead of assuming where registration put it.
  std::int32_t walls = 0;
  for (const CKxLayer& layer : KxDrawingTables::Of(*document).GetLayers().Entries()) {
    if (layer.GetTableEntryName() == u"WALLS") break;
    ++walls;
  }
  const int lineTypes = KxDrawingTables::Of(*document).GetLineTypes().GetCount();
  // Index 3 has to exist for the record below, and the count itself then serves as the first index
  // past the table.
  ASSERT_GT(lineTypes, 3);
  Stream stream;
  stream.Record(16, Fields().Int(walls))
      .Record(18, Fields().Int(3))
      .Record(23, Fields().Int(35))
      .Record(24, Fields().Double(2.5))
      .Record(25, Fields().Double(0.75))
      .Record(12, Fields().Point(0, 0, 0).Point(1, 2, 3))
      .Record(16, Fields().Int(99))         // no such layer: unchanged
      .Record(18, Fields().Int(lineTypes))  // past the table: unchanged
      .Record(13, Fields().Point(1, 1, 1).Point(2, 2, 2))
      .Record(18, Fields().Int(-1))
      .Record(12, Fields().Point(0, 0, 0).Point(1, 0, 0))
      .Record(18, Fields().Int(-2))
      .Record(12, Fields().Point(0, 0, 0).Point(1, 0, 0));
  KxObjectRef<CKxBlock> block = Explode(stream);
  // State records make no entities of their own; just the four line records do, three of type 12
  // and one of type 13.
  ASSERT_EQ(block->GetEntities().GetCount(), 4);
  auto* first = EntityAt<CKxLine>(*block, 0);
  auto* second = EntityAt<CKxLine>(*block, 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetEnd(), (KxPoint3d{1, 2, 3}));
  // The second line was drawn after the two refused records. That it matches the first in every
  // property shows that a refused index leaves the earlier layer and line type in force.
  for (CKxLine* line : {first, second}) {
    EXPECT_EQ(line->GetLayerName(), u"WALLS");
    EXPECT_EQ(line->GetPenStyle(), 102);  // "DASHED" of the default table
    EXPECT_EQ(line->GetLineWeight(), 35);
    EXPECT_DOUBLE_EQ(line->GetLineTypeScale(), 2.5);
    EXPECT_DOUBLE_EQ(line->GetThickness(), 0.75);
  }
  EXPECT_EQ(second->GetStart(), (KxPoint3d{1, 1, 1}));
  // Negative line types aren't looked up in the table. The pen style is the low 16 bits of the
  // number: -1 gives 0xFFFF and -2 gives 0xFFFE.
  EXPECT_EQ(EntityAt<CKxLine>(*block, 2)->GetPenStyle(), 0xFFFF);
  EXPECT_EQ(EntityAt<CKxLine>(*block, 3)->GetPenStyle(), 0xFFFE);
}

// Types 29 and 30 both push a matrix and 31 pops one. The top matrix alone applies to the points:
// (1,1,0) under the scale becomes (2,2,0), where a product with the shift below would give x as 12
// or 22. After one pop the shift gives (11,1,0). The next pop leaves the identity, and the third
// changes nothing.
TEST_F(ProxyGraphics, PushedMatricesReplaceAndPopReturnsToTheOneBelow) {
  KxMatrix shift, scale;
  KxMatrix::Translation(10, 0, 0, shift);
  KxMatrix::Scaling(2, 2, 2, scale);
  Stream stream;
  stream.Record(29, Fields().Matrix(shift))
      .Record(30, Fields().Matrix(scale))
      .Record(12, Fields().Point(1, 1, 0).Point(2, 1, 0))
      .Record(31)
      .Record(12, Fields().Point(1, 1, 0).Point(2, 1, 0))
      .Record(31)
      .Record(31)  // never below the identity
      .Record(12, Fields().Point(1, 1, 0).Point(2, 1, 0));
  KxObjectRef<CKxBlock> block = Explode(stream);
  ASSERT_EQ(block->GetEntities().GetCount(), 3);
  EXPECT_EQ(EntityAt<CKxLine>(*block, 0)->GetStart(), (KxPoint3d{2, 2, 0}));  // scaled, not shifted
  EXPECT_EQ(EntityAt<CKxLine>(*block, 1)->GetStart(), (KxPoint3d{11, 1, 0}));
  EXPECT_EQ(EntityAt<CKxLine>(*block, 2)->GetStart(), (KxPoint3d{1, 1, 0}));
}

// The stack takes 15 matrices above the identity. Of the 21 pushes here the last six, the shift by
// 5 among them, each overwrite the fifteenth place, so 14 pops leave the very first shift and one
// more leaves the identity. If surplus pushes were counted, 15 pops would still leave six matrices
// and the second line would start at x = 1.
TEST_F(ProxyGraphics, PushesBeyondTheStackReplaceItsTop) {
  KxMatrix shift;
  KxMatrix::Translation(1, 0, 0, shift);
  Stream stream;
  for (int i = 0; i < 20; ++i) stream.Record(29, Fields().Matrix(shift));
  // The matrix can be reused because Record has already written the earlier values out as bytes.
  KxMatrix::Translation(5, 0, 0, shift);
  stream.Record(29, Fields().Matrix(shift));
  for (int i = 0; i < 14; ++i) stream.Record(31);
  stream.Record(12, Fields().Point(0, 0, 0).Point(1, 0, 0));  // depth 1: the first shift
  stream.Record(31).Record(12, Fields().Point(0, 0, 0).Point(1, 0, 0));
  KxObjectRef<CKxBlock> block = Explode(stream);
  ASSERT_EQ(block->GetEntities().GetCount(), 2);
  EXPECT_DOUBLE_EQ(EntityAt<CKxLine>(*block, 0)->GetStart().x, 1.0);
  EXPECT_DOUBLE_EQ(EntityAt<CKxLine>(*block, 1)->GetStart().x, 0.0);
}

TEST_F(ProxyGraphics, CirclesAndArcsFromTheirRecords) {
  Stream stream;
  stream.Record(2, Fields().Point(1, 2, 3).Double(4).Point(0, 0, -1))
      .Record(3, Fields().Point(1, 0, 0).Point(0, 1, 0).Point(-1, 0, 0))
      .Record(3, Fields().Point(0, 0, 0).Point(1, 1, 0).Point(2, 2, 0))  // collinear: nothing
      .Record(4, Fields().Point(0, 0, 0).Double(2).Point(0, 0, 1).Point(0, 1, 0).Double(kPi / 2).Int(0))
      .Record(4, Fields().Point(0, 0, 0).Double(2).Point(0, 0, 1).Point(0, 1, 0).Double(-kPi / 2).Int(0))
      .Record(5, Fields().Point(1, 0, 0).Point(0, 1, 0).Point(-1, 0, 0).Int(0))   // counter-clockwise
      .Record(5, Fields().Point(-1, 0, 0).Point(0, 1, 0).Point(1, 0, 0).Int(0));  // clockwise
  KxObjectRef<CKxBlock> block = Explode(stream);
  // Seven records give six entities, since three points on one line define no circle. The two
  // circles come first, so the arcs start at index 2.
  ASSERT_EQ(block->GetEntities().GetCount(), 6);
  auto* circle = EntityAt<CKxCircle>(*block, 0);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetCenter(), (KxPoint3d{1, 2, 3}));
  EXPECT_DOUBLE_EQ(circle->GetRadius(), 4);
  EXPECT_EQ(circle->GetExtrusion(), (KxPoint3d{0, 0, -1}));
  auto* through = EntityAt<CKxCircle>(*block, 1);
  ASSERT_NE(through, nullptr);
  // The centre and radius are computed from three points on the unit circle, hence the tolerance,
  // whereas the type 2 record states them outright.
  EXPECT_NEAR(through->GetCenter().x, 0, 1e-12);
  EXPECT_NEAR(through->GetRadius(), 1, 1e-12);
  EXPECT_TRUE(through->HasDefaultExtrusion());
  // The stored arcs run counter-clockwise, so clockwise input has its ends swapped. A start
  // direction of (0,1,0) is pi/2: a sweep of +pi/2 gives pi/2 to pi, and -pi/2 gives 0 to pi/2.
  // The last two arcs pass the same three points in opposite order and both end up as 0 to pi;
  // without the swap the last would cover the lower half.
  const struct { double start, end; } arcs[] = {{kPi / 2, kPi}, {0, kPi / 2}, {0, kPi}, {0, kPi}};
  for (int i = 0; i < 4; ++i) {
    auto* arc = EntityAt<CKxArc>(*block, 2 + i);
    ASSERT_NE(arc, nullptr) << i;
    EXPECT_NEAR(arc->GetStartAngle(), arcs[i].start, 1e-12) << i;
    EXPECT_NEAR(arc->GetEndAngle(), arcs[i].end, 1e-12) << i;
  }
}

// Types 6 and 7 have the same layout, a count and then points, and differ in the flag they set.
// The closed one keeps its three vertices: the flag closes it, not a repeated first point.
TEST_F(ProxyGraphics, PolylinesTakeClosedFlagAndFillWord) {
  Stream stream;
  stream.Record(20, Fields().Int(0x10001))
      .Record(6, Fields().Int(2).Point(0, 0, 0).Point(1, 0, 0))
      .Record(7, Fields().Int(3).Point(0, 0, 0).Point(1, 0, 0).Point(1, 1, 0));
  KxObjectRef<CKxBlock> block = Explode(stream);
  ASSERT_EQ(block->GetEntities().GetCount(), 2);
  auto* open = EntityAt<CKxPolyLine>(*block, 0);
  auto* closed = EntityAt<CKxPolyLine>(*block, 1);
  ASSERT_TRUE(open && closed);
  EXPECT_EQ(open->GetFlag(), kKxPlineOpen);
  EXPECT_EQ(closed->GetFlag(), kKxPlineClosed);
  ASSERT_EQ(closed->GetVertices().size(), 3u);
  EXPECT_EQ(closed->GetVertices()[2].GetPoint(), (KxPoint3d{1, 1, 0}));
  EXPECT_EQ(closed->GetVertices()[2].bulge, 0.0);
  // The fill record's number is 0x10001 but the mode is 1, so the mode is taken from part of the
  // word and not from the whole.
  EXPECT_EQ(open->Fill().GetFillMode(), 1);
}

TEST_F(ProxyGraphics, MeshRecordsMakePolyfaceMeshes) {
  Fields grid;
  grid.Int(2).Int(2).Point(0, 0, 0).Point(1, 0, 0).Point(0, 1, 0).Point(1, 1, 0);
  Fields shell;
  shell.Int(3).Point(0, 0, 0).Point(1, 0, 0).Point(0, 1, 0).Int(1).Int(-3).Int(1).Int(2).Int(3);
  Stream stream;
  stream.Record(14, Fields().Int(3)).Record(8, grid).Record(9, shell);
  KxObjectRef<CKxBlock> block = Explode(stream);
  ASSERT_EQ(block->GetEntities().GetCount(), 2);
  auto* gridMesh = EntityAt<CKxPolyFace>(*block, 0);
  auto* shellMesh = EntityAt<CKxPolyFace>(*block, 1);
  ASSERT_TRUE(gridMesh && shellMesh);
  EXPECT_EQ(gridMesh->GetVertices().size(), 4u);
  // Face numbers count vertices from 1. The grid's points arrive row by row, so the cell is walked
  // as 1, 3, 4, 2, that is (0,0), (0,1), (1,1), (1,0). Taken as 1, 2, 3, 4 the outline would cross
  // itself and not enclose the unit area checked below.
  EXPECT_THAT(gridMesh->GetFaces(), testing::ElementsAre(1, 3, 4, 2, 256));
  EXPECT_THAT(shellMesh->GetFaces(), testing::ElementsAre(1, 2, 3, 3, 256));
  // The colour set before the first mesh still holds for the second.
  EXPECT_EQ(shellMesh->GetPenColorValue(), 0xC3000003u);
  EXPECT_NEAR(gridMesh->GetArea(), 1.0, 1e-12);
}

// Two rows of three points make (2-1) x (3-1) = 2 cells. The second number is the row length, so
// the vertex under number 1 is 1 + 3 = 4, and the first face is 1, 4, 5, 2.
TEST(ProxyShapes, GridMeshMakesAFacePerCell) {
  Fields fields;
  fields.Int(2).Int(3);
  for (int i = 0; i < 6; ++i) fields.Point(i % 3, i / 3, 0);
  KxProxyFieldReader reader(fields.Bytes());
  const auto mesh = KxReadProxyGridMesh(reader);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->vertices.size(), 6u);
  const std::vector<KxPolyFaceFace> faces = {{1, 4, 5, 2, 256}, {2, 5, 6, 3, 256}};
  EXPECT_EQ(mesh->faces, faces);
}

TEST(ProxyShapes, ShellFacesTakeTheirNumbersAndRepeatTheLast) {
  Fields fields;
  fields.Int(4).Point(0, 0, 0).Point(1, 0, 0).Point(1, 1, 0).Point(0, 1, 0);
  // Three faces follow. -3 announces three numbers, and the third fills the fourth corner as well:
  // 1, 2, 3, 3. -5 announces five, of which the first four make the face, but the fifth, a 2, is
  // still read and remembered. The final positive 2 therefore gives 2, 2, 2, 2 and not a face of
  // 1s, the last corner kept.
  fields.Int(3).Int(-3).Int(1).Int(2).Int(3).Int(-5).Int(4).Int(3).Int(2).Int(1).Int(2).Int(2);
  KxProxyFieldReader reader(fields.Bytes());
  const auto mesh = KxReadProxyShellMesh(reader);
  ASSERT_TRUE(mesh);
  // A positive count reads no number: the face repeats the last one read.
  const std::vector<KxPolyFaceFace> faces = {{1, 2, 3, 3, 256}, {4, 3, 2, 1, 256}, {2, 2, 2, 2, 256}};
  EXPECT_EQ(mesh->faces, faces);
}

// A count has to be checked against the bytes left before it is used. Multiplied in 32 bits, the
// first case's rows and columns would wrap to 1 and look harmless. INT32_MIN has no positive
// counterpart in 32 bits, so turning it into a count by negating it would overflow.
TEST(ProxyShapes, CountsBeyondTheRecordAreRefused) {
  const struct {
    const char* name;
    Fields fields;
    bool grid;
  } cases[] = {
      {"grid rows x columns overflow", Fields().Int(0x7FFFFFFF).Int(0x7FFFFFFF), true},
      {"grid negative rows", Fields().Int(-1).Int(2).Point(0, 0, 0), true},
      {"grid points short", Fields().Int(2).Int(2).Point(0, 0, 0), true},
      {"shell vertices past the record", Fields().Int(1000000).Point(0, 0, 0), false},
      {"shell face count past the record", Fields().Int(0).Int(1000000), false},
      {"shell face numbers past the record", Fields().Int(0).Int(1).Int(-1000000), false},
      {"shell most negative count", Fields().Int(0).Int(1).Int(INT32_MIN), false},
  };
  for (const auto& c : cases) {
    KxProxyFieldReader reader(c.fields.Bytes());
    EXPECT_FALSE(c.grid ? KxReadProxyGridMesh(reader) : KxReadProxyShellMesh(reader)) << c.name;
  }
}

// Two kinds of damage are told apart. When the size is unusable, nothing says where the next
// record starts, so decoding stops and keeps what came before. When the size is good but the
// fields are too short or the type is unknown, that record alone is passed over and the line after
// it is still drawn. Either way one line is left in each case.
TEST_F(ProxyGraphics, DamagedRecordsEndTheStreamOrDrawNothing) {
  const Fields line = Fields().Point(0, 0, 0).Point(1, 0, 0);
  const struct {
    const char* name;
    Stream stream;
    int entities;
  } cases[] = {
      {"size below the header ends", Stream().Record(12, line).Record(12, line, 4).Record(12, line), 1},
      {"size past the end ends", Stream().Record(12, line).Record(12, line, 1000), 1},
      {"fields short of the type draw nothing", Stream().Record(12, Fields().Point(0, 0, 0)).Record(12, line), 1},
      {"huge polyline count draws nothing", Stream().Record(6, Fields().Int(0x7FFFFFFF)).Record(12, line), 1},
      {"unknown types are skipped, a text short of its fields draws nothing",
       Stream().Record(99, line).Record(10, line).Record(12, line), 1},
      {"a header cut short ends", Stream().Record(12, line), 1},
  };
  for (const auto& c : cases) {
    std::u16string hex = c.stream.Hex();
    // Record writes whole headers, so half of one has to be appended to the hex text: these digits
    // are a size of 12 with no type after it. The name is wrapped in a std::string because
    // comparing the bare pointers would compare addresses.
    if (std::string(c.name) == "a header cut short ends") hex += u"0C000000";  // half a header
    KxObjectRef<CKxBlock> block = KxMakeProxyBlock(*document, hex);
    EXPECT_EQ(block->GetEntities().GetCount(), c.entities) << c.name;
  }
}

// A text's rotation is its direction's angle in the object plane of its
// normal; the style's fields of type 11 are read past.
TEST_F(ProxyGraphics, TextRecordsMakeTexts) {
  Stream stream;
  stream.Record(14, Fields().Int(5))
      .Record(10,
              Fields().Point(1, 2, 3).Point(0, 0, 1).Point(0, 4, 0).Double(2.5).Double(0.8).Double(0.3).Text("Hello"))
      .Record(11, Fields()
                      .Point(4, 5, 6)
                      .Point(0, 0, -2)
                      .Point(1, 0, 0)
                      .Text("Styled")
                      .Int(1)
                      .Int(2)
                      .Double(1.5)
                      .Double(1.25)
                      .Double(0.0)
                      .Point(0, 0, 0)
                      .Int(3)
                      .Text("txt")
                      .Int(4))
      // Cut after the oblique angle: the text is still whole.
      .Record(11, Fields()
                      .Point(0, 0, 0)
                      .Point(0, 0, 1)
                      .Point(1, 1, 0)
                      .Text("Cut")
                      .Int(0)
                      .Int(0)
                      .Double(-3.0)
                      .Double(1.0)
                      .Double(0.0));
  KxObjectRef<CKxBlock> block = Explode(stream);
  ASSERT_EQ(3, block->GetEntities().GetCount());

  const auto* plain = EntityAt<CKxText>(*block, 0);
  ASSERT_NE(nullptr, plain);
  EXPECT_EQ(plain->GetTextString(), u"Hello");
  EXPECT_EQ(plain->GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
  EXPECT_EQ(2.5, plain->GetHeight());
  EXPECT_EQ(0.8, plain->GetWidthFactor());
  // The direction (0,4,0) isn't of unit length; its angle alone counts.
  EXPECT_NEAR(kPi / 2, plain->GetRotation(), 1e-12);
  EXPECT_EQ(5u, plain->GetPenColorValue() & 0xFF);

  const auto* styled = EntityAt<CKxText>(*block, 1);
  ASSERT_NE(nullptr, styled);
  EXPECT_EQ(styled->GetTextString(), u"Styled");
  // The record's normal was (0,0,-2), so it is brought to unit length before it is stored.
  EXPECT_EQ(styled->GetExtrusion(), (KxPoint3d{0, 0, -1}));
  EXPECT_EQ(1.5, styled->GetHeight());
  EXPECT_EQ(1.25, styled->GetWidthFactor());
  // World x is object -x under the normal (0, 0, -1).
  EXPECT_NEAR(kPi, styled->GetRotation(), 1e-12);

  const auto* cut = EntityAt<CKxText>(*block, 2);
  ASSERT_NE(nullptr, cut);
  EXPECT_EQ(cut->GetTextString(), u"Cut");
  EXPECT_EQ(1.0, cut->GetHeight()) << "a negative height is 1";
  EXPECT_NEAR(kPi / 4, cut->GetRotation(), 1e-12);
}

TEST(ProxyBytes, StringFieldsStopAfterTheGroupHoldingTheirZero) {
  Fields fields;
  // "ABCD" fills a group by itself, so its zero lies in a second group and the number starts at
  // byte 8. A reader that stopped right behind the zero would take the number from byte 5. The
  // fields total 8 + 4 + 4 = 16 bytes, which leaves nothing over.
  fields.Text("ABCD").Int(7).Text("xy");
  KxProxyFieldReader reader(fields.Bytes());
  CString first, second;
  std::int32_t between = 0;
  ASSERT_TRUE(reader.ReadString(first));
  ASSERT_TRUE(reader.ReadInt(between));
  ASSERT_TRUE(reader.ReadString(second));
  EXPECT_EQ(first, u"ABCD");
  EXPECT_EQ(between, 7);
  EXPECT_EQ(second, u"xy");
  EXPECT_EQ(reader.Remaining(), 0u);

  // With neither a zero nor a full last group, the string runs to the end of the bytes, and the
  // read still succeeds.
  const BYTE unterminated[] = {'a', 'b', 'c', 'd', 'e'};
  KxProxyFieldReader open(unterminated);
  CString text;
  ASSERT_TRUE(open.ReadString(text));
  EXPECT_EQ(text, u"abcde");
}

}  // namespace
