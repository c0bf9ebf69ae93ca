#pragma once

// A record kind's stored fields as one table, and the records read and
// written from it: the native archive record (.qnb, stream images), the
// internet record (.qnw), the undo record and the copy.
//
// A kind lists each field once, in record order:
//
//   static const KxFieldTable<CKxArc>& StoredFields() {
//     static constexpr KxStoredField<CKxArc> kFields[] = {
//         KxField("CenterX", &CKxArc::m_center, &KxPoint3d::x),
//         KxField("CenterZ", &CKxArc::m_center, &KxPoint3d::z).NativeFrom(2, 0),
//         KxField("Radius", &CKxArc::m_radius),
//         KxField("StartAngle", &CKxArc::m_startAngle).StoredAs(KxNormalized),
//     };
//     static constexpr std::size_t kUndoOrder[] = {...};  // only where undo differs
//     static constexpr KxFieldTable<CKxArc> kTable{kFields, kUndoOrder};
//     return kTable;
//   }
//
// and calls StoredFields().SerializeNative(archive, *this) (SerializeInternet,
// WriteUndo, ReadUndo; CopyFields in its copy, ApplyDefaults in its
// constructor) after its common part. Each field says:
//   - where it lives: a number member (double, BYTE, WORD, SHORT, LONG,
//     DWORD), one coordinate of a point member or of one corner of a
//     four-point member, one element of a member of three or four doubles,
//     a string member (KxText; DrawingString where the native record holds
//     it in the drawing's code page), or a hook (KxHook: the kind's own
//     exchange, undo and copy of one irregular value, in its place among
//     the others);
//   - its default (what a new object holds: ApplyDefaults);
//   - from which version each archive form carries it (NativeFrom,
//     InternetFrom; absent forms: NotNative, NotInternet), and whether the
//     undo record carries it (NotInUndo); a form without the field leaves
//     the object's value as it is on a read;
//   - how the native record holds a double: by the native rule (4 bytes
//     below 4.6 with old floats) or raw (RawNative); the internet record
//     holds doubles by the plain rule (4 bytes below 4.6) or raw
//     (RawInternet), undo raw;
//   - StoredAs: the value archive records carry in place of the field's
//     own (a normalised angle); the object keeps its value;
//   - NotCopied: the copy leaves the field as a new object holds it.
// What no field says (a value that depends on two fields, a list) stays a
// hand-written hook beside the table (a KxHook field, or code around it): AdjustStored changes the values about
// to be written, and the kind's own record code runs before or after the
// table's part.
//
// A read takes each value into the object as it comes, so a cut record
// keeps what came before the cut; archive reads throw at the cut, ReadUndo
// answers false. ReadUndoWhole reads into a scratch object and takes over
// only a whole record.
//
// Adding a stored field to a kind is one line in its table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
#include "core/geometry/Point3d.h"
#include "core/undo/Undo.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// From which version a record form carries a field.
struct KxRecordGate {
  constexpr KxRecordGate() = default;
  constexpr KxRecordGate(int gateMajor, int gateMinor, bool isCarried = true)
      : major(gateMajor), minor(gateMinor), carried(isCarried), key(KeyOf(gateMajor, gateMinor, isCarried)) {}

  int major = 0;
  int minor = 0;
  bool carried = true;
  // The archive version key from which the form carries the field; above
  // every version where it never does. One comparison per field and record.
  std::int64_t key = KeyOf(0, 0, true);

  bool CarriedAt(const CKxArchive& archive) const { return archive.GetVersionKey() >= key; }
  // No gate at all: every version carries it.
  constexpr bool IsAlways() const { return carried && major == 0 && minor == 0; }

 private:
  static constexpr std::int64_t KeyOf(int major, int minor, bool carried) {
    return carried ? CKxArchive::VersionKey(major, minor) : std::numeric_limits<std::int64_t>::max();
  }
};

enum class KxRecordForm { kNative, kInternet, kUndo };

// One coordinate of a point member.
template <class Owner>
struct KxPointPart {
  KxPoint3d Owner::*point;
  double KxPoint3d::*coordinate;
};

// One coordinate of one corner of a four-point member.
template <class Owner>
struct KxCornerPart {
  std::array<KxPoint3d, 4> Owner::*corners;
  std::size_t corner;
  double KxPoint3d::*coordinate;
};

