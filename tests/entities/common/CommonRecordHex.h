#pragma once

// The common figure record of a default figure on layer "0", as every
// entity record begins with it, at each version gate: hex for HexBytes.

namespace quarn::test {

// 5.1: line weight, line-type scale, extrusion, visible, URL, tool tip,
// label, handle, pen width, colour (packed), pen style, thickness, layer,
// extended properties.
inline constexpr const char* kCommonRecord51 =
    "FFFF 000000000000F03F\n"
    "0000000000000000 0000000000000000 000000000000F03F 0100\n"
    "FFFEFF00 FFFEFF00 FFFEFF00 FFFEFF00\n"
    "0000000000000000 000000C3 FFFF 0000000000000000\n"
    "FFFEFF013000 00000000\n";
// 4.5 (and 4.6) without old floats: as 5.1 but the colour is a palette index.
inline constexpr const char* kCommonRecord45 =
    "FFFF 000000000000F03F\n"
    "0000000000000000 0000000000000000 000000000000F03F 0100\n"
    "FFFEFF00 FFFEFF00 FFFEFF00 FFFEFF00\n"
    "0000000000000000 0000 FFFF 0000000000000000\n"
    "FFFEFF013000 00000000\n";
// 4.5 with old floats: every native-rule double is a float.
inline constexpr const char* kCommonRecord45Floats =
    "FFFF 0000803F\n"
    "00000000 00000000 0000803F 0100\n"
    "FFFEFF00 FFFEFF00 FFFEFF00 FFFEFF00\n"
    "00000000 0000 FFFF 00000000\n"
    "FFFEFF013000 00000000\n";
// 3.6: as 4.5 without the visible flag.
inline constexpr const char* kCommonRecord36 =
    "FFFF 000000000000F03F\n"
    "0000000000000000 0000000000000000 000000000000F03F\n"
    "FFFEFF00 FFFEFF00 FFFEFF00 FFFEFF00\n"
    "0000000000000000 0000 FFFF 0000000000000000\n"
    "FFFEFF013000 00000000\n";
// 1.9 (up to 2.4): pen width, colour index, pen style, layer; nothing else yet.
inline constexpr const char* kCommonRecord19 = "0000000000000000 0000 FFFF FFFEFF013000\n";

// The internet form: extrusion (raw doubles), handle, URL, tool tip, pen
// width, colour index, pen style, thickness, layer name.
inline constexpr const char* kCommonInternet51 =
    "0000000000000000 0000000000000000 000000000000F03F\n"
    "FFFEFF00 FFFEFF00 FFFEFF00\n"
    "0000000000000000 0000 FFFF 0000000000000000 FFFEFF013000\n";
// Below 4.6 the plain-rule doubles are floats.
inline constexpr const char* kCommonInternet45 =
    "0000000000000000 0000000000000000 000000000000F03F\n"
    "FFFEFF00 FFFEFF00 FFFEFF00\n"
    "00000000 0000 FFFF 00000000 FFFEFF013000\n";

}  // namespace quarn::test
