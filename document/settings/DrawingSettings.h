#pragma once

// The drawing-wide settings a new drawing resets, held by value in the
// document. The defaults are those of a new drawing. The active colours and
// the active table entries are held by the document itself.

#include "core/geometry/PlanePoint.h"
#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"

// ActivePenStyle is stored negative for by layer and by block and read back as
// these values.
inline constexpr SHORT kKxStoredPenByLayer = -1;
inline constexpr SHORT kKxStoredPenByBlock = -2;
inline constexpr int kKxPenByLayer = 999;
inline constexpr int kKxPenByBlock = 998;

// pi / 4 as the system writes it.
inline constexpr double kKxDefaultPolarTrackAngle = 0.78539816339745;

struct KxDrawingSettings {
  DWORD mirrorText = 1;
  DWORD insertGripMode = 0;
  DWORD gripSnap = 0;
  double angbase = 0.0;
  SHORT angdir = 0;  // counter-clockwise
  SHORT aunits = 0;  // decimal degrees
  WORD auprec = 0;
  SHORT lunits = 2;  // decimal
  WORD luprec = 4;
  LONG ptMode = 0;
  double ptSize = 0.0;
  double lineTypeScale = 1.0;
  SHORT defaultLineWeight = -1;   // by layer
  SHORT lineWeightDisplay = 1;    // on
  WORD activeTextVerJustify = 8;  // bottom
  WORD activeTextHorJustify = 0;  // left
  WORD activeFillMode = 0;        // none
  double activeTextHeight = 1.0;
  double activePenWidth = 0.0;
  SHORT activePenStyle = kKxStoredPenByLayer;
  WORD osnapMode = 0;
  DWORD orthoMode = 0;
  DWORD polarTrack = 0;
  double polarTrackAngle = kKxDefaultPolarTrackAngle;
  KxPoint3d basePoint;
  DWORD gridMode = 0;
  KxPlanePoint gridSpace{1.0, 1.0};
  DWORD snapMode = 0;
  KxPlanePoint snapSpace{1.0, 1.0};
  double snapAngle = 0.0;
  SHORT snapStyle = 0;  // standard
  SHORT snapIso = 0;    // left
  KxPlanePoint snapBase;

  bool operator==(const KxDrawingSettings&) const = default;
};
