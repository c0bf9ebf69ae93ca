#pragma once

// A record kind's stored fields as one table, and the records read and
// written from it: the native archive record (.qnb, stream images), the
// internet record (.qnw), the undo record and the copy.
//
// A kind lists each field once, in record order:
//
//   static const KxFieldTable<CKxArc>& StoredFields() {
//     static constexpr KxStoredField<CKxArc> kFields[] = {
//         // the arc's fields are members of its bases: the kind is named
//         KxField<CKxArc>("CenterX", &CKxArc::m_center, &KxPoint3d::x),
//         KxField<CKxArc>("CenterZ", &CKxArc::m_center, &KxPoint3d::z).NativeFrom(2, 0),
//         KxField<CKxArc>("Radius", &CKxArc::m_radius),
//         KxField<CKxArc>("StartAngle", &CKxArc::m_startAngle).StoredAs(KxNormalized),
//     };
//     static constexpr std::size_t kUndoOrder[] = {...};  // only where undo differs
//     static constexpr auto kTable = KxFieldTable<CKxArc>::Of<kFields, kUndoOrder>();
//     return kTable;
//   }
//
// and calls StoredFields().SerializeNative(archive, *this) (SerializeInternet,
// WriteUndo, ReadUndo; CopyFields in its copy, ApplyDefaults in its
// constructor) after its common part. The fields are a template argument of
// Of: each record form is compiled from them once (KxFieldCodec), every
// field's place, gate and rule known at compile time, so that a record costs
// what the same record written by hand would: a gate is one comparison, a
// record the buffer holds whole is read with one bounds check. Each field
// says:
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
// hand-written hook beside the table (a KxHook field, or code around it):
// the adjustment given to Of changes the values about to be written, and
// the kind's own record code runs before or after the table's part.
//
// A read takes each value into the object as it comes, so a cut record
// keeps what came before the cut; archive reads throw at the cut, ReadUndo
// answers false. ReadUndoWhole reads into a scratch object and takes over
// only a whole record.
//
// Adding a stored field to a kind is one line in its table.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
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

  bool CarriedAt(const CKxArchive& archive) const { return CarriedAt(archive.GetVersionKey()); }
  constexpr bool CarriedAt(std::int64_t versionKey) const { return versionKey >= key; }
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
  // Kept beside the pointer: GCC with the null-pointer sanitizer cannot
  // compare a function's address with null in a constant expression.
  bool hasStored = false;

  constexpr KxStoredField NativeFrom(int major, int minor) const {
    return With(&KxStoredField::native, {major, minor});
  }
  constexpr KxStoredField InternetFrom(int major, int minor) const {
    return With(&KxStoredField::internet, {major, minor});
  }
  constexpr KxStoredField NotNative() const { return With(&KxStoredField::native, {0, 0, false}); }
  constexpr KxStoredField NotInternet() const { return With(&KxStoredField::internet, {0, 0, false}); }
  constexpr KxStoredField NotInUndo() const { return With(&KxStoredField::undo, {0, 0, false}); }
  constexpr KxStoredField RawNative() const { return With(&KxStoredField::rawNative, true); }
  constexpr KxStoredField RawInternet() const { return With(&KxStoredField::rawInternet, true); }
  // A field the kind's copy leaves at the new object's value (undo still
  // restores it).
  constexpr KxStoredField NotCopied() const { return With(&KxStoredField::copied, false); }
  // A string the native record holds in the drawing's code page.
  constexpr KxStoredField DrawingString() const { return With(&KxStoredField::drawingString, true); }
  constexpr KxStoredField StoredAs(double (*transform)(double)) const {
    // StoredAs always names a transform.
    return With(&KxStoredField::stored, transform).With(&KxStoredField::hasStored, true);
  }
  constexpr KxStoredField Default(double value) const { return With(&KxStoredField::defaultValue, value); }

  constexpr const KxRecordGate& GateOf(KxRecordForm form) const {
    return form == KxRecordForm::kNative ? native : form == KxRecordForm::kInternet ? internet : undo;
  }
  constexpr bool IsDouble() const { return place.index() < kDoublePlaces; }
  constexpr bool IsHook() const { return std::holds_alternative<KxHookPart<Owner>>(place); }
  constexpr bool IsText() const { return std::holds_alternative<CString Owner::*>(place); }
  // The string the field lives in; null for any other field.
  CString* TextIn(Owner& owner) const {
    const auto* member = std::get_if<CString Owner::*>(&place);
    return member ? &(owner.**member) : nullptr;
  }
  const CString* TextIn(const Owner& owner) const {
    const auto* member = std::get_if<CString Owner::*>(&place);
    return member ? &(owner.**member) : nullptr;
  }
  // Raw in the form: 8 bytes at every version, whatever its rule says.
  constexpr bool IsRawIn(KxRecordForm form) const {
    return (form == KxRecordForm::kNative && rawNative) || (form == KxRecordForm::kInternet && rawInternet);
  }

  // The field's value of an object as a double, whatever its type: for what
  // looks at fields one by one (tests, tools). The records do not come this
  // way; they are compiled from the table (KxFieldCodec).
  // A string or a hook has no value as a number: 0, and Set leaves it.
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
    std::visit(
        [&](const auto& where) {
          if constexpr (kKxNumberPlace<Owner, std::decay_t<decltype(where)>>) {
            auto& target = Ref(owner, where);
            target = static_cast<std::remove_reference_t<decltype(target)>>(value);
          }
        },
        place);
  }
  // The field of source into target, whatever it holds.
  void Copy(Owner& target, const Owner& source) const {
    if (const auto* hook = std::get_if<KxHookPart<Owner>>(&place)) {
      hook->copy(target, source);
    } else if (const auto* text = std::get_if<CString Owner::*>(&place)) {
      target.** text = source.**text;
    } else {
      Set(target, Get(source));
    }
  }

 private:
  // This field with one property changed.
  template <class Value>
  constexpr KxStoredField With(Value KxStoredField::*property, std::type_identity_t<Value> value) const {
    KxStoredField field = *this;
    field.*property = value;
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
};

