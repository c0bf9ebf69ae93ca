#pragma once

// The COM classes of the value objects, by which clients create them.

#include "platform/com/Guid.h"

inline constexpr CLSID CLSID_C_xyz{0x0FA3E700, 0x4E7E, 0x400B, {0xAF, 0xD2, 0xC9, 0xD8, 0x83, 0x7C, 0x37, 0x02}};
inline constexpr CLSID CLSID_C_xyzlist{0xEAD59B69, 0x5947, 0x453A, {0x91, 0xFB, 0x61, 0x40, 0x7E, 0x98, 0x31, 0x62}};
inline constexpr CLSID CLSID_C_matrix{0xB8B28544, 0x06B2, 0x4EA5, {0x8B, 0xC2, 0xEA, 0x32, 0x6F, 0x85, 0xAD, 0xCF}};

inline constexpr char16_t kProgIdXyz[] = u"MARLOBE.KXXYZ.5";
inline constexpr char16_t kProgIdXyzList[] = u"MARLOBE.KXXYZLIST.5";
inline constexpr char16_t kProgIdMatrix[] = u"MARLOBE.KXMATRIX.5";

// Registers the three classes with the class registry for the life of the
// module; the module's start-up calls it (once is enough, more is harmless).
// False when a class could not be registered (its CLSID or ProgID is taken).
bool KxRegisterValueClasses();
