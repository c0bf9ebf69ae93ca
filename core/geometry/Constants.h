#pragma once

// Angle constants of the drawing system. They are 13-digit roundings, not the
// full-precision values: drawings written by earlier releases were computed with
// exactly these numbers, so results must be reproduced with them too.
inline constexpr double KX_PI = 3.1415926535898;
inline constexpr double KX_PI_2 = 1.5707963267949;
inline constexpr double KX_3PI_2 = 4.7123889803847;
inline constexpr double KX_2PI = 6.2831853071796;
inline constexpr double KX_DEG2RAD = 0.017453292519943;

// Radians to degrees as the view-rotation routines convert (this one is the
// full-precision 180/pi).
inline constexpr double KX_RAD2DEG = 57.295779513082195;

// Below this magnitude of both x and y an extrusion vector counts as "near the
// world Z axis" and its object X axis is built from the world Y axis instead.
inline constexpr double KX_ARBITRARY_AXIS_THRESHOLD = 1.0 / 64;
