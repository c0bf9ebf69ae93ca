/*
 * Fixes the binary shapes and numeric codes that font creation, text output and glyph outline
 * calls exchange with their callers. A LOGFONTW describes the font asked for, and the metric
 * records carry back what the opened face measures. The outline records form a byte stream in
 * which headers and curves of varying length follow one another. Callers read these as raw memory,
 * so member order, widths and padding are part of the contract, and the static_asserts stop a
 * build in which the checked sizes drift.
 */
#pragma once

// The records and codes of the font and text calls, laid out as the platform
// defines them (LOGFONTW is 92 bytes, OUTLINETEXTMETRICW 232 on this ABI).

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/PaletteCalls.h"  // GDI_ERROR

#include "platform/win32/Messages.h"  // LPARAM

// Counted in UTF-16 units, terminator included, so the face name takes 64 bytes of LOGFONTW.
inline constexpr int LF_FACESIZE = 32;
inline constexpr int LF_FULLFACESIZE = 64;

inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;

inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;

inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_TT_PRECIS = 4;
inline constexpr BYTE OUT_STROKE_PRECIS = 3;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_STROKE_PRECIS = 2;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;

// The pitch sits in the low bits and the family in the high nibble of one byte. Families are
// numbers, not flags: FF_MODERN (0x30) has the bits of both FF_ROMAN and FF_SWISS, so mask the
// nibble and compare it whole.
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;

// tmPitchAndFamily: note that TMPF_FIXED_PITCH set means a variable pitch.
inline constexpr BYTE TMPF_FIXED_PITCH = 0x01;
// Bit 0x02 means VARIABLE_PITCH in lfPitchAndFamily but a vector font here, so the two bytes can't
// be copied into each other.
inline constexpr BYTE TMPF_VECTOR = 0x02;
inline constexpr BYTE TMPF_TRUETYPE = 0x04;

inline constexpr DWORD RASTER_FONTTYPE = 0x0001;
inline constexpr DWORD DEVICE_FONTTYPE = 0x0002;
inline constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;

struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  // Tenths of a degree, counterclockwise: 900 makes the baseline run straight up.
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // A name of 32 units fills the array and leaves no terminator, so reads must stop at
  // LF_FACESIZE.
  WCHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
// The members end at byte 57; three bytes of tail padding bring the record to a multiple of 4.
static_assert(sizeof(TEXTMETRICW) == 60);

// Deriving keeps the common metrics at offset 0, so a pointer to this record can be passed where
// the enumeration callback takes a TEXTMETRICW.
struct NEWTEXTMETRICW : TEXTMETRICW {
  DWORD ntmFlags;
  UINT ntmSizeEM;
  UINT ntmCellHeight;
  UINT ntmAvgWidth;
};

struct PANOSE {
  BYTE bFamilyType;
  BYTE bSerifStyle;
  BYTE bWeight;
  BYTE bProportion;
  BYTE bContrast;
  BYTE bStrokeVariation;
  BYTE bArmStyle;
  BYTE bLetterform;
  BYTE bMidline;
  BYTE bXHeight;
};

// The four string members are byte offsets from the record's start to
// strings stored after it (0 when absent), as the platform hands them out.
struct OUTLINETEXTMETRICW {
  UINT otmSize;
  TEXTMETRICW otmTextMetrics;
  // With the ten PANOSE bytes and one byte of padding, this puts otmfsSelection at offset 76.
  BYTE otmFiller;
  PANOSE otmPanoseNumber;
  UINT otmfsSelection;
  UINT otmfsType;
  INT otmsCharSlopeRise;
  INT otmsCharSlopeRun;
  INT otmItalicAngle;
  UINT otmEMSquare;
  INT otmAscent;
  INT otmDescent;
  UINT otmLineGap;
  UINT otmsCapEmHeight;
  UINT otmsXHeight;
  RECT otmrcFontBox;
  INT otmMacAscent;
  INT otmMacDescent;
  UINT otmMacLineGap;
  UINT otmusMinimumPPEM;
  POINT otmptSubscriptSize;
  POINT otmptSubscriptOffset;
  POINT otmptSuperscriptSize;
  POINT otmptSuperscriptOffset;
  UINT otmsStrikeoutSize;
  INT otmsStrikeoutPosition;
  INT otmsUnderscoreSize;
  INT otmsUnderscorePosition;
  // Offsets stored in pointer-sized members, as the platform's record has them.
  ULONG_PTR otmpFamilyName;
  ULONG_PTR otmpFaceName;
  ULONG_PTR otmpStyleName;
  ULONG_PTR otmpFullName;
};
static_assert(sizeof(OUTLINETEXTMETRICW) == 232);

struct ENUMLOGFONTW {
  // Must stay first: the callback receives a LOGFONTW pointer and reaches the names by casting it
  // back to this record.
  LOGFONTW elfLogFont;
  WCHAR elfFullName[LF_FULLFACESIZE];
  WCHAR elfStyle[LF_FACESIZE];
};

// Called with an ENUMLOGFONTW and a NEWTEXTMETRICW for TrueType families;
// enumeration stops when it returns 0.
using FONTENUMPROCW = int (*)(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM);

// ---- text output ------------------------------------------------------------

inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
// Contains the TA_RIGHT bit (6 = 4 + 2), so mask with TA_CENTER and compare for equality. Testing
// TA_RIGHT alone would also match centred text.
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
// Contains the TA_BOTTOM bit (24 = 16 + 8) and needs the same masked comparison.
inline constexpr UINT TA_BASELINE = 24;

inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;

// ---- glyph outlines ---------------------------------------------------------

struct FIXED {
  // The number is value + fract / 65536, with the fraction always added upwards: 1.5 is value 1,
  // fract 0x8000, and -0.25 is value -1, fract 0xC000.
  WORD fract;
  SHORT value;
};

struct MAT2 {
  FIXED eM11;
  FIXED eM12;
  FIXED eM21;
  FIXED eM22;
};

struct POINTFX {
  FIXED x;
  FIXED y;
};

struct GLYPHMETRICS {
  UINT gmBlackBoxX;
  UINT gmBlackBoxY;
  POINT gmptGlyphOrigin;
  SHORT gmCellIncX;
  SHORT gmCellIncY;
};

struct TTPOLYGONHEADER {
  DWORD cb;  // bytes of the header and its curves
  DWORD dwType;
  POINTFX pfxStart;
};

struct TTPOLYCURVE {
  WORD wType;
  WORD cpfx;
  // The first of cpfx points; the rest follow in memory. A curve takes 4 + 8 * cpfx bytes, so 28
  // for three points, and sizeof gives the step to the next curve only when cpfx is 1.
  POINTFX apfx[1];
};

inline constexpr UINT GGO_METRICS = 0;
inline constexpr UINT GGO_BITMAP = 1;
inline constexpr UINT GGO_NATIVE = 2;
inline constexpr UINT GGO_BEZIER = 3;
// Flags from here on are combined with one of the formats above, which are plain numbers:
// GGO_BEZIER is not GGO_BITMAP with GGO_NATIVE.
inline constexpr UINT GGO_GLYPH_INDEX = 0x0080;
inline constexpr UINT GGO_UNHINTED = 0x0100;

inline constexpr DWORD TT_POLYGON_TYPE = 24;
inline constexpr WORD TT_PRIM_LINE = 1;
inline constexpr WORD TT_PRIM_QSPLINE = 2;
inline constexpr WORD TT_PRIM_CSPLINE = 3;
