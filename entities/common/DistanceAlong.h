#pragma once

// How far past its end a distance along an entity (GetPointAtDist) still
// finds a point: the end itself, for every kind.
inline constexpr double kKxPastEndAllowance = 1e-4;
