// Every kind's and table record's field table against its records: each
// gated field is carried from its gate's own version on and not at the
// version just below it, in each archive form, written and read; every field
// comes back through each form and, for the kinds, the undo record and the
// copy. The gates themselves are pinned here
// apart from the tables, so that a gate moved by one version shows.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "document/lights/Light.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;

struct Gate {
  std::string field;
  KxRecordForm form;
  int major;  // a major version of 0: the form never carries the field
  int minor;
};

template <class Kind>
struct Gates;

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
struct Gates<CKxLight> {
  static std::vector<Gate> Pinned() { return {}; }
};

const char* FormName(KxRecordForm form) {
  return form == KxRecordForm::kNative ? "native" : form == KxRecordForm::kInternet ? "internet" : "undo";
}

// A value per field that every form holds exactly (a 4-byte float too), that
// no kind's read reshapes (angles within a turn and apart, an ellipse's
// major length above its minor) and that differs from every default.
// Whole numbers for the integer fields.
template <class Kind>
double SampleValue(std::size_t index) {
  const double value = 3.5 - 0.25 * static_cast<double>(index);
  return Kind::StoredFields().Fields()[index].IsDouble() ? value : static_cast<double>(index + 2);
}

template <class Kind>
KxObjectRef<Kind> Sample() {
  auto entity = KxMakeObject<Kind>();
  const auto fields = Kind::StoredFields().Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].Set(*entity, SampleValue<Kind>(i));
  return entity;
}

template <class Kind>
void ExpectSampleFields(const Kind& entity, const char* how, bool (*carried)(const KxStoredField<Kind>&) = nullptr) {
  const auto fields = Kind::StoredFields().Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (carried && !carried(fields[i])) continue;
    EXPECT_EQ(SampleValue<Kind>(i), fields[i].Get(entity)) << fields[i].name << " " << how;
  }
}

template <class Kind>
std::vector<std::uint8_t> Record(Kind& entity, KxRecordForm form, int major, int minor) {
  return StoreBytes(ArchiveAt(major, minor), [&](CKxArchive& archive) {
    if (form == KxRecordForm::kNative) {
      entity.SerializeNative(archive);
    } else {
      entity.SerializeInternet(archive);
    }
  });
}

// A fresh entity read from bytes; every byte is used.
template <class Kind>
KxObjectRef<Kind> Read(const std::vector<std::uint8_t>& bytes, KxRecordForm form, int major, int minor) {
  auto entity = KxMakeObject<Kind>();
  const ULONGLONG left = LoadBytes(ArchiveAt(major, minor), bytes, [&](CKxArchive& archive) {
    if (form == KxRecordForm::kNative) {
      entity->SerializeNative(archive);
    } else {
      entity->SerializeInternet(archive);
    }
  });
  EXPECT_EQ(0u, left) << FormName(form) << " " << major << "." << minor;
  return entity;
}

// The archive forms, for the entity kinds and the table records alike.
template <class Kind>
class FieldGates : public ::testing::Test {};
TYPED_TEST_SUITE_P(FieldGates);

TYPED_TEST_P(FieldGates, TheTableGatesAreThePinnedOnes) {
  std::vector<std::string> tabled;
  for (const auto& field : TypeParam::StoredFields().Fields()) {
    for (const KxRecordForm form : {KxRecordForm::kNative, KxRecordForm::kInternet, KxRecordForm::kUndo}) {
      const KxRecordGate& gate = field.GateOf(form);
      if (gate.IsAlways()) continue;
      tabled.push_back(std::string(field.name) + " " + FormName(form) + " " +
                       (gate.carried ? std::to_string(gate.major) + "." + std::to_string(gate.minor) : "never"));
    }
  }
  std::vector<std::string> pinned;
  for (const Gate& gate : Gates<TypeParam>::Pinned()) {
    pinned.push_back(gate.field + " " + FormName(gate.form) + " " +
                     (gate.major == 0 ? "never" : std::to_string(gate.major) + "." + std::to_string(gate.minor)));
  }
  EXPECT_EQ(pinned, tabled);
}

