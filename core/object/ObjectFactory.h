#pragma once

// The object-type codes of the list record and the factories that make an
// object from its code. Each class registers its own factory where it is
// implemented (a static KxObjectFactoryRegistration in its .cpp), so the list
// reader knows no concrete class; a code whose class has not registered reads
// as a damaged record. A registering .cpp must be linked in: the component's
// shared library takes every object file whole.

#include <array>
#include <string_view>
#include <utility>

#include "platform/mfc/Object.h"
#include "platform/win32/Types.h"

enum KxObjectTypeCode : DWORD {
  kxTypeArc = 1,
  kxTypeAttrib = 2,
  kxTypeBlock = 3,
  kxTypeCircle = 4,
  kxTypeInsert = 5,
  kxTypeLayer = 6,
  kxTypeLine = 7,
  kxTypePolyLine = 8,
  kxTypeText = 9,
  kxTypeTextStyle = 10,
  kxTypeEllipse = 11,
  kxTypeRect = 12,
  kxTypeImage = 13,
  kxTypeDimStyle = 14,
  kxTypeDimension = 15,
  kxTypeXProperty = 16,  // native form only
  kxTypePoint = 17,
  kxType3DFace = 18,
  kxTypePolyFace = 19,
  kxTypePolyHatch = 20,
  kxTypeViewPort = 21,
  kxTypeLayout = 22,
};

inline constexpr DWORD kKxFirstTypeCode = kxTypeArc;
inline constexpr DWORD kKxLastTypeCode = kxTypeLayout;

// The type name of each code: what a class answers as its type name and what
// the control makes objects by.
inline constexpr std::array<std::pair<std::u16string_view, DWORD>, 22> kKxObjectTypeNames{{
    {u"KXXPROPERTY", kxTypeXProperty}, {u"KXPOLYLINE", kxTypePolyLine},
    {u"KXLINE", kxTypeLine},           {u"KXARC", kxTypeArc},
    {u"KXCIRCLE", kxTypeCircle},       {u"KXTEXT", kxTypeText},
    {u"KXATTRIB", kxTypeAttrib},       {u"KXELLIPSE", kxTypeEllipse},
    {u"KXIMAGE", kxTypeImage},         {u"KXRECT", kxTypeRect},
    {u"KXDIMENSION", kxTypeDimension}, {u"KXPOINT", kxTypePoint},
    {u"KX3DFACE", kxType3DFace},       {u"KXPOLYFACE", kxTypePolyFace},
    {u"KXPOLYHATCH", kxTypePolyHatch}, {u"KXVIEWPORT", kxTypeViewPort},
    {u"KXINSERT", kxTypeInsert},       {u"KXBLOCK", kxTypeBlock},
    {u"KXDIMSTYLE", kxTypeDimStyle},   {u"KXLAYER", kxTypeLayer},
    {u"KXLAYOUT", kxTypeLayout},       {u"KXTEXTSTYLE", kxTypeTextStyle},
}};

// The type name of code (a zero-terminated literal); empty for no code.
constexpr const char16_t* KxTypeNameOf(DWORD code) {
  for (const auto& [name, named] : kKxObjectTypeNames) {
    if (named == code) return name.data();
  }
  return u"";
}

// The code of exactly that type name; 0 for none.
constexpr DWORD KxTypeCodeNamed(std::u16string_view name) {
  for (const auto& [named, code] : kKxObjectTypeNames) {
    if (named == name) return code;
  }
  return 0;
}

// A new object, owned by the caller (one reference); the run-time classes'
// CreateObject fits.
using KxObjectFactory = CObject* (*)();

// Registers (or replaces) the factory of code; codes outside 1..22 are ignored.
void KxRegisterObjectFactory(DWORD code, KxObjectFactory factory);
// The factory of code; null when none is registered.
KxObjectFactory KxFindObjectFactory(DWORD code);

struct KxObjectFactoryRegistration {
  KxObjectFactoryRegistration(DWORD code, KxObjectFactory factory) { KxRegisterObjectFactory(code, factory); }
};