// The field of a number member, of one coordinate of a point member, or of
// one coordinate of one corner.
template <class Owner, class Value>
constexpr KxStoredField<Owner> KxField(const char* name, Value Owner::*member) {
  return KxStoredField<Owner>(name, KxFieldPlace<Owner>(member));
}
// A number member the kind takes from a base of its own, named with the
// kind: KxField<CKxArc>("Radius", &CKxArc::m_radius).
template <class Owner, class Base, class Value>
requires(std::is_base_of_v<Base, Owner> &&
         !std::is_same_v<Base, Owner>) constexpr KxStoredField<Owner> KxField(const char* name, Value Base::*member) {
  return KxField(name, static_cast<Value Owner::*>(member));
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

// The fields of parts that several kinds share (the round kinds' centre),
// then the kind's own, as one table in that order.
template <class Owner, std::size_t N, std::size_t M>
constexpr std::array<KxStoredField<Owner>, N + M> KxJoinedFields(const std::array<KxStoredField<Owner>, N>& first,
                                                                 const std::array<KxStoredField<Owner>, M>& second) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<KxStoredField<Owner>, N + M>{(I < N ? first[I] : second[I - N])...};
  }
  (std::make_index_sequence<N + M>{});
}

// The undo order of a table whose undo record keeps the archive records'.
inline constexpr std::span<const std::size_t> kKxRecordOrder{};

// The values a store is about to write, by field index, and the hook that
// may change them (a value that depends on two fields).
using KxStoredValues = std::array<double, 32>;
using KxAdjustStored = void (*)(KxStoredValues& values, KxRecordForm form);

template <class Owner>
class KxFieldTable;

// The records of one table, compiled from it: kFields and kUndoOrder are
// constant arrays, so each field's place, type, gate and rule are known
// here and every record form unrolls into the code a hand-written record
// would be. KxFieldTable::Of hands these to the kind.
template <class Owner, const auto& kFields, const auto& kUndoOrder>
class KxFieldCodec {
 public:
  static constexpr std::size_t kCount = std::size(kFields);

  // Both directions by the archive's mode.
  template <KxRecordForm form>
  static void Serialize(CKxArchive& archive, Owner& owner, KxAdjustStored adjust) {
    if (!archive.IsStoring()) {
      Read<form>(archive, owner);
    } else if (adjust) {
      KxStoredValues values{};
      ForEach([&]<std::size_t I>() {
        if constexpr (kIsNumber<I>) values[I] = StoredValue<I>(owner);
      });
      adjust(values, form);
      Write<form>(archive, owner, [&]<std::size_t I>() { return values[I]; });
    } else {
      Write<form>(archive, owner, [&]<std::size_t I>() { return Unadjusted<I>(owner); });
    }
  }

