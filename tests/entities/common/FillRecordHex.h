#pragma once

// The sample fill of the closed entities' record tests, as hex for
// HexBytes: solid (1), fill colour 5, background by layer, name "ANSI",
// scale 2, angle 0.25, no pattern copy.

namespace quarn::test {

inline constexpr const char* kFillStylePacked = "0100 050000C3 000000C3\n";
inline constexpr const char* kFillStyleIndices = "0100 0500 0000\n";
inline constexpr const char* kFillNameScaleD = "FFFEFF04 41004E0053004900 0000000000000040\n";
inline constexpr const char* kFillNameScaleF = "FFFEFF04 41004E0053004900 00000040\n";
inline constexpr const char* kFillPatternD = "000000000000D03F 0000 00000000\n";
inline constexpr const char* kFillPatternF = "0000803E 0000 00000000\n";
// The internet form: word, colour indices, name, scale.
inline constexpr const char* kFillInternetD = "0100 0500 0000 FFFEFF04 41004E0053004900 0000000000000040\n";
inline constexpr const char* kFillInternetF = "0100 0500 0000 FFFEFF04 41004E0053004900 00000040\n";

}  // namespace quarn::test
