#pragma once

// Every drawing setting described once: the kxDocument property that reads
// and writes it, the value that holds it, what a change through the property
// does, and its row in the settings undo record and in each body record.
// The undo record, the native and internet bodies and the automation
// properties read this table: a new setting is a field of KxDrawingSettings
// (its type and default), a row here and its property in the interface
// description.

#include <cstddef>
#include <string_view>
#include <variant>

#include "document/settings/DocumentSettings.h"
#include "typelib/runtime/MemberName.h"

// A value of the settings, read and written in place.
template <class T>
struct KxSettingSlot {
  const T& (*read)(const KxDocumentSettings&);
  T& (*write)(KxDocumentSettings&);
};

using KxSettingValue = std::variant<KxSettingSlot<double>, KxSettingSlot<DWORD>, KxSettingSlot<LONG>,
                                    KxSettingSlot<SHORT>, KxSettingSlot<WORD>, KxSettingSlot<kxCmEntityColor>>;

// The version a row is stored from.
struct KxSettingGate {
  int major = 0;
  int minor = 0;
};
inline constexpr KxSettingGate kKxSettingAlways{0, 0};
// Held by no version of the record (a load may still fill it, see below).
inline constexpr KxSettingGate kKxSettingNever{1 << 30, 0};

// The runs of setting rows a body record holds between its other fields.
enum class KxSettingRun : BYTE {
  kNone,
  kNativeUnits,   // before the handle counter
  kNativePoints,  // after it
  kNativeAids,    // before the limits
  kNativeModes,   // after them, before the active colour
  kNativePen,     // after the active colour
  kInternetPoints,
  kInternetAids,
  kInternetModes,
};

// A setting's place in a body record: in run, at order among the run's rows,
// stored from gate. A row that copiesBelowGate takes, on a load below its
// gate, the value of the run's previous row when that row was read.
struct KxSettingRow {
  KxSettingRun run = KxSettingRun::kNone;
  int order = 0;
  KxSettingGate gate = kKxSettingAlways;
  bool copiesBelowGate = false;
};

// How the settings undo record carries a value; the record holds its rows in
// the table's order.
enum class KxSettingUndo : BYTE {
  kAbsent,
  kValue,  // as held
  kLow16,  // the low 16 bits of a 32-bit switch, zero-extended on the way back
};

// What a change through the property does besides storing the value.
enum class KxSettingChange : BYTE {
  kRecorded,  // the settings undo record first, modified after
  kModified,  // modified after, no undo record
  kStored,    // nothing else
};

// Further effects of a change through the property or the document's setter.
enum KxSettingEffect : BYTE {
  kKxSettingPlain = 0,
  kKxSettingPositive = 1,   // a value of 0 or less changes nothing
  kKxSettingCrossHair = 2,  // the view's cross-hair is hidden first
  kKxSettingStatusBar = 4,  // the status bar refreshes its panes after
  kKxSettingAbsolute = 8,   // the absolute value is stored
};

struct KxSettingField {
  // The kxDocument property (get_ and put_); null: the setting has none of
  // its own.
  const char16_t* property;
  KxSettingValue value;
  KxSettingUndo undo;
  KxSettingRow native;
  KxSettingRow internet;
  KxSettingChange change = KxSettingChange::kRecorded;
  BYTE effects = kKxSettingPlain;
};

