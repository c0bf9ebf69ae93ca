// The factories of CKxEntityList: each reads its points (in argument order;
// the first that does not convert ends the call before anything is made),
// prepares the values and lets the kind's maker build the entity.

#include <optional>
#include <utility>

#include "core/figure/Figure.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/variant/VariantPoints.h"
#include "document/entities/DimensionTextPositions.h"
#include "document/entities/EntityList.h"
#include "document/entities/EntityMakers.h"
#include "document/entities/EntitySettingsTargets.h"
#include "document/settings/DocumentSettings.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTableEntry.h"
#include "document/xref/ExternalReferences.h"
#include "platform/com/Variant.h"

namespace {

// The type of values picks the maker, so a factory chooses the entity kind just by the struct it
// fills. A kind without a maker gives null, which Finish passes on as a null result.
template <class Values>
CKxFigure* Make(const Values& values) {
  const KxEntityMaker<Values> maker = KxFindEntityMaker<Values>();
  return maker ? maker(values) : nullptr;
}

// Reads every point in order; false at the first that does not convert.
template <class... Points>
bool ReadPoints(std::pair<const VARIANT*, KxPoint3d*> first, Points... rest) {
  // Takes the first pair and recurses on the rest, so with three pairs a bad second one leaves the
  // first point written and the third unread. The targets belong to the caller, which drops them
  // on false.
  if (!VariantToPoint(*first.first, *first.second)) return false;
  if constexpr (sizeof...(rest) > 0) {
    return ReadPoints(rest...);
  } else {
    return true;
  }
}

// Pairs two addresses and converts nothing. C++ leaves the order of evaluating arguments open, yet
// the points are still read in the order written, since the reading happens inside ReadPoints.
// Both variables must outlive that call.
std::pair<const VARIANT*, KxPoint3d*> In(const VARIANT& value, KxPoint3d& point) { return {&value, &point}; }

// Rectangle and viewport: a point where the entity is placed, and its size;
// none when the point does not convert.
template <class Values>
std::optional<Values> PlacedWithSize(const VARIANT& point, KxPoint3d Values::*place, double width, double height) {
  // place says which field of Values takes the point, as the two structs name it differently
  // (insertionPoint, center).
  Values values;
  if (!ReadPoints(In(point, values.*place))) return std::nullopt;
  values.width = width;
  values.height = height;
  return values;
}

// Text and attribute: style, height and justification from the document.
void ApplyTextSettings(CKxFigure* entity, KxDocumentInterface* document, double height) {
  const KxDrawingTables* tables = KxDrawingTables::Of(document);
  const KxDocumentSettings* settings = KxDocumentSettings::Of(document);
  auto* text = dynamic_cast<KxStyledTextEntity*>(entity);
  // A null entity ends here too, since dynamic_cast of null gives null; callers can therefore pass
  // the maker's result untested.
  if (!text || !tables || !settings) return;
  const KxDrawingSettings& values = settings->GetValues();
  CKxObject* style = tables->GetActiveTextStyle();
  if (style) text->SetTextStyle(style, KxTableEntryName(style));
  const auto* styleHeight = dynamic_cast<const KxTextStyleHeight*>(style);
  // The first height above zero wins: the argument, the style's, the document's, then 1.0. With
  // height 0, a style height of 0 and an active height of 2.5 the text gets 2.5; with height 3
  // neither of the others is used. A missing style, or one without KxTextStyleHeight, counts as no
  // height.
  if (height > 0.0) {
    text->SetTextHeight(height);
  } else if (styleHeight && styleHeight->GetTextStyleHeight() > 0.0) {
    text->SetTextHeight(styleHeight->GetTextStyleHeight());
  } else if (values.activeTextHeight > 0.0) {
    text->SetTextHeight(values.activeTextHeight);
  } else {
    text->SetTextHeight(1.0);
  }
  text->SetTextJustify(values.activeTextHorJustify, values.activeTextVerJustify);
}

// A dimension of values, with the document's active dimension style.
CKxFigure* MakeDimension(const KxDimensionValues& values, KxDocumentInterface* document) {
  CKxFigure* entity = Make(values);
  const KxDrawingTables* tables = KxDrawingTables::Of(document);
  auto* dimension = dynamic_cast<KxStyledDimensionEntity*>(entity);
  // An entity that takes no style, or a document without tables, still yields the entity, just
  // without a style set; null comes back only when Make gave null.
  if (!dimension || !tables) return entity;
  if (CKxObject* style = tables->GetActiveDimStyle()) dimension->SetDimStyle(style, KxTableEntryName(style));
  return entity;
}

// Aligned and rotated: the two extension-line points and the line position,
// read in that order; the text where textPosition puts it.
template <class TextPosition>
CKxFigure* MakeLinearDimension(int type, std::optional<double> rotation, const VARIANT& extLine1Point,
                               const VARIANT& extLine2Point, const VARIANT& linePosition, TextPosition textPosition,
                               KxDocumentInterface* document) {
  KxPoint3d p1, p2;
  KxDimensionValues values;
  if (!ReadPoints(In(extLine1Point, p1), In(extLine2Point, p2), In(linePosition, values.linePosition))) {
    return nullptr;
  }
  values.dimType = type;
  // Empty for an aligned dimension, the angle for a rotated one; an angle of 0.0 is still a value
  // and not the same as none.
  values.rotation = rotation;
  values.defPoint1 = p1;
  values.defPoint2 = p2;
  values.textPosition = textPosition(p1, p2, values.linePosition);
  return MakeDimension(values, document);
}

// Diameter and radial: the definition point, then the line position (read
// in that order), the text midway.
CKxFigure* MakeCentredDimension(int type, const VARIANT& defPoint, const VARIANT& linePosition,
                                KxDocumentInterface* document) {
  KxPoint3d point;
  KxDimensionValues values;
  if (!ReadPoints(In(defPoint, point), In(linePosition, values.linePosition))) return nullptr;
  values.dimType = type;
  values.defPoint1 = point;
  // From point (10, 0) and line position (0, 0) the text goes to (5, 0).
  values.textPosition = KxMidPoint(point, values.linePosition);
  return MakeDimension(values, document);
}

}  // namespace