// One element of a member of N doubles.
template <class Owner, std::size_t N>
struct KxElementPart {
  std::array<double, N> Owner::*values;
  std::size_t element;
};

// An irregular value kept by the kind's own code, in its place in the
// records: a colour, a name whose change the kind notes, a number stored in
// another width.
template <class Owner>
struct KxHookPart {
  void (*exchange)(CKxArchive& archive, Owner& owner, KxRecordForm form);
  void (*writeUndo)(CUndo& record, const Owner& owner);
  bool (*readUndo)(CUndo& record, Owner& owner);
  void (*copy)(Owner& target, const Owner& source);
};

// Where a field lives: the doubles first (kDoublePlaces of them), then the
// whole numbers, then the strings and the hooks (no number value).
template <class Owner>
using KxFieldPlace = std::variant<double Owner::*, KxPointPart<Owner>, KxCornerPart<Owner>, KxElementPart<Owner, 3>,
                                  KxElementPart<Owner, 4>, BYTE Owner::*, WORD Owner::*, LONG Owner::*, DWORD Owner::*,
                                  SHORT Owner::*, CString Owner::*, KxHookPart<Owner>>;
inline constexpr std::size_t kDoublePlaces = 5;

// Whether a place holds a number (and has a value as a double).
template <class Owner, class Place>
inline constexpr bool kKxNumberPlace =
    !std::is_same_v<Place, CString Owner::*> && !std::is_same_v<Place, KxHookPart<Owner>>;

template <class Owner>
struct KxStoredField {
  // The variant is made whole here: a constant table may not change its
  // alternative afterwards.
  constexpr KxStoredField(const char* fieldName, KxFieldPlace<Owner> fieldPlace) : name(fieldName), place(fieldPlace) {}

  const char* name = "";
  KxFieldPlace<Owner> place;
  double defaultValue = 0.0;
  KxRecordGate native;
  KxRecordGate internet;
  KxRecordGate undo;
  bool rawNative = false;
  bool rawInternet = false;
  bool drawingString = false;
  bool copied = true;
  double (*stored)(double) = nullptr;

  constexpr KxStoredField NativeFrom(int major, int minor) const {
    return With(&KxStoredField::native, {major, minor});
  }
  constexpr KxStoredField InternetFrom(int major, int minor) const {
    return With(&KxStoredField::internet, {major, minor});
  }
  constexpr KxStoredField NotNative() const { return With(&KxStoredField::native, {0, 0, false}); }
  constexpr KxStoredField NotInternet() const { return With(&KxStoredField::internet, {0, 0, false}); }
  constexpr KxStoredField NotInUndo() const { return With(&KxStoredField::undo, {0, 0, false}); }
  constexpr KxStoredField RawNative() const {
    KxStoredField field = *this;
    field.rawNative = true;
    return field;
  }
  constexpr KxStoredField RawInternet() const {
    KxStoredField field = *this;
    field.rawInternet = true;
    return field;
  }
  // A field the kind's copy leaves at the new object's value (undo still
  // restores it).
  constexpr KxStoredField NotCopied() const {
    KxStoredField field = *this;
    field.copied = false;
    return field;
  }
  // A string the native record holds in the drawing's code page.
  constexpr KxStoredField DrawingString() const {
    KxStoredField field = *this;
    field.drawingString = true;
    return field;
  }
  constexpr KxStoredField StoredAs(double (*transform)(double)) const {
    KxStoredField field = *this;
    field.stored = transform;
    return field;
  }
  constexpr KxStoredField Default(double value) const {
    KxStoredField field = *this;
    field.defaultValue = value;
    return field;
  }

  constexpr const KxRecordGate& GateOf(KxRecordForm form) const {
    return form == KxRecordForm::kNative ? native : form == KxRecordForm::kInternet ? internet : undo;
  }
  bool IsDouble() const { return place.index() < kDoublePlaces; }
  bool IsHook() const { return std::holds_alternative<KxHookPart<Owner>>(place); }
  // The string the field lives in; null for any other field.
  CString* TextIn(Owner& owner) const {
    const auto* member = std::get_if<CString Owner::*>(&place);
    return member ? &(owner.**member) : nullptr;
  }
  const CString* TextIn(const Owner& owner) const {
    const auto* member = std::get_if<CString Owner::*>(&place);
    return member ? &(owner.**member) : nullptr;
  }