namespace kx_settings {

template <auto Member>
struct MemberType;
template <class T, T KxDrawingSettings::*Member>
struct MemberType<Member> {
  using type = T;
};

// The slot of a field of KxDrawingSettings, or of a part of one.
template <auto Member>
constexpr KxSettingValue Of() {
  using T = typename MemberType<Member>::type;
  return KxSettingSlot<T>{[](const KxDocumentSettings& s) -> const T& { return s.GetValues().*Member; },
                          [](KxDocumentSettings& s) -> T& { return s.Values().*Member; }};
}
template <auto Member, auto Part>
constexpr KxSettingValue Of() {
  return KxSettingSlot<double>{[](const KxDocumentSettings& s) -> const double& { return s.GetValues().*Member.*Part; },
                               [](KxDocumentSettings& s) -> double& { return s.Values().*Member.*Part; }};
}
template <kxCmEntityColor& (KxDocumentSettings::*Color)() const>
constexpr KxSettingValue OfColor() {
  return KxSettingSlot<kxCmEntityColor>{
      [](const KxDocumentSettings& s) -> const kxCmEntityColor& { return (s.*Color)(); },
      [](KxDocumentSettings& s) -> kxCmEntityColor& { return (s.*Color)(); }};
}

using S = KxDrawingSettings;
using R = KxSettingRun;
using U = KxSettingUndo;
using C = KxSettingChange;

// clang-format off
inline constexpr KxSettingField kFields[] = {
  // property, value, undo record, native row, internet row, change, effects; in the undo record's order
  {nullptr,                  Of<&S::basePoint, &KxPoint3d::x>(),                    U::kValue,   {R::kNativePoints, 3},              {R::kInternetPoints, 3}},
  {nullptr,                  Of<&S::basePoint, &KxPoint3d::y>(),                    U::kValue,   {R::kNativePoints, 4},              {R::kInternetPoints, 4}},
  {nullptr,                  Of<&S::basePoint, &KxPoint3d::z>(),                    U::kValue,   {R::kNativePoints, 5, {4, 4}},      {}},
  {u"GridMode",              Of<&S::gridMode>(),                                    U::kLow16,   {R::kNativeAids, 1},                {R::kInternetAids, 1},   C::kRecorded,  kKxSettingStatusBar},
  {nullptr,                  Of<&S::gridSpace, &KxPlanePoint::x>(),                 U::kValue,   {R::kNativeAids, 2},                {R::kInternetAids, 2}},
  {nullptr,                  Of<&S::gridSpace, &KxPlanePoint::y>(),                 U::kValue,   {R::kNativeAids, 3, {4, 0}, true},  {R::kInternetAids, 3, kKxSettingNever, true}},
  {u"SnapMode",              Of<&S::snapMode>(),                                    U::kLow16,   {R::kNativeAids, 4, {2, 0}},        {R::kInternetAids, 4},   C::kRecorded,  kKxSettingStatusBar},
  {nullptr,                  Of<&S::snapSpace, &KxPlanePoint::x>(),                 U::kValue,   {R::kNativeAids, 5, {2, 0}},        {R::kInternetAids, 5}},
  {nullptr,                  Of<&S::snapSpace, &KxPlanePoint::y>(),                 U::kValue,   {R::kNativeAids, 6, {4, 0}, true},  {R::kInternetAids, 6, kKxSettingNever, true}},
  {u"SnapAngle",             Of<&S::snapAngle>(),                                   U::kValue,   {R::kNativeAids, 7, {4, 5}},        {}},
  {u"SnapStyle",             Of<&S::snapStyle>(),                                   U::kValue,   {R::kNativeAids, 8, {4, 5}},        {}},
  {u"SnapIso",               Of<&S::snapIso>(),                                     U::kValue,   {R::kNativeAids, 9, {4, 5}},        {}},
  {nullptr,                  Of<&S::snapBase, &KxPlanePoint::x>(),                  U::kValue,   {R::kNativeAids, 10, {4, 5}},       {}},
  {nullptr,                  Of<&S::snapBase, &KxPlanePoint::y>(),                  U::kValue,   {R::kNativeAids, 11, {4, 5}},       {}},
  {u"OrthoMode",             Of<&S::orthoMode>(),                                   U::kValue,   {R::kNativeModes, 1},               {R::kInternetModes, 1},  C::kRecorded,  kKxSettingCrossHair | kKxSettingStatusBar},
  {u"LineTypeScale",         Of<&S::lineTypeScale>(),                               U::kValue,   {R::kNativeModes, 2, {2, 3}},       {R::kInternetModes, 2},  C::kRecorded,  kKxSettingPositive},
  // The colours' body rows carry their own fix-ups.
  {nullptr,                  OfColor<&KxDocumentSettings::GetActiveColor>(),        U::kValue,   {},                                 {}},
  // The property reads a negative style plus 1000.
  {nullptr,                  Of<&S::activePenStyle>(),                              U::kValue,   {R::kNativePen, 1, {2, 7}},         {}},
  {nullptr,                  OfColor<&KxDocumentSettings::GetActiveFillBkColor>(),  U::kValue,   {},                                 {}},
  {nullptr,                  OfColor<&KxDocumentSettings::GetActiveFillColor>(),    U::kValue,   {},                                 {}},
  {u"ActiveFillMode",        Of<&S::activeFillMode>(),                              U::kValue,   {},                                 {}},
  {u"ActivePenWidth",        Of<&S::activePenWidth>(),                              U::kValue,   {},                                 {}},
  {u"ActiveTextHeight",      Of<&S::activeTextHeight>(),                            U::kValue,   {},                                 {},                      C::kRecorded,  kKxSettingPositive},
  {u"ActiveTextVerJustify",  Of<&S::activeTextVerJustify>(),                        U::kValue,   {},                                 {}},
  {u"ActiveTextHorJustify",  Of<&S::activeTextHorJustify>(),                        U::kValue,   {},                                 {}},
  {u"Angbase",               Of<&S::angbase>(),                                     U::kValue,   {R::kNativeUnits, 3, {3, 8}},       {}},
  {u"Angdir",                Of<&S::angdir>(),                                      U::kValue,   {R::kNativeUnits, 4, {3, 8}},       {}},
  {u"Aunits",                Of<&S::aunits>(),                                      U::kValue,   {R::kNativeUnits, 5, {3, 8}},       {}},
  {u"Auprec",                Of<&S::auprec>(),                                      U::kValue,   {R::kNativeUnits, 6, {3, 8}},       {}},
  {u"DefaultLineWeight",     Of<&S::defaultLineWeight>(),                           U::kValue,   {R::kNativeUnits, 1, {3, 6}},       {}},
  {u"LineWeightDisplay",     Of<&S::lineWeightDisplay>(),                           U::kValue,   {R::kNativeUnits, 2, {3, 6}},       {},                      C::kModified},
  {u"Lunits",                Of<&S::lunits>(),                                      U::kValue,   {R::kNativeUnits, 7, {3, 8}},       {}},
  {u"Luprec",                Of<&S::luprec>(),                                      U::kValue,   {R::kNativeUnits, 8, {3, 8}},       {}},
  {u"PtMode",                Of<&S::ptMode>(),                                      U::kValue,   {R::kNativePoints, 1, {2, 6}},      {R::kInternetPoints, 1}},
  {u"PtSize",                Of<&S::ptSize>(),                                      U::kValue,   {R::kNativePoints, 2, {2, 6}},      {R::kInternetPoints, 2}},
  {u"PolarTrack",            Of<&S::polarTrack>(),                                  U::kLow16,   {},                                 {}},
  {u"PolarTrackAngle",       Of<&S::polarTrackAngle>(),                             U::kValue,   {},                                 {}},
  {u"MirrorText",            Of<&S::mirrorText>(),                                  U::kValue,   {},                                 {},                      C::kStored},
  // Outside the undo record.
  {u"OsnapMode",             Of<&S::osnapMode>(),                                   U::kAbsent,  {},                                 {},                      C::kRecorded,  kKxSettingStatusBar},
  {u"InsertGripMode",        Of<&S::insertGripMode>(),                              U::kAbsent,  {},                                 {},                      C::kStored,    kKxSettingAbsolute},
  {u"GripSnap",              Of<&S::gripSnap>(),                                    U::kAbsent,  {},                                 {},                      C::kStored,    kKxSettingAbsolute},
};
// clang-format on

}  // namespace kx_settings

inline constexpr const auto& kKxSettingFields = kx_settings::kFields;

// The row of the table for property; a name the table does not hold is no
// constant (a compile error where the look-up is constant).
consteval std::size_t KxSettingIndexOf(std::u16string_view property) {
  for (std::size_t i = 0; i < std::size(kKxSettingFields); ++i) {
    if (kKxSettingFields[i].property && property == kKxSettingFields[i].property) return i;
  }
  throw "no setting of that name";
}

// The row of property, found when compiling: KxSettingNamed<u"OrthoMode">().
template <KxMemberName Property>
constexpr const KxSettingField& KxSettingNamed() {
  return kKxSettingFields[KxSettingIndexOf(Property.View())];
}
