#pragma once

// The field-gate tests every kind's and table record's field table drives
// (FieldTable.h): a test file includes this, specialises Gates<Kind> with
// the gates pinned apart from the table (and, where the kind derives a
// field itself on a store, Derived()), and instantiates the suite. A kind
// is a drawing object or a plain record (a line type), which has the native
// record alone.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/object/ObjectRef.h"
#include "core/record/FieldTable.h"
#include "platform/mfc/String.h"
#include "tests/core/archive/ArchiveTestSupport.h"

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

// A new object of the kind: a drawing object from the object model, a plain
// record as a value.
template <class Kind>
auto MakeKind() {
  if constexpr (std::is_base_of_v<CObject, Kind>) {
    return KxMakeObject<Kind>();
  } else {
    return std::make_unique<Kind>();
  }
}

template <class Kind>
inline constexpr bool kHasInternetRecord = requires(Kind& kind, CKxArchive& archive) {
  kind.SerializeInternet(archive);
};

// The archive forms the kind has.
template <class Kind>
std::vector<KxRecordForm> ArchiveForms() {
  if constexpr (kHasInternetRecord<Kind>) {
    return {KxRecordForm::kNative, KxRecordForm::kInternet};
  } else {
    return {KxRecordForm::kNative};
  }
}

// The kind's record of the form, in the archive's direction.
template <class Kind>
void SerializeForm(Kind& entity, KxRecordForm form, CKxArchive& archive) {
  if constexpr (kHasInternetRecord<Kind>) {
    if (form == KxRecordForm::kInternet) {
      entity.SerializeInternet(archive);
      return;
    }
  }
  entity.SerializeNative(archive);
}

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

// A string per field, unlike every default; shift gives another one.
inline CString SampleText(std::size_t index, std::size_t shift = 0) {
  const char16_t text[] = {u'S', static_cast<char16_t>(u'a' + index + shift), u'\0'};
  return CString(text);
}

// A field the kind sets itself on a store (a flag it recomputes): no sample
// value survives a record, so it is not compared.
template <class Kind>
bool IsDerived(const KxStoredField<Kind>& field) {
  if constexpr (requires { Gates<Kind>::Derived(); }) {
    for (const std::string& name : Gates<Kind>::Derived()) {
      if (name == field.name) return true;
    }
  }
  return false;
}

// A hook keeps an irregular value by the kind's own code: the kind's own
// tests try it.
template <class Kind>
bool IsCompared(const KxStoredField<Kind>& field) {
  return !field.IsHook() && !IsDerived(field);
}

template <class Kind>
void SetSample(Kind& entity, std::size_t index, std::size_t shift = 0) {
  const auto& field = Kind::StoredFields().Fields()[index];
  if (CString* text = field.TextIn(entity)) {
    *text = SampleText(index, shift);
  } else {
    field.Set(entity, SampleValue<Kind>(index) + static_cast<double>(shift));
  }
}

template <class Kind>
auto Sample() {
  auto entity = MakeKind<Kind>();
  const auto fields = Kind::StoredFields().Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) SetSample(*entity, i);
  return entity;
}

// The field's value as text, so that strings and numbers compare alike.
template <class Kind>
std::string ValueOf(const KxStoredField<Kind>& field, const Kind& entity) {
  if (const CString* text = field.TextIn(entity)) return text->ToUtf8();
  return std::to_string(field.Get(entity));
}

template <class Kind>
std::string SampleOf(std::size_t index) {
  const auto& field = Kind::StoredFields().Fields()[index];
  if (field.TextIn(*MakeKind<Kind>())) return SampleText(index).ToUtf8();
  return std::to_string(SampleValue<Kind>(index));
}

template <class Kind>
void ExpectSampleFields(const Kind& entity, const char* how, bool (*carried)(const KxStoredField<Kind>&) = nullptr) {
  const auto fields = Kind::StoredFields().Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if ((carried && !carried(fields[i])) || !IsCompared(fields[i])) continue;
    EXPECT_EQ(SampleOf<Kind>(i), ValueOf(fields[i], entity)) << fields[i].name << " " << how;
  }
}

template <class Kind>
std::vector<std::uint8_t> Record(Kind& entity, KxRecordForm form, int major, int minor) {
  return StoreBytes(ArchiveAt(major, minor), [&](CKxArchive& archive) { SerializeForm(entity, form, archive); });
}

// A fresh entity read from bytes; every byte is used.
template <class Kind>
auto Read(const std::vector<std::uint8_t>& bytes, KxRecordForm form, int major, int minor) {
  auto entity = MakeKind<Kind>();
  const ULONGLONG left =
      LoadBytes(ArchiveAt(major, minor), bytes, [&](CKxArchive& archive) { SerializeForm(*entity, form, archive); });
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
    // The undo record has no versions; a hook's and a derived field's
    // values are the kind's own tests', and a form the kind lacks has no
    // record to try.
    if (gate.form == KxRecordForm::kUndo || !IsCompared(field)) continue;
    if (gate.form == KxRecordForm::kInternet && !kHasInternetRecord<TypeParam>) continue;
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
      SetSample(*changed, index, 1);
      EXPECT_EQ(at.carried, bytes != Record(*changed, gate.form, at.major, at.minor));

      const auto read = Read<TypeParam>(bytes, gate.form, at.major, at.minor);
      auto fresh = MakeKind<TypeParam>();
      EXPECT_EQ(at.carried ? SampleOf<TypeParam>(index) : ValueOf(field, *fresh), ValueOf(field, *read));
    }
  }
}

TYPED_TEST_P(FieldGates, EveryFieldComesBackThroughEachArchiveFormAtTheNewestVersion) {
  for (const KxRecordForm form : ArchiveForms<TypeParam>()) {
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
      for (const KxRecordForm form : ArchiveForms<TypeParam>()) {
        SCOPED_TRACE(std::string(FormName(form)) + " at " + std::to_string(at.major) + "." + std::to_string(at.minor) +
                     (at.oldFloats ? " with old floats, " : ", ") + std::to_string(bufferBytes) + "-byte buffer");
        quarn::test::ArchiveSetup setup = ArchiveAt(at.major, at.minor, at.oldFloats);
        setup.loadBufferBytes = bufferBytes;
        auto sample = Sample<TypeParam>();
        const auto bytes = StoreBytes(setup, [&](CKxArchive& archive) { SerializeForm(*sample, form, archive); });
        auto read = MakeKind<TypeParam>();
        const ULONGLONG left =
            LoadBytes(setup, bytes, [&](CKxArchive& archive) { SerializeForm(*read, form, archive); });
        EXPECT_EQ(0u, left);
        const std::int64_t version = CKxArchive::VersionKey(at.major, at.minor);
        const auto fields = TypeParam::StoredFields().Fields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (!fields[i].GateOf(form).CarriedAt(version) || !IsCompared(fields[i])) continue;
          EXPECT_EQ(SampleOf<TypeParam>(i), ValueOf(fields[i], *read)) << fields[i].name;
        }
      }
    }
  }
}

REGISTER_TYPED_TEST_SUITE_P(FieldGates, TheTableGatesAreThePinnedOnes, AGatedFieldIsCarriedFromItsGateAndNotJustBelow,
                            EveryFieldComesBackThroughEachArchiveFormAtTheNewestVersion,
                            EveryCarriedFieldComesBackByEachFloatRuleAndBufferSize);

}  // namespace