  // The double the field lives in; null for a whole-number field. A switch
  // on the alternative rather than a visit: every read of a record asks it.
  double* DoubleIn(Owner& owner) const {
    switch (place.index()) {
      case 0:
        return &(owner.*(*std::get_if<0>(&place)));
      case 1:
        return &Ref(owner, *std::get_if<1>(&place));
      case 2:
        return &Ref(owner, *std::get_if<2>(&place));
      default:
        return nullptr;
    }
  }

  // A number field's value; 0 for a string or a hook.
  double Get(const Owner& owner) const {
    return std::visit(
        [&](const auto& where) {
          if constexpr (kKxNumberPlace<Owner, std::decay_t<decltype(where)>>) {
            return static_cast<double>(Ref(owner, where));
          } else {
            return 0.0;
          }
        },
        place);
  }
  void Set(Owner& owner, double value) const {
    if (double* target = DoubleIn(owner)) {
      *target = value;
      return;
    }
    std::visit(
        [&](const auto& where) {
          if constexpr (kKxNumberPlace<Owner, std::decay_t<decltype(where)>>) {
            auto& target = Ref(owner, where);
            target = static_cast<std::remove_reference_t<decltype(target)>>(value);
          }
        },
        place);
  }

  void Copy(Owner& target, const Owner& source) const {
    if (const auto* hook = std::get_if<KxHookPart<Owner>>(&place)) {
      hook->copy(target, source);
    } else if (const auto* text = std::get_if<CString Owner::*>(&place)) {
      target.** text = source.**text;
    } else {
      Set(target, Get(source));
    }
  }

  // Both directions by the archive's mode; value is what a store writes.
  void Exchange(CKxArchive& archive, Owner& owner, double value, KxRecordForm form) const {
    std::visit(
        [&](const auto& where) {
          using Place = std::decay_t<decltype(where)>;
          if constexpr (std::is_same_v<Place, KxHookPart<Owner>>) {
            where.exchange(archive, owner, form);
            return;
          } else if constexpr (std::is_same_v<Place, CString Owner::*>) {
            if (form == KxRecordForm::kNative && drawingString) {
              KxExchangeDrawingString(archive, owner.*where);
            } else {
              KxExchangeString(archive, owner.*where);
            }
            return;
          } else {
            ExchangeNumber(archive, Ref(owner, where), value, form);
          }
        },
        place);
  }

  void WriteUndo(CUndo& record, const Owner& owner) const {
    std::visit(
        [&](const auto& where) {
          using Place = std::decay_t<decltype(where)>;
          if constexpr (std::is_same_v<Place, KxHookPart<Owner>>) {
            where.writeUndo(record, owner);
          } else if constexpr (std::is_same_v<Place, CString Owner::*>) {
            record.WriteString(owner.*where);
          } else {
            WriteUndoNumber(record, Ref(owner, where));
          }
        },
        place);
  }

  bool ReadUndo(CUndo& record, Owner& owner) const {
    return std::visit(
        [&](const auto& where) {
          using Place = std::decay_t<decltype(where)>;
          if constexpr (std::is_same_v<Place, KxHookPart<Owner>>) {
            return where.readUndo(record, owner);
          } else if constexpr (std::is_same_v<Place, CString Owner::*>) {
            CString read;
            if (!record.ReadString(read)) return false;
            owner.*where = read;
            return true;
          } else {
            auto& target = Ref(owner, where);
            std::remove_reference_t<decltype(target)> read{};
            if (!record.ReadValue(read)) return false;
            target = read;
            return true;
          }
        },
        place);
  }

 private:
  template <class Value>
  void ExchangeNumber(CKxArchive& archive, Value& target, double value, KxRecordForm form) const {
    if constexpr (std::is_same_v<Value, double>) {
      ExchangeDouble(archive, target, value, form);
    } else if (archive.IsStoring()) {
      archive << static_cast<Value>(value);
    } else {
      archive >> target;
    }
  }