  static void WriteUndo(CUndo& record, const Owner& owner) {
    ForEachInUndo([&]<std::size_t I>() {
      if constexpr (kIsHook<I>) {
        std::get<KxHookPart<Owner>>(kFields[I].place).writeUndo(record, owner);
      } else if constexpr (kIsText<I>) {
        record.WriteString(Ref<I>(owner));
      } else {
        const auto value = Ref<I>(owner);
        using Value = std::remove_cv_t<decltype(value)>;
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
      return true;
    });
  }

  // False at the first value that does not come back whole.
  static bool ReadUndo(CUndo& record, Owner& owner) {
    return ForEachInUndo([&]<std::size_t I>() {
      if constexpr (kIsHook<I>) {
        return std::get<KxHookPart<Owner>>(kFields[I].place).readUndo(record, owner);
      } else if constexpr (kIsText<I>) {
        CString read;
        if (!record.ReadString(read)) return false;
        Ref<I>(owner) = read;
        return true;
      } else {
        ValueOf<I> read{};
        if (!record.ReadValue(read)) return false;
        Ref<I>(owner) = read;
        return true;
      }
    });
  }

  // What the kind's copy takes; all: every field, NotCopied ones too.
  template <bool all>
  static void CopyFields(Owner& target, const Owner& source) {
    ForEach([&]<std::size_t I>() {
      if constexpr (!all && !kFields[I].copied) {
        return;
      } else if constexpr (kIsHook<I>) {
        std::get<KxHookPart<Owner>>(kFields[I].place).copy(target, source);
      } else {
        Ref<I>(target) = Ref<I>(source);
      }
    });
  }

  // A string keeps its member's own initialiser, a hook its own value.
  static void ApplyDefaults(Owner& owner) {
    ForEach([&]<std::size_t I>() {
      if constexpr (kIsNumber<I>) Ref<I>(owner) = static_cast<ValueOf<I>>(kFields[I].defaultValue);
    });
  }

 private:
  static_assert(kCount <= std::tuple_size_v<KxStoredValues>, "a field table holds at most 32 fields");
  static constexpr bool ListsEveryFieldOnce() {
    if constexpr (std::size(kUndoOrder) == 0) {
      return true;
    } else {
      std::array<bool, kCount> listed{};
      for (const std::size_t index : kUndoOrder) {
        if (index >= kCount || listed[index]) return false;
        listed[index] = true;
      }
      return std::size(kUndoOrder) == kCount;
    }
  }
  static_assert(ListsEveryFieldOnce(), "an undo order lists every field of the table once");

  template <std::size_t I>
  static constexpr bool kIsHook = kFields[I].IsHook();
  template <std::size_t I>
  static constexpr bool kIsText = kFields[I].IsText();
  template <std::size_t I>
  static constexpr bool kIsNumber = !kIsHook<I> && !kIsText<I>;

  // The field in owner (const or not), its place fixed at compile time; a
  // number or a string, never a hook.
  template <std::size_t I, class Object>
  static auto& Ref(Object& owner) {
    constexpr auto place = kFields[I].place;
    static_assert(!kIsHook<I>, "a hook keeps its value itself");
    if constexpr (place.index() == 1) {
      constexpr auto part = std::get<1>(place);
      return (owner.*part.point).*part.coordinate;
    } else if constexpr (place.index() == 2) {
      constexpr auto part = std::get<2>(place);
      return (owner.*part.corners)[part.corner].*part.coordinate;
    } else if constexpr (place.index() == 3 || place.index() == 4) {
      constexpr auto part = std::get<place.index()>(place);
      return (owner.*part.values)[part.element];
    } else {
      return owner.*std::get<place.index()>(place);
    }
  }
  template <std::size_t I>
  using ValueOf = std::remove_cvref_t<decltype(Ref<I>(std::declval<Owner&>()))>;

  template <std::size_t I, KxRecordForm form>
  static constexpr bool kNeverCarried = !kFields[I].GateOf(form).carried;
  template <std::size_t I, KxRecordForm form>
  static bool CarriedAt(std::int64_t versionKey) {
    constexpr KxRecordGate gate = kFields[I].GateOf(form);
    if constexpr (gate.IsAlways()) {
      return true;
    } else {
      return gate.CarriedAt(versionKey);
    }
  }
  // A double the form's rule may make a 4-byte float.
  template <std::size_t I, KxRecordForm form>
  static constexpr bool ByRule() {
    if constexpr (kIsNumber<I>) {
      return std::is_same_v<ValueOf<I>, double> && !kFields[I].IsRawIn(form);
    } else {
      return false;
    }
  }
  // Every field of a fixed size: a record of the table has one length at
  // each version and rule.
  template <std::size_t... I>
  static constexpr bool AllNumbers(std::index_sequence<I...>) {
    return (kIsNumber<I> && ...);
  }
  static constexpr bool kFixedSize = AllNumbers(std::make_index_sequence<kCount>());
  // The version from which the form carries every field it ever carries:
  // there a record needs no gate looked at, and its length is a constant.
  template <KxRecordForm form>
  static constexpr std::int64_t kNewestGate = [] {
    std::int64_t newest = std::numeric_limits<std::int64_t>::min();
    for (const auto& field : kFields) {
      const KxRecordGate& gate = field.GateOf(form);
      if (gate.carried && gate.key > newest) newest = gate.key;
    }
    return newest;
  }();

  // The value a store writes: the field's own, or what StoredAs makes of it.
  template <std::size_t I>
  static double StoredValue(const Owner& owner) {
    const double value = static_cast<double>(Ref<I>(owner));
    if constexpr (kFields[I].hasStored) {
      return kFields[I].stored(value);
    } else {
      return value;
    }
  }
  // Without an adjustment a field without StoredAs is written as it stands.
  template <std::size_t I>
  static auto Unadjusted(const Owner& owner) {
    if constexpr (!kIsNumber<I>) {
      return 0.0;
    } else if constexpr (kFields[I].hasStored) {
      return StoredValue<I>(owner);
    } else {
      return Ref<I>(owner);
    }
  }

  // A string or a hook in either direction.
  template <std::size_t I, KxRecordForm form>
  static void ExchangeOther(CKxArchive& archive, Owner& owner) {
    if constexpr (kIsHook<I>) {
      std::get<KxHookPart<Owner>>(kFields[I].place).exchange(archive, owner, form);
    } else if constexpr (form == KxRecordForm::kNative && kFields[I].drawingString) {
      KxExchangeDrawingString(archive, Ref<I>(owner));
    } else {
      KxExchangeString(archive, Ref<I>(owner));
    }
  }

  // Each field the form carries at the version, in record order, value by
  // value through the archive: a number through number.operator()<I>(),
  // a string or a hook through ExchangeOther.
  template <KxRecordForm form, class Number>
  static void ForEachCarried(CKxArchive& archive, Owner& owner, std::int64_t version, Number number) {
    ForEach([&]<std::size_t I>() {
      if constexpr (!kNeverCarried<I, form>) {
        if (!CarriedAt<I, form>(version)) return;
        if constexpr (!kIsNumber<I>) {
          ExchangeOther<I, form>(archive, owner);
        } else {
          number.template operator()<I>();
        }
      }
    });
  }

  // A record the buffer has room for is written there in one step, but
  // for doubles the rule makes floats of.
  template <KxRecordForm form, class ValueAt>
  static void Write(CKxArchive& archive, Owner& owner, ValueAt valueAt) {
    const std::int64_t version = archive.GetVersionKey();
    const bool floats = FloatsAt<form>(archive);
    if constexpr (kFixedSize && std::endian::native == std::endian::little) {
      if (!floats && version >= kNewestGate<form>) {
        if (WriteBuffered<form, true>(archive, version, valueAt)) return;
      } else if (!floats) {
        if (WriteBuffered<form, false>(archive, version, valueAt)) return;
      }
    }
    ForEachCarried<form>(archive, owner, version, [&]<std::size_t I>() {
      const auto value = static_cast<ValueOf<I>>(valueAt.template operator()<I>());
      if constexpr (ByRule<I, form>()) {
        if (floats) {
          WriteByRule<form>(archive, value);
          return;
        }
      }
      archive << value;
    });
  }

  // False, writing nothing, when the buffer has no room for the record.
  template <KxRecordForm form, bool allCarried, class ValueAt>
  static bool WriteBuffered(CKxArchive& archive, std::int64_t version, ValueAt& valueAt) {
    const UINT bytes = allCarried ? kAllBytes<form> : RecordBytes<form>(version, false);
    BYTE* room = archive.RoomBuffered(bytes);
    if (!room) return false;
    ForEach([&]<std::size_t I>() {
      if constexpr (!kNeverCarried<I, form>) {
        if constexpr (!allCarried) {
          if (!CarriedAt<I, form>(version)) return;
        }
        const auto value = static_cast<ValueOf<I>>(valueAt.template operator()<I>());
        std::memcpy(room, &value, sizeof value);
        room += sizeof value;
      }
    });
    archive.Skip(bytes);
    return true;
  }

  // The bytes of a fixed-size record with every field and whole doubles.
  template <std::size_t I, KxRecordForm form>
  static constexpr UINT WholeBytes() {
    if constexpr (kNeverCarried<I, form>) {
      return 0;
    } else {
      return static_cast<UINT>(sizeof(ValueOf<I>));
    }
  }
  template <KxRecordForm form, std::size_t... I>
  static constexpr UINT AllBytes(std::index_sequence<I...>) {
    return (UINT{0} + ... + WholeBytes<I, form>());
  }
  template <KxRecordForm form>
  static constexpr UINT kAllBytes = AllBytes<form>(std::make_index_sequence<kCount>());

  // The bytes of a fixed-size record at the version.
  template <KxRecordForm form>
  static UINT RecordBytes(std::int64_t version, bool floats) {
    UINT bytes = 0;
    ForEach([&]<std::size_t I>() {
      if constexpr (!kNeverCarried<I, form>) {
        if (CarriedAt<I, form>(version)) {
          bytes += static_cast<UINT>(ByRule<I, form>() && floats ? 4 : sizeof(ValueOf<I>));
        }
      }
    });
    return bytes;
  }

  // A record the buffer holds whole is read with one bounds check; else
  // value by value through the archive, so that a cut record keeps what
  // came before the cut and the archive raises its own error.
  template <KxRecordForm form>
  static void Read(CKxArchive& archive, Owner& owner) {
    const std::int64_t version = archive.GetVersionKey();
    const bool floats = FloatsAt<form>(archive);
    if constexpr (kFixedSize && std::endian::native == std::endian::little) {
      if (!floats && version >= kNewestGate<form>) {
        if (const BYTE* run = archive.PeekBuffered(kAllBytes<form>)) {
          ReadBuffered<form, false, true>(run, version, owner);
          archive.Skip(kAllBytes<form>);
          return;
        }
      } else if (const UINT bytes = RecordBytes<form>(version, floats); const BYTE* run = archive.PeekBuffered(bytes)) {
        if (floats) {
          ReadBuffered<form, true, false>(run, version, owner);
        } else {
          ReadBuffered<form, false, false>(run, version, owner);
        }
        archive.Skip(bytes);
        return;
      }
    }
    ForEachCarried<form>(archive, owner, version, [&]<std::size_t I>() {
      if constexpr (ByRule<I, form>()) {
        if (floats) {
          float single;
          archive >> single;
          Ref<I>(owner) = single;
          return;
        }
      }
      archive >> Ref<I>(owner);
    });
  }

  template <KxRecordForm form, bool floats, bool allCarried>
  static void ReadBuffered(const BYTE* at, std::int64_t version, Owner& owner) {
    ForEach([&]<std::size_t I>() {
      if constexpr (!kNeverCarried<I, form>) {
        if constexpr (!allCarried) {
          if (!CarriedAt<I, form>(version)) return;
        }
        if constexpr (floats && ByRule<I, form>()) {
          float single;
          std::memcpy(&single, at, sizeof single);
          Ref<I>(owner) = single;
          at += sizeof single;
        } else {
          std::memcpy(&Ref<I>(owner), at, sizeof(ValueOf<I>));
          at += sizeof(ValueOf<I>);
        }
      }
    });
  }

  // Doubles by the form's rule take 4 bytes: below 4.6, in the native form
  // only with old floats.
  template <KxRecordForm form>
  static bool FloatsAt(const CKxArchive& archive) {
    return form == KxRecordForm::kNative ? archive.IsNativeRuleFloats() : !archive.IsAtLeast(4, 6);
  }
  template <KxRecordForm form>
  static void WriteByRule(CKxArchive& archive, double value) {
    if constexpr (form == KxRecordForm::kNative) {
      WriteDoubleVersioned2(value, archive);
    } else {
      WriteDoubleVersioned(value, archive);
    }
  }

  template <class Step>
  static void ForEach(Step step) {
    ForEachOf(step, std::make_index_sequence<kCount>());
  }
  template <class Step, std::size_t... I>
  static void ForEachOf(Step& step, std::index_sequence<I...>) {
    (step.template operator()<I>(), ...);
  }
  // In the undo record's order, over the fields it carries; stops at the
  // first step that answers false.
  template <class Step>
  static bool ForEachInUndo(Step step) {
    return ForEachInUndoOf(step, std::make_index_sequence<kCount>());
  }
  template <class Step, std::size_t... J>
  static bool ForEachInUndoOf(Step& step, std::index_sequence<J...>) {
    return (UndoStep<UndoIndex(J)>(step) && ...);
  }
  static constexpr std::size_t UndoIndex(std::size_t position) {
    if constexpr (std::size(kUndoOrder) == 0) {
      return position;
    } else {
      return kUndoOrder[position];
    }
  }
  template <std::size_t I, class Step>
  static bool UndoStep(Step& step) {
    if constexpr (kFields[I].undo.carried) {
      return step.template operator()<I>();
    } else {
      return true;
    }
  }
};

template <class Owner>
class KxFieldTable {
 public:
  static constexpr std::size_t kMaxFields = std::tuple_size_v<KxStoredValues>;
  using StoredValues = KxStoredValues;
  using AdjustStored = KxAdjustStored;

