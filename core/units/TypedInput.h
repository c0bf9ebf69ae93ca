#pragma once

#include "core/geometry/Point3d.h"
#include "core/units/Units.h"
#include "platform/mfc/String.h"

// Parsers for what the user types at a command prompt: numbers, points in the
// forms "x,y[,z]", "@dx,dy[,dz]", "@dist<angle", "dist<angle", bare angles and
// distances, and plain text. Lengths are read in units.lunits, angles in
// units.aunits from units.angbase in units.angdir. Every point output may be the
// base point itself.

// A length, or with isAngle an angle converted to degrees (base and direction
// included). An empty text leaves out untouched; any other text sets it (0 when
// nothing readable). Always true.
bool KxParseTypedNumber(bool isAngle, const KxUnitSettings& units, CString text, double& out);

// One number typed at a prompt: out := 0, then KxParseTypedNumber.
bool KxParseTypedValue(bool isAngle, const KxUnitSettings& units, CString text, double& out);

// The body shared by the point forms: up to three lengths separated by "," into
// x, y, z; a missing or empty part keeps that coordinate. False without any ",".
bool KxParsePointXYZ(const KxUnitSettings& units, const CString& text, KxPoint3d& point);

// "x,y[,z]" into the caller's point (coordinates not typed stay as set).
bool KxParsePointAbsolute(const KxUnitSettings& units, CString text, KxPoint3d& point);

// "@dx,dy[,dz]": out = base + offset. False without the leading "@" or any ",".
bool KxParsePointRelative(const KxUnitSettings& units, CString text, const KxPoint3d& base, KxPoint3d& out);

// "@dist<angle" (angle in the angular unit): out = base + dist * (cos, sin), z of
// base. False without an "@" and a "<" after it.
bool KxParsePointRelativePolar(const KxUnitSettings& units, CString text, const KxPoint3d& base, KxPoint3d& out);

// "dist<angle" without a base point: (x, y) = dist * (cos, sin). False without "<".
bool KxParsePolarOffset(const KxUnitSettings& units, CString text, double& x, double& y);

// An angle alone: out = base + (cos, sin) at distance 1, z of base. True when the
// text starts with a number.
bool KxParsePointAtAngle(const KxUnitSettings& units, CString text, const KxPoint3d& base, KxPoint3d& out);

// A distance alone along direction (radians): out = base + length * (cos, sin), z of base.
void KxParsePointAtDistance(double direction, const KxUnitSettings& units, CString text, const KxPoint3d& base,
                            KxPoint3d& out);

// The text without blanks at either end. Always true.
bool KxParseTypedText(CString text, CString& out);
