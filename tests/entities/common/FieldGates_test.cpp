// Every kind's and table record's field table against its records: each
// gated field is carried from its gate's own version on and not at the
// version just below it, in each archive form, written and read; every field
// comes back through each form and, for the kinds, the undo record and the
// copy. The gates themselves are pinned here
// apart from the tables, so that a gate moved by one version shows.

#include <gtest/gtest.h>

#include "annotation/text/Text.h"
#include "core/undo/Undo.h"
#include "document/lights/Light.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/image/Image.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/common/FieldGateTests.h"

namespace {

template <>
struct Gates<CKxArc> {
  static std::vector<Gate> Pinned() { return {{"CenterZ", KxRecordForm::kNative, 2, 0}}; }
};
template <>
struct Gates<CKxCircle> {
  static std::vector<Gate> Pinned() { return {{"CenterZ", KxRecordForm::kNative, 2, 0}}; }
};
template <>
struct Gates<CKxEllipse> {
  static std::vector<Gate> Pinned() { return {{"CenterZ", KxRecordForm::kNative, 2, 0}}; }
};
template <>
struct Gates<CKxLine> {
  static std::vector<Gate> Pinned() {
    return {{"StartZ", KxRecordForm::kNative, 2, 0}, {"EndZ", KxRecordForm::kNative, 2, 0}};
  }
};
template <>
struct Gates<CKxPoint> {
  static std::vector<Gate> Pinned() { return {}; }
};
template <>
struct Gates<CKx3DFace> {
  static std::vector<Gate> Pinned() { return {}; }
};
template <>
struct Gates<CKxPolyLine> {
  static std::vector<Gate> Pinned() {
    return {{"SplineFlag", KxRecordForm::kNative, 3, 2},
            {"SplineFlag", KxRecordForm::kInternet, 3, 2},
            {"Flag", KxRecordForm::kNative, 4, 0},
            {"Flag", KxRecordForm::kInternet, 0, 0}};
  }
};
template <>
struct Gates<CKxRect> {
  static std::vector<Gate> Pinned() { return {{"Rotation", KxRecordForm::kNative, 3, 0}}; }
};
template <>
struct Gates<CKxImage> {
  static std::vector<Gate> Pinned() {
    return {{"PictureSize", KxRecordForm::kNative, 4, 5},
            {"PictureSize", KxRecordForm::kInternet, 0, 0},
            {"PictureSize", KxRecordForm::kUndo, 0, 0},
            {"ClipBoundary", KxRecordForm::kNative, 5, 1},
            {"ClipBoundary", KxRecordForm::kInternet, 0, 0}};
  }
};
template <>
struct Gates<CKxText> {
  static std::vector<Gate> Pinned() {
    std::vector<Gate> gates{{"InsertionZ", KxRecordForm::kNative, 2, 0}};
    for (const char* field : {"Flag", "WidthFactor", "AlignmentX", "AlignmentY", "AlignmentZ"}) {
      gates.push_back({field, KxRecordForm::kNative, 3, 8});
      gates.push_back({field, KxRecordForm::kInternet, 3, 8});
    }
    return gates;
  }
};
template <>
struct Gates<CKxLight> {
  static std::vector<Gate> Pinned() { return {}; }
};

using Kinds = ::testing::Types<CKxArc, CKxCircle, CKxEllipse, CKxLine, CKxPoint, CKxRect, CKxImage, CKx3DFace,
                               CKxPolyLine, CKxText>;
INSTANTIATE_TYPED_TEST_SUITE_P(Kinds, FieldGates, Kinds);
using TableRecords = ::testing::Types<CKxLight>;
INSTANTIATE_TYPED_TEST_SUITE_P(TableRecords, FieldGates, TableRecords);

template <class Kind>
class FieldCopy : public ::testing::Test {};
TYPED_TEST_SUITE(FieldCopy, Kinds);

TYPED_TEST(FieldCopy, EveryFieldComesBackThroughTheCopy) {
  auto sample = Sample<TypeParam>();
  const KxObjectRef<CKxFigure> clone(sample->Clone());
  ASSERT_NE(nullptr, clone);
  const auto* copy = KxObjectAs<TypeParam>(clone.get());
  ASSERT_NE(nullptr, copy);
  ExpectSampleFields(*copy, "copied");
}

template <class Kind>
class FieldUndo : public quarn::test::EntityDrawing {};
TYPED_TEST_SUITE(FieldUndo, Kinds);

TYPED_TEST(FieldUndo, EveryFieldComesBackThroughTheModifiedRecord) {
  auto* entity = this->AddToModel(Sample<TypeParam>().release());
  ASSERT_EQ(1, entity->SaveUndo(&this->Undo(), static_cast<int>(kUndoModified)));
  const auto fields = TypeParam::StoredFields().Fields();
  const auto scramble = [&] {
    for (const auto& field : fields) field.Set(*entity, -7.0);
  };
  scramble();
  this->Undo().Seek(static_cast<LONGLONG>(this->Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(entity->ReadUndo(&this->Undo(), static_cast<int>(kUndoModified)));
  ExpectSampleFields(*entity, "through undo");
}

}  // namespace
