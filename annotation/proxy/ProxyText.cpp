/*
 * Reads two layouts of text record into one set of values and builds the text entity from them.
 * The fields are read in the order the record holds them, and the first that fails ends the
 * reading with no entity made. The layouts differ just in that order, so they share the placement
 * reader and the builder.
 */
#include "annotation/proxy/ProxyText.h"

#include <cmath>

#include "annotation/text/Text.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"

namespace {

struct ProxyTextFields {
  KxPoint3d insertion;
  KxPoint3d normal;
  KxPoint3d direction;
  double height = 0.0;
  double widthFactor = 1.0;
  CString text;
};

// The rotation is the direction's angle in the normal's object plane.
KxObjectRef<CKxFigure> MakeText(const ProxyTextFields& read) {
  auto text = KxMakeObject<CKxText>(read.insertion, read.text);
  // A zero, infinite or NaN normal is left out: the text keeps the extrusion it was made with, and
  // nothing is divided by zero.
  const double length =
      std::sqrt(read.normal.x * read.normal.x + read.normal.y * read.normal.y + read.normal.z * read.normal.z);
  if (std::isfinite(length) && length > 0.0) {
    KxPoint3d normal = read.normal;
    KxVector::Normalize(normal);
    text->SetExtrusionValue(normal);
  }
  KxMatrix toWorld, toObject;
  KxMatrix::FromExtrusion(text->GetExtrusion(), toWorld);
  KxMatrix::Invert(toWorld, toObject);
  KxPoint3d origin, direction;
  KxMatrix::MultiplyPoint(toObject, KxPoint3d{}, origin);
  KxMatrix::MultiplyPoint(toObject, read.direction, direction);
  // A height of -2 becomes 1, while 0 passes through as it is.
  if (std::isfinite(read.height)) text->SetHeightValue(read.height < 0.0 ? 1.0 : read.height);
  if (std::isfinite(read.widthFactor)) text->SetWidthFactorValue(read.widthFactor);
  // Both ends went through the same matrix, so their difference is the direction in the object
  // plane. A direction along the normal has no angle there, and the rotation stays unset.
  if (direction.x != origin.x || direction.y != origin.y) text->SetRotationValue(KxAngle2d(origin, direction));
  return text;
}

bool ReadPlacement(KxProxyFieldReader& fields, ProxyTextFields& read) {
  return fields.ReadPoint(read.insertion) && fields.ReadPoint(read.normal) && fields.ReadPoint(read.direction);
}

}  // namespace

KxObjectRef<CKxFigure> KxProxyText(KxProxyFieldReader& fields) {
  ProxyTextFields read;
  double oblique = 0.0;
  if (!ReadPlacement(fields, read) || !fields.ReadDouble(read.height) || !fields.ReadDouble(read.widthFactor) ||
      !fields.ReadDouble(oblique) || !fields.ReadString(read.text)) {
    return nullptr;
  }
  return MakeText(read);
}

KxObjectRef<CKxFigure> KxProxyStyledText(KxProxyFieldReader& fields) {
  ProxyTextFields read;
  std::int32_t ignored = 0;
  double oblique = 0.0;
  if (!ReadPlacement(fields, read) || !fields.ReadString(read.text) || !fields.ReadInt(ignored) ||
      !fields.ReadInt(ignored) || !fields.ReadDouble(read.height) || !fields.ReadDouble(read.widthFactor) ||
      !fields.ReadDouble(oblique)) {
    return nullptr;
  }
  // The style's fields that follow (a point, a number, a font name, a
  // number) change nothing here: a record cut among them still gives its
  // text.
  return MakeText(read);
}