  template <class Value>
  static void WriteUndoNumber(CUndo& record, const Value value) {
    if constexpr (std::is_same_v<Value, double>) {
      record.WriteDouble(value);
    } else if constexpr (std::is_same_v<Value, BYTE>) {
      record.WriteBytes(&value, sizeof value);
    } else if constexpr (std::is_same_v<Value, WORD> || std::is_same_v<Value, SHORT>) {
      record.WriteWord(static_cast<WORD>(value));
    } else {
      record.WriteDword(static_cast<DWORD>(value));
    }
  }

  constexpr KxStoredField With(KxRecordGate KxStoredField::*form, KxRecordGate gate) const {
    KxStoredField field = *this;
    field.*form = gate;
    return field;
  }

  // The field in owner (const or not).
  template <class Object>
  static auto& Ref(Object& owner, const KxPointPart<Owner>& part) {
    return (owner.*part.point).*part.coordinate;
  }
  template <class Object>
  static auto& Ref(Object& owner, const KxCornerPart<Owner>& part) {
    return (owner.*part.corners)[part.corner].*part.coordinate;
  }
  template <class Object, std::size_t N>
  static auto& Ref(Object& owner, const KxElementPart<Owner, N>& part) {
    return (owner.*part.values)[part.element];
  }
  template <class Object, class Value>
  static auto& Ref(Object& owner, Value Owner::*member) {
    return owner.*member;
  }

  void ExchangeDouble(CKxArchive& archive, double& target, double value, KxRecordForm form) const {
    if ((form == KxRecordForm::kNative && rawNative) || (form == KxRecordForm::kInternet && rawInternet)) {
      if (archive.IsStoring()) {
        archive << value;
      } else {
        archive >> target;
      }
      return;
    }
    double& exchanged = archive.IsStoring() ? value : target;
    if (form == KxRecordForm::kNative) {
      KxExchangeDouble2(archive, exchanged);
    } else {
      KxExchangeDouble(archive, exchanged);
    }
  }
};

// The field of a number member, of one coordinate of a point member, or of
// one coordinate of one corner.
template <class Owner, class Value>
constexpr KxStoredField<Owner> KxField(const char* name, Value Owner::*member) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(member));
}
template <class Owner>
constexpr KxStoredField<Owner> KxField(const char* name, KxPoint3d Owner::*point, double KxPoint3d::*coordinate) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(KxPointPart<Owner>{point, coordinate}));
}

template <class Owner>
constexpr KxStoredField<Owner> KxField(const char* name, std::array<KxPoint3d, 4> Owner::*corners, std::size_t corner,
                                       double KxPoint3d::*coordinate) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(KxCornerPart<Owner>{corners, corner, coordinate}));
}

template <class Owner, std::size_t N>
constexpr KxStoredField<Owner> KxField(const char* name, std::array<double, N> Owner::*values, std::size_t element) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(KxElementPart<Owner, N>{values, element}));
}

// A string member; its default is the member's own initialiser.
template <class Owner>
constexpr KxStoredField<Owner> KxText(const char* name, CString Owner::*member) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(member));
}

// An irregular value kept by the kind's own functions.
template <class Owner>
constexpr KxStoredField<Owner> KxHook(const char* name, KxHookPart<Owner> hook) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(hook));
}

template <class Owner>
class KxFieldTable {
 public:
  static constexpr std::size_t kMaxFields = 32;
  // The values a store is about to write, by field index.
  using StoredValues = std::array<double, kMaxFields>;
  using AdjustStored = void (*)(StoredValues& values, KxRecordForm form);

  // undoOrder lists the field indices in the undo record's order where it
  // differs from the archive records'; empty means the same order.
  constexpr KxFieldTable(std::span<const KxStoredField<Owner>> fields, std::span<const std::size_t> undoOrder = {},
                         AdjustStored adjust = nullptr)
      : m_fields(fields), m_undoOrder(undoOrder), m_adjust(adjust) {
    // A constant table with more fields than a store's values hold does not compile.
    if (fields.size() > kMaxFields) throw std::length_error("a field table holds at most kMaxFields fields");
  }