// The vertices go to the maker as the caller's VARIANT, unread; what a bad list leads to is the
// maker's decision, and a null from it ends in a null result.
IDispatch* CKxEntityList::Add3DFace(const VARIANT& vertexList, bool append) {
  return Finish(Make(Kx3DFaceValues{GetDocument(), &vertexList}), append, false);
}

IDispatch* CKxEntityList::AddArc(const VARIANT& centerPoint, double radius, double startAngle, double endAngle,
                                 bool append) {
  KxArcValues values;
  if (!ReadPoints(In(centerPoint, values.centerPoint))) return nullptr;
  // Both angles are by-value parameters, so normalizing them in place leaves the caller's numbers
  // alone. It must come before they are copied into values.
  KxNormalizeAngle(startAngle);
  KxNormalizeAngle(endAngle);
  values.radius = radius;
  values.startAngle = startAngle;
  values.endAngle = endAngle;
  return Finish(Make(values), append, false);
}

IDispatch* CKxEntityList::AddAttrib(SHORT invisibleMode, const CString& tagString, const CString& promptString,
                                    const CString& valueString, const VARIANT& insPoint, double height, bool append) {
  KxAttribValues values;
  if (!ReadPoints(In(insPoint, values.insertionPoint))) return nullptr;
  values.tagString = tagString;
  values.promptString = promptString;
  values.valueString = valueString;
  // The widening keeps the sign: -1 stays -1 as a LONG, and 0 stays 0.
  values.invisible = static_cast<LONG>(invisibleMode);
  CKxFigure* entity = Make(values);
  ApplyTextSettings(entity, GetDocument(), height);
  return Finish(entity, append, false);
}

IDispatch* CKxEntityList::AddCircle(const VARIANT& centerPoint, double radius, bool append) {
  KxCircleValues values;
  if (!ReadPoints(In(centerPoint, values.centerPoint))) return nullptr;
  values.radius = radius;
  return Finish(Make(values), append, false);
}

IDispatch* CKxEntityList::AddDimAligned(const VARIANT& extLine1Point, const VARIANT& extLine2Point,
                                        const VARIANT& linePosition, bool append) {
  CKxFigure* entity = MakeLinearDimension(kKxDimAligned, std::nullopt, extLine1Point, extLine2Point, linePosition,
                                          KxAlignedDimTextPosition, GetDocument());
  return Finish(entity, append, false);
}

IDispatch* CKxEntityList::AddDimRotated(const VARIANT& extLine1Point, const VARIANT& extLine2Point,
                                        const VARIANT& linePosition, double rotationAngle, bool append) {
  // Adapts the four-argument helper to the three points MakeLinearDimension passes; the angle is
  // captured by value and also goes in as the dimension's rotation.
  const auto textPosition = [rotationAngle](const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& line) {
    return KxRotatedDimTextPosition(p1, p2, line, rotationAngle);
  };
  CKxFigure* entity = MakeLinearDimension(kKxDimRotated, rotationAngle, extLine1Point, extLine2Point, linePosition,
                                          textPosition, GetDocument());
  return Finish(entity, append, false);
}

