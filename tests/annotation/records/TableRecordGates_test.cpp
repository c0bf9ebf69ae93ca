// The field tables of the table records against their records, as the
// entity kinds' are (tests/entities/common/FieldGates_test.cpp): the gates
// pinned apart from the tables, each gated field carried from its gate's
// own version and not just below it, every field back through each form,
// the copy and the undo record. The plain records of the line-type and
// hatch-pattern tables have the native record alone.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "annotation/blocks/Block.h"
#include "annotation/dimstyles/DimStyle.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/undo/Undo.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/LineType.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/entities/common/FieldGateTests.h"

namespace {

template <>
struct Gates<CKxTextStyle> {
  static std::vector<Gate> Pinned() {
    return {{"BigFontFile", KxRecordForm::kNative, 3, 8},
            {"BigFontFile", KxRecordForm::kInternet, 3, 8},
            {"Flag", KxRecordForm::kNative, 3, 8},
            {"Flag", KxRecordForm::kInternet, 3, 8}};
  }
};
template <>
struct Gates<CKxBlock> {
  static std::vector<Gate> Pinned() {
    return {{"OriginZ", KxRecordForm::kNative, 2, 0},           {"AttributeFlag", KxRecordForm::kUndo, 0, 0},
            {"AttributeFlagUndo", KxRecordForm::kNative, 0, 0}, {"AttributeFlagUndo", KxRecordForm::kInternet, 0, 0},
            {"XrefFlag", KxRecordForm::kNative, 2, 6},          {"XrefFlag", KxRecordForm::kInternet, 3, 1},
            {"XrefPath", KxRecordForm::kNative, 2, 6},          {"XrefPath", KxRecordForm::kInternet, 3, 1}};
  }
  // Recomputed from the entities on every store.
  static std::vector<std::string> Derived() { return {"AttributeFlag"}; }
};

template <>
struct Gates<CKxDimStyle> {
  static std::vector<Gate> Pinned() {
    std::vector<Gate> gates;
    for (const char* field : {"DecimalPrecision", "LinearScaleFactor"}) {
      gates.push_back({field, KxRecordForm::kNative, 3, 3});
      gates.push_back({field, KxRecordForm::kInternet, 3, 3});
    }
    for (const char* field : {"LineIsInvisible", "DimLunit", "DimAunit", "DimAdec", "DimTol", "DimTp"}) {
      gates.push_back({field, KxRecordForm::kNative, 3, 8});
      gates.push_back({field, KxRecordForm::kInternet, 0, 0});
    }
    for (const char* field : {"DimTm", "DimZin", "DimaZin", "DimLineColor", "PostString"}) {
      gates.push_back({field, KxRecordForm::kNative, 4, 7});
      gates.push_back({field, KxRecordForm::kInternet, 0, 0});
    }
    return gates;
  }
};

template <>
struct Gates<CKxLayOut> {
  static std::vector<Gate> Pinned() {
    std::vector<Gate> gates;
    for (const char* field :
         {"TargetX", "TargetY", "TargetZ", "RotationZ", "RotationX", "RotationY", "DrawMode", "EdgeMode",
          "PerspectiveMode", "FocalLength", "LensAngle", "LimitsLeft", "LimitsBottom", "LimitsRight", "LimitsTop"}) {
      gates.push_back({field, KxRecordForm::kNative, 4, 0});
      gates.push_back({field, KxRecordForm::kInternet, 0, 0});
    }
    for (const char* field : {"PrintSettings", "SectionClips"}) {
      gates.push_back({field, KxRecordForm::kNative, 4, 0});
      gates.push_back({field, KxRecordForm::kInternet, 0, 0});
      gates.push_back({field, KxRecordForm::kUndo, 0, 0});
    }
    gates.push_back({"Background", KxRecordForm::kNative, 4, 2});
    gates.push_back({"Background", KxRecordForm::kInternet, 0, 0});
    for (const char* field : {"Ucs", "Elevation"}) {
      gates.push_back({field, KxRecordForm::kNative, 0, 0});
      gates.push_back({field, KxRecordForm::kInternet, 0, 0});
    }
    return gates;
  }
};

template <>
struct Gates<CKxLayer> {
  // The figure's properties: the native record's head holds them, the
  // figure's undo record and copy take them.
  static std::vector<Gate> Pinned() {
    std::vector<Gate> gates;
    for (const char* field : {"Name", "PenWidth", "PenColor", "PenStyle", "Thickness"}) {
      gates.push_back({field, KxRecordForm::kNative, 0, 0});
      gates.push_back({field, KxRecordForm::kUndo, 0, 0});
    }
    return gates;
  }
};

// A plain record's fields: in no internet and no undo record.
std::vector<Gate> NativeOnly(std::initializer_list<const char*> fields) {
  std::vector<Gate> gates;
  for (const char* field : fields) {
    gates.push_back({field, KxRecordForm::kInternet, 0, 0});
    gates.push_back({field, KxRecordForm::kUndo, 0, 0});
  }
  return gates;
}

template <>
struct Gates<KxLineTypeRecord> {
  static std::vector<Gate> Pinned() {
    return NativeOnly({"DashCount", "Name", "Comments", "Elements", "SegmentLength"});
  }
};
template <>
struct Gates<KxLineTypeElement> {
  static std::vector<Gate> Pinned() {
    return NativeOnly({"DashLength", "Reserved", "Flag", "ShapeNumber", "Reserved2", "ShapeScale", "ShapeRotation",
                       "ShapeOffsetX", "ShapeOffsetY", "ShapeStyle", "Text"});
  }
};
template <>
struct Gates<KxHatchPatternRecord> {
  static std::vector<Gate> Pinned() { return NativeOnly({"Name", "Families"}); }
};

using TableRecords = ::testing::Types<CKxTextStyle, CKxBlock, CKxDimStyle, CKxLayOut, CKxLayer>;
INSTANTIATE_TYPED_TEST_SUITE_P(TableRecords, FieldGates, TableRecords);
using PlainRecords = ::testing::Types<KxLineTypeRecord, KxLineTypeElement, KxHatchPatternRecord>;
INSTANTIATE_TYPED_TEST_SUITE_P(PlainRecords, FieldGates, PlainRecords);

// A file record cut anywhere claims more than the bytes hold (a string's
// count, a list's count, a fixed field): the read refuses with the
// archive's exception, whichever byte it ends at.
template <class Kind>
class TableRecordCut : public ::testing::Test {};
using CutRecords =
    ::testing::Types<CKxTextStyle, CKxBlock, CKxDimStyle, CKxLayOut, CKxLayer, KxLineTypeRecord, KxHatchPatternRecord>;
TYPED_TEST_SUITE(TableRecordCut, CutRecords);

TYPED_TEST(TableRecordCut, EveryCutOfAFileRecordIsRefused) {
  for (const KxRecordForm form : ArchiveForms<TypeParam>()) {
    for (const auto& [major, minor] : {std::pair{5, 1}, std::pair{3, 0}}) {
      auto sample = Sample<TypeParam>();
      const auto bytes = Record(*sample, form, major, minor);
      for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(testing::Message() << FormName(form) << " " << major << "." << minor << " cut at " << cut);
        const std::vector<std::uint8_t> shorter(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        auto read = MakeKind<TypeParam>();
        EXPECT_THROW(LoadBytes(ArchiveAt(major, minor), shorter,
                               [&](CKxArchive& archive) { SerializeForm(*read, form, archive); }),
                     CArchiveException);
      }
    }
  }
}

template <class Kind>
class TableRecordCopy : public ::testing::Test {};
TYPED_TEST_SUITE(TableRecordCopy, TableRecords);

TYPED_TEST(TableRecordCopy, EveryFieldComesBackThroughTheCopy) {
  auto sample = Sample<TypeParam>();
  const KxObjectRef<CKxFigure> clone(sample->Clone());
  ASSERT_NE(nullptr, clone);
  const auto* copy = KxObjectAs<TypeParam>(clone.get());
  ASSERT_NE(nullptr, copy);
  ExpectSampleFields(
      *copy, "copied", +[](const KxStoredField<TypeParam>& field) { return field.copied; });
  // What the copy leaves is as a new record holds it.
  const auto fresh = KxMakeObject<TypeParam>();
  for (const auto& field : TypeParam::StoredFields().Fields()) {
    if (!field.copied && IsCompared(field)) EXPECT_EQ(ValueOf(field, *fresh), ValueOf(field, *copy)) << field.name;
  }
}

// The record joins its table in the drawing, which takes the reference.
void Join(CQUARNDataBase& document, KxObjectRef<CKxTextStyle> style) { document.GetTextStyles().Add(style.release()); }
void Join(CQUARNDataBase& document, KxObjectRef<CKxBlock> block) { document.GetBlocks().Add(block.release()); }
void Join(CQUARNDataBase& document, KxObjectRef<CKxDimStyle> style) { document.GetDimStyles().Add(style.release()); }
void Join(CQUARNDataBase& document, KxObjectRef<CKxLayOut> layout) {
  KxDrawingTables::Of(document).GetLayouts().Add(layout.release());
}
void Join(CQUARNDataBase& document, KxObjectRef<CKxLayer> layer) { document.GetLayers().Add(layer.release()); }

template <class Kind>
class TableRecordUndo : public quarn::test::DrawingTest {};
TYPED_TEST_SUITE(TableRecordUndo, TableRecords);

// Every field comes back through the modified record; cut one byte short at
// each place, the read fails and leaves every field of the record as it was.
TYPED_TEST(TableRecordUndo, EveryFieldComesBackAndACutRecordChangesNothing) {
  auto owned = Sample<TypeParam>();
  auto* sample = owned.get();
  Join(*this->document, std::move(owned));
  this->document->GetUndo()->ReleaseObjects();
  ASSERT_EQ(1, sample->SaveUndo(static_cast<int>(kUndoModified)));
  CUndo& undo = this->OnlyRecordBody();
  const ULONGLONG body = undo.GetPosition();
  const ULONGLONG end = undo.GetLength();

  auto whole = KxMakeObject<TypeParam>();
  ASSERT_TRUE(whole->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  ExpectSampleFields(*whole, "through undo");

  const auto fresh = KxMakeObject<TypeParam>();
  const auto fields = TypeParam::StoredFields().Fields();
  // From the longest cut down: each shorter length keeps the bytes before it.
  for (ULONGLONG cut = end; cut-- > body;) {
    SCOPED_TRACE(cut - body);
    undo.SetLength(cut);
    undo.Seek(static_cast<LONGLONG>(body), CFile::begin);
    auto target = KxMakeObject<TypeParam>();
    EXPECT_FALSE(target->ReadUndo(&undo, static_cast<int>(kUndoModified)));
    for (const auto& field : fields) {
      if (IsCompared(field)) EXPECT_EQ(ValueOf(field, *fresh), ValueOf(field, *target)) << field.name;
    }
  }
}

}  // namespace