// At the gate the record holds the field (its bytes follow the value, a read
// brings it back); just below (and wherever the form never carries it), the
// bytes do not depend on it and a read leaves the default.
TYPED_TEST_P(FieldGates, AGatedFieldIsCarriedFromItsGateAndNotJustBelow) {
  const auto fields = TypeParam::StoredFields().Fields();
  for (const Gate& gate : Gates<TypeParam>::Pinned()) {
    std::size_t index = 0;
    while (index < fields.size() && gate.field != fields[index].name) ++index;
    ASSERT_LT(index, fields.size()) << gate.field;
    const auto& field = fields[index];
    struct At {
      int major;
      int minor;
      bool carried;
    };
    const At below = gate.minor > 0 ? At{gate.major, gate.minor - 1, false} : At{gate.major - 1, 99, false};
    // A field a form never carries is tried at the newest version.
    const std::vector<At> versions =
        gate.major == 0 ? std::vector<At>{{5, 1, false}} : std::vector<At>{{gate.major, gate.minor, true}, below};
    for (const At at : versions) {
      SCOPED_TRACE(gate.field + " " + FormName(gate.form) + " at " + std::to_string(at.major) + "." +
                   std::to_string(at.minor));
      auto sample = Sample<TypeParam>();
      const auto bytes = Record(*sample, gate.form, at.major, at.minor);
      auto changed = Sample<TypeParam>();
      field.Set(*changed, SampleValue<TypeParam>(index) + 1.0);
      EXPECT_EQ(at.carried, bytes != Record(*changed, gate.form, at.major, at.minor));

      const auto read = Read<TypeParam>(bytes, gate.form, at.major, at.minor);
      EXPECT_EQ(at.carried ? SampleValue<TypeParam>(index) : field.defaultValue, field.Get(*read));
    }
  }
}

TYPED_TEST_P(FieldGates, EveryFieldComesBackThroughEachArchiveFormAtTheNewestVersion) {
  for (const KxRecordForm form : {KxRecordForm::kNative, KxRecordForm::kInternet}) {
    auto sample = Sample<TypeParam>();
    const auto read = Read<TypeParam>(Record(*sample, form, 5, 1), form, 5, 1);
    // What a form never carries is the gate test's.
    const auto carried = form == KxRecordForm::kNative
                             ? +[](const KxStoredField<TypeParam>& field) { return field.native.carried; }
                             : +[](const KxStoredField<TypeParam>& field) { return field.internet.carried; };
    ExpectSampleFields(*read, FormName(form), carried);
  }
}

// Each float rule of each form: 8-byte doubles, the native rule's 4-byte
// floats below 4.6 with old floats, the plain rule's below 4.6 without;
// and each read both from a buffer that holds the whole record and from
// one so small that every value crosses its end.
TYPED_TEST_P(FieldGates, EveryCarriedFieldComesBackByEachFloatRuleAndBufferSize) {
  struct At {
    int major;
    int minor;
    bool oldFloats;
  };
  for (const At at : {At{5, 1, true}, At{4, 6, true}, At{4, 5, true}, At{4, 5, false}, At{3, 1, true}}) {
    for (const int bufferBytes : {4096, 3}) {
      for (const KxRecordForm form : {KxRecordForm::kNative, KxRecordForm::kInternet}) {
        SCOPED_TRACE(std::string(FormName(form)) + " at " + std::to_string(at.major) + "." + std::to_string(at.minor) +
                     (at.oldFloats ? " with old floats, " : ", ") + std::to_string(bufferBytes) + "-byte buffer");
        quarn::test::ArchiveSetup setup = ArchiveAt(at.major, at.minor, at.oldFloats);
        setup.loadBufferBytes = bufferBytes;
        auto sample = Sample<TypeParam>();
        const auto bytes = StoreBytes(setup, [&](CKxArchive& archive) {
          form == KxRecordForm::kNative ? sample->SerializeNative(archive) : sample->SerializeInternet(archive);
        });
        auto read = KxMakeObject<TypeParam>();
        const ULONGLONG left = LoadBytes(setup, bytes, [&](CKxArchive& archive) {
          form == KxRecordForm::kNative ? read->SerializeNative(archive) : read->SerializeInternet(archive);
        });
        EXPECT_EQ(0u, left);
        const std::int64_t version = CKxArchive::VersionKey(at.major, at.minor);
        const auto fields = TypeParam::StoredFields().Fields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (!fields[i].GateOf(form).CarriedAt(version)) continue;
          EXPECT_EQ(SampleValue<TypeParam>(i), fields[i].Get(*read)) << fields[i].name;
        }
      }
    }
  }
}

REGISTER_TYPED_TEST_SUITE_P(FieldGates, TheTableGatesAreThePinnedOnes, AGatedFieldIsCarriedFromItsGateAndNotJustBelow,
                            EveryFieldComesBackThroughEachArchiveFormAtTheNewestVersion,
                            EveryCarriedFieldComesBackByEachFloatRuleAndBufferSize);

using Kinds = ::testing::Types<CKxArc, CKxCircle, CKxEllipse, CKxLine, CKxPoint, CKxRect, CKx3DFace, CKxPolyLine>;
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