IDispatch* CKxEntityList::AddDimAngular(const VARIANT& angleVertex, const VARIANT& firstEndPoint,
                                        const VARIANT& secondEndPoint, const VARIANT& linePosition, bool append) {
  KxPoint3d vertex, first, second;
  KxDimensionValues values;
  if (!ReadPoints(In(angleVertex, vertex), In(firstEndPoint, first), In(secondEndPoint, second),
                  In(linePosition, values.linePosition))) {
    return nullptr;
  }
  values.dimType = kKxDimAngular;
  // The vertex takes defPoint1 and the two ends take defPoint3 and defPoint4; defPoint2 is not set
  // here, unlike in the linear dimensions.
  values.defPoint1 = vertex;
  values.defPoint3 = first;
  values.defPoint4 = second;
  values.textPosition = KxAngularDimTextPosition(vertex, first, second, values.linePosition);
  return Finish(MakeDimension(values, GetDocument()), append, false);
}

IDispatch* CKxEntityList::AddDimDiameter(const VARIANT& defPoint1, const VARIANT& defPoint2, bool append) {
  return Finish(MakeCentredDimension(kKxDimDiameter, defPoint1, defPoint2, GetDocument()), append, false);
}

// DefPoint2 is read first.
IDispatch* CKxEntityList::AddDimRadial(const VARIANT& centerPoint, const VARIANT& defPoint2, bool append) {
  // The arguments change places: defPoint2 is stored as the definition point defPoint1, and
  // centerPoint serves as the line position.
  return Finish(MakeCentredDimension(kKxDimRadial, defPoint2, centerPoint, GetDocument()), append, false);
}

IDispatch* CKxEntityList::AddEllipse(const VARIANT& centerPoint, double majorLength, double minorLength, bool append) {
  KxEllipseValues values;
  if (!ReadPoints(In(centerPoint, values.centerPoint))) return nullptr;
  // The larger length must end up as majorLength. Lengths 2 and 5 become 5 and 2, and majorAngle
  // is set to KX_PI_2 to make up for the swap. Equal lengths take this branch too: the swap then
  // changes nothing, but the angle is still set.
  if (minorLength >= majorLength) {
    std::swap(majorLength, minorLength);
    values.majorAngle = KX_PI_2;
  }
  values.majorLength = majorLength;
  values.minorLength = minorLength;
  return Finish(Make(values), append, false);
}

IDispatch* CKxEntityList::AddImage(const CString& fileName, const VARIANT& insertionPoint, double scale, bool append) {
  KxImageValues values;
  if (!ReadPoints(In(insertionPoint, values.insertionPoint))) return nullptr;
  // The image gets the root document, where the face, polyface and hatch makers get the list's own
  // document.
  values.document = KxExternalReferences::RootOf(GetDocument());
  values.fileName = fileName;
  values.scale = scale;
  return Finish(Make(values), append, false);
}

IDispatch* CKxEntityList::AddLine(const VARIANT& startPoint, const VARIANT& endPoint, bool append) {
  KxLineValues values;
  if (!ReadPoints(In(startPoint, values.startPoint), In(endPoint, values.endPoint))) return nullptr;
  return Finish(Make(values), append, false);
}

IDispatch* CKxEntityList::AddPoint(const VARIANT& point, bool append) {
  KxPointValues values;
  if (!ReadPoints(In(point, values.insertionPoint))) return nullptr;
  return Finish(Make(values), append, false);
}

IDispatch* CKxEntityList::AddPolyFace(const VARIANT& vertexList, const VARIANT& faceList, bool append) {
  return Finish(Make(KxPolyFaceValues{GetDocument(), &vertexList, &faceList}), append, false);
}

IDispatch* CKxEntityList::AddPolyHatch(bool append) {
  return Finish(Make(KxPolyHatchValues{GetDocument()}), append, false);
}

IDispatch* CKxEntityList::AddPolyLine(const VARIANT& vertexArray, bool append) {
  // The polyline reads a copy: the client's array stays untouched.
  const CVariant copy(vertexArray);
  // The values hold a pointer into copy, which must therefore live until the maker has returned.
  return Finish(Make(KxPolyLineValues{&copy.get()}), append, false);
}

IDispatch* CKxEntityList::AddRect(const VARIANT& insertionPoint, double width, double height, bool append) {
  const auto values = PlacedWithSize(insertionPoint, &KxRectValues::insertionPoint, width, height);
  // Nothing is made when the point did not convert; width and height go to the maker as given.
  return values ? Finish(Make(*values), append, false) : nullptr;
}

IDispatch* CKxEntityList::AddText(const CString& textString, const VARIANT& insertionPoint, double height,
                                  bool append) {
  KxTextValues values;
  if (!ReadPoints(In(insertionPoint, values.insertionPoint))) return nullptr;
  values.textString = textString;
  CKxFigure* entity = Make(values);
  // As for attributes, a null entity is accepted here and again by Finish, so a missing maker
  // needs no test of its own.
  ApplyTextSettings(entity, GetDocument(), height);
  return Finish(entity, append, false);
}

IDispatch* CKxEntityList::AddViewPort(const VARIANT& centerPoint, double width, double height, bool append) {
  const auto values = PlacedWithSize(centerPoint, &KxViewPortValues::center, width, height);
  return values ? Finish(Make(*values), append, false) : nullptr;
}
