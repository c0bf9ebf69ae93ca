#pragma once

// The registration hook through which each entity kind lends the entity list
// its constructor. The list reads and prepares the client's arguments (points
// read, angles normalised, dimension text positions computed) and hands the
// result to the kind's maker, which builds a free entity (one reference, the
// caller's) carrying those values; the list then gives it the document's
// active settings and appends it. A kind whose class is not linked in has no
// maker, and its factory gives null.
//
// Register from the entity's .cpp:
//   static const KxEntityMakerRegistration<KxLineValues> kLineMaker{&MakeLine};

#include <optional>

#include "core/geometry/Point3d.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxFigure;
class KxDocumentInterface;

// --- the values each factory hands its kind ------------------------------------

struct Kx3DFaceValues {
  // The document is set before the vertices, which the face reads through it.
  KxDocumentInterface* document = nullptr;
  const VARIANT* vertexList = nullptr;
};

struct KxArcValues {
  KxPoint3d centerPoint;
  double radius = 0.0;
  double startAngle = 0.0;  // both in [0, 2pi)
  double endAngle = 0.0;
};

struct KxAttribValues {
  KxPoint3d insertionPoint;
  CString tagString;  // also the displayed text
  CString promptString;
  CString valueString;
  LONG invisible = 0;  // -1 for a client's true
};

struct KxCircleValues {
  KxPoint3d centerPoint;
  double radius = 0.0;
};

// dimType values (KxConstDimType).
inline constexpr int kKxDimRotated = 0;
inline constexpr int kKxDimAligned = 1;
inline constexpr int kKxDimDiameter = 3;
inline constexpr int kKxDimRadial = 4;
inline constexpr int kKxDimAngular = 5;

// Points left empty keep the dimension's constructor values.
struct KxDimensionValues {
  int dimType = kKxDimRotated;
  std::optional<double> rotation;
  std::optional<KxPoint3d> defPoint1;
  std::optional<KxPoint3d> defPoint2;
  std::optional<KxPoint3d> defPoint3;
  std::optional<KxPoint3d> defPoint4;
  KxPoint3d linePosition;
  KxPoint3d textPosition;
};

struct KxEllipseValues {
  KxPoint3d centerPoint;
  double majorLength = 0.0;  // never below minorLength
  double minorLength = 0.0;
  // Set when the lengths were swapped; else the constructor's angle stays.
  std::optional<double> majorAngle;
};

struct KxImageValues {
  KxPoint3d insertionPoint;
  // The root document, or null for a list without one: then neither the
  // file name nor the scale is applied.
  KxDocumentInterface* document = nullptr;
  CString fileName;
  double scale = 1.0;
};

struct KxInsertValues {
  CString blockName;
  KxPoint3d insertionPoint;
  double xscale = 1.0;
  double yscale = 1.0;
  double rotation = 0.0;
};

struct KxLineValues {
  KxPoint3d startPoint;
  KxPoint3d endPoint;
};

struct KxPointValues {
  KxPoint3d insertionPoint;
};

struct KxPolyFaceValues {
  KxDocumentInterface* document = nullptr;
  const VARIANT* vertexList = nullptr;  // set first
  const VARIANT* faceList = nullptr;
};

struct KxPolyHatchValues {
  KxDocumentInterface* document = nullptr;
};

struct KxPolyLineValues {
  // The list's own copy of the client's array.
  const VARIANT* vertexArray = nullptr;
};

struct KxRectValues {
  KxPoint3d insertionPoint;
  double width = 0.0;
  double height = 0.0;
};

struct KxTextValues {
  KxPoint3d insertionPoint;
  CString textString;
};

struct KxViewPortValues {
  KxPoint3d center;
  double width = 0.0;
  double height = 0.0;
};

// --- the hook ------------------------------------------------------------------

// A new free entity carrying values, or null when it cannot be made.
template <class Values>
using KxEntityMaker = CKxFigure* (*)(const Values& values);

template <class Values>
struct KxEntityMakers {
  static inline KxEntityMaker<Values> maker = nullptr;
};

// Registers (or, with null, withdraws) the maker of one kind.
template <class Values>
void KxRegisterEntityMaker(KxEntityMaker<Values> maker) {
  KxEntityMakers<Values>::maker = maker;
}

template <class Values>
KxEntityMaker<Values> KxFindEntityMaker() {
  return KxEntityMakers<Values>::maker;
}

template <class Values>
struct KxEntityMakerRegistration {
  explicit KxEntityMakerRegistration(KxEntityMaker<Values> maker) { KxRegisterEntityMaker<Values>(maker); }
};