  std::span<const KxStoredField<Owner>> Fields() const { return m_fields; }
  // The field of that name; a name the table lacks is a fault of the caller.
  const KxStoredField<Owner>& Field(std::string_view name) const {
    for (const auto& field : m_fields) {
      if (name == field.name) return field;
    }
    throw std::out_of_range("no such stored field");
  }

  void SerializeNative(CKxArchive& archive, Owner& owner) const { Serialize(archive, owner, KxRecordForm::kNative); }
  void SerializeInternet(CKxArchive& archive, Owner& owner) const {
    Serialize(archive, owner, KxRecordForm::kInternet);
  }

  void WriteUndo(CUndo& record, const Owner& owner) const {
    ForUndo([&](const KxStoredField<Owner>& field) {
      field.WriteUndo(record, owner);
      return true;
    });
  }
  // False at the first value that does not come back whole.
  bool ReadUndo(CUndo& record, Owner& owner) const {
    return ForUndo([&](const KxStoredField<Owner>& field) { return field.ReadUndo(record, owner); });
  }

  // Read into scratch, which takes owner's fields first; owner takes them
  // over only from a whole record, so a cut one leaves it as it was.
  bool ReadUndoWhole(CUndo& record, Owner& owner, Owner& scratch) const {
    const auto copyUndoFields = [&](Owner& target, const Owner& source) {
      ForUndo([&](const KxStoredField<Owner>& field) {
        field.Copy(target, source);
        return true;
      });
    };
    copyUndoFields(scratch, owner);
    if (!ReadUndo(record, scratch)) return false;
    copyUndoFields(owner, scratch);
    return true;
  }

  void CopyFields(Owner& target, const Owner& source) const {
    for (const auto& field : m_fields) {
      if (field.copied) field.Copy(target, source);
    }
  }
  void ApplyDefaults(Owner& owner) const {
    for (const auto& field : m_fields) field.Set(owner, field.defaultValue);
  }

 private:
  void Serialize(CKxArchive& archive, Owner& owner, KxRecordForm form) const {
    if (!archive.IsStoring()) {
      if (form == KxRecordForm::kNative) {
        Read<KxRecordForm::kNative>(archive, owner);
      } else {
        Read<KxRecordForm::kInternet>(archive, owner);
      }
      return;
    }
    StoredValues values{};
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
      const double value = m_fields[i].Get(owner);
      values[i] = m_fields[i].stored ? m_fields[i].stored(value) : value;
    }
    if (m_adjust) m_adjust(values, form);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
      const auto& field = m_fields[i];
      if (field.GateOf(form).CarriedAt(archive)) field.Exchange(archive, owner, values[i], form);
    }
  }

  // The carried doubles that follow one another by the form's rule are read
  // as one run: one bounds check for the run instead of one per value, with
  // the same bytes as one read each (and a cut record still keeps what came
  // before the cut).
  template <KxRecordForm form>
  void Read(CKxArchive& archive, Owner& owner) const {
    std::array<double*, kMaxFields> run;
    std::size_t runLength = 0;
    const auto readRun = [&] {
      if (runLength == 0) return;
      const std::span<double* const> values(run.data(), runLength);
      if constexpr (form == KxRecordForm::kNative) {
        ReadDoublesVersioned2(archive, values);
      } else {
        ReadDoublesVersioned(archive, values);
      }
      runLength = 0;
    };
    for (const auto& field : m_fields) {
      if (!field.GateOf(form).CarriedAt(archive)) continue;
      if (form != KxRecordForm::kNative || !field.rawNative) {
        if (double* target = field.DoubleIn(owner)) {
          run[runLength++] = target;
          continue;
        }
      }
      readRun();
      field.Exchange(archive, owner, 0.0, form);
    }
    readRun();
  }

  template <class Step>
  bool ForUndo(Step step) const {
    const auto visit = [&](const KxStoredField<Owner>& field) { return !field.undo.carried || step(field); };
    if (m_undoOrder.empty()) {
      for (const auto& field : m_fields) {
        if (!visit(field)) return false;
      }
      return true;
    }
    for (const std::size_t index : m_undoOrder) {
      if (!visit(m_fields[index])) return false;
    }
    return true;
  }

  std::span<const KxStoredField<Owner>> m_fields;
  std::span<const std::size_t> m_undoOrder;
  AdjustStored m_adjust;
};
