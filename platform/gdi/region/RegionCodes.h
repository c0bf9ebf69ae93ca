#pragma once

// The platform's region results, combine modes and polygon fill modes.

// What a region call answers: an error, or the kind of region it left.
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

// How two regions combine.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// Which pixels of self-overlapping polygons are inside: an odd crossing count
// (ALTERNATE) or a non-zero winding number (WINDING).
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