  // The table of the constant array kFields. kUndoOrder lists the field
  // indices in the undo record's order where it differs from the archive
  // records'; adjust changes the values a store is about to write.
  template <const auto& kFields, const auto& kUndoOrder = kKxRecordOrder>
  static constexpr KxFieldTable Of(AdjustStored adjust = nullptr) {
    using Codec = KxFieldCodec<Owner, kFields, kUndoOrder>;
    return KxFieldTable(
        kFields, adjust,
        Operations{&Codec::template Serialize<KxRecordForm::kNative>,
                   &Codec::template Serialize<KxRecordForm::kInternet>, &Codec::WriteUndo, &Codec::ReadUndo,
                   &Codec::template CopyFields<false>, &Codec::template CopyFields<true>, &Codec::ApplyDefaults});
  }

  std::span<const KxStoredField<Owner>> Fields() const { return m_fields; }
  // The field of that name; a name the table lacks is a fault of the caller.
  const KxStoredField<Owner>& Field(std::string_view name) const {
    for (const auto& field : m_fields) {
      if (name == field.name) return field;
    }
    throw std::out_of_range("no such stored field");
  }

  void SerializeNative(CKxArchive& archive, Owner& owner) const { m_operations.native(archive, owner, m_adjust); }
  void SerializeInternet(CKxArchive& archive, Owner& owner) const { m_operations.internet(archive, owner, m_adjust); }
  void WriteUndo(CUndo& record, const Owner& owner) const { m_operations.writeUndo(record, owner); }
  // False at the first value that does not come back whole.
  bool ReadUndo(CUndo& record, Owner& owner) const { return m_operations.readUndo(record, owner); }
  // Read into scratch, which takes owner's fields first; owner takes them
  // over (NotCopied ones too) only from a whole record, so a cut one leaves
  // it as it was.
  bool ReadUndoWhole(CUndo& record, Owner& owner, Owner& scratch) const {
    m_operations.copyAll(scratch, owner);
    if (!ReadUndo(record, scratch)) return false;
    m_operations.copyAll(owner, scratch);
    return true;
  }
  void CopyFields(Owner& target, const Owner& source) const { m_operations.copy(target, source); }
  void ApplyDefaults(Owner& owner) const { m_operations.applyDefaults(owner); }

 private:
  struct Operations {
    void (*native)(CKxArchive&, Owner&, AdjustStored);
    void (*internet)(CKxArchive&, Owner&, AdjustStored);
    void (*writeUndo)(CUndo&, const Owner&);
    bool (*readUndo)(CUndo&, Owner&);
    void (*copy)(Owner&, const Owner&);
    void (*copyAll)(Owner&, const Owner&);
    void (*applyDefaults)(Owner&);
  };

  constexpr KxFieldTable(std::span<const KxStoredField<Owner>> fields, AdjustStored adjust, Operations operations)
      : m_fields(fields), m_adjust(adjust), m_operations(operations) {}

  std::span<const KxStoredField<Owner>> m_fields;
  AdjustStored m_adjust;
  Operations m_operations;
};
