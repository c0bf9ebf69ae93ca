/*
 * Reads the fields of one drawn record at a time and makes a circle, arc, polyline, line or mesh
 * of them. The fields are read in full before a figure is made, so a short record gives null and
 * never a half-filled figure. The three-point readers work out centre, radius and angles, then
 * share MakeCircle and MakeArc with the direct ones. Both mesh readers fill a KxPolyFaceMesh,
 * which MakeMesh flattens for the entity. Colour, layer and matrix are left to the decoder.
 */
#include "annotation/proxy/ProxyShapes.h"

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "core/geometry/Angle.h"
#include "core/geometry/Circle.h"
#include "core/geometry/Matrix.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyline/PolyLine.h"

namespace {

constexpr std::size_t kPointBytes = 24;
constexpr std::size_t kIntBytes = 4;
// The faces of both mesh records take the colour of the block they land in.
constexpr LONG kFaceColorByBlock = 256;

// A count of items of that size that the rest of the record can hold.
bool FitsInRecord(std::int64_t count, std::size_t itemBytes, const KxProxyFieldReader& fields) {
  // Dividing the bytes left, instead of multiplying the count, cannot overflow: with 100 bytes
  // left and 24 a point, 4 points fit and 5 do not. After a failed read Remaining is 0, so only a
  // count of 0 passes.
  return count >= 0 && static_cast<std::uint64_t>(count) <= fields.Remaining() / itemBytes;
}

bool ReadPoints(KxProxyFieldReader& fields, std::int64_t count, std::vector<KxPoint3d>& points) {
  // The check must precede the resize, or a damaged count could ask for an enormous allocation.
  if (!FitsInRecord(count, kPointBytes, fields)) return false;
  points.resize(static_cast<std::size_t>(count));
  for (KxPoint3d& point : points)
    if (!fields.ReadPoint(point)) return false;
  return true;
}

std::vector<PlineVertex> ToVertices(const std::vector<KxPoint3d>& points) {
  std::vector<PlineVertex> vertices;
  vertices.reserve(points.size());
  for (const KxPoint3d& point : points) vertices.emplace_back(point, 0.0, 0);
  return vertices;
}

KxObjectRef<CKxFigure> MakeCircle(const KxPoint3d& centre, double radius, const KxPoint3d* normal) {
  auto circle = KxMakeObject<CKxCircle>();
  circle->SetCenterValue(centre);
  circle->SetRadius(radius);
  // Without a normal the circle keeps the extrusion it was constructed with.
  if (normal) circle->SetExtrusionValue(*normal);
  return circle;
}

// An arc of the stored counter-clockwise kind covering the same points as
// one from start sweeping by sweep, whichever its sense.
KxObjectRef<CKxFigure> MakeArc(const KxPoint3d& centre, double radius, const KxPoint3d* normal, double start,
                               double sweep) {
  auto arc = KxMakeObject<CKxArc>();
  arc->SetCenterValue(centre);
  arc->SetRadius(radius);
  if (normal) arc->SetExtrusionValue(*normal);
  // A clockwise sweep is turned round by starting from its far end: start 1.0 with sweep -0.5
  // becomes start 0.5 with sweep 0.5.
  if (sweep < 0.0) {
    start += sweep;
    sweep = -sweep;
  }
  arc->SetStartAngle(start);
  // Measured from the start angle the arc itself reports, so the two angles stay sweep apart in
  // its own terms.
  arc->SetEndAngle(arc->GetStartAngle() + sweep);
  return arc;
}

// Centre of the circle through the record's first three points.
bool ReadCircleThrough3Points(KxProxyFieldReader& fields, KxPoint3d (&points)[3], KxPoint3d& centre) {
  for (KxPoint3d& point : points)
    if (!fields.ReadPoint(point)) return false;
  return KxCircleFrom3Points(points[0], points[1], points[2], centre);
}

}  // namespace

KxObjectRef<CKxFigure> KxProxyCircle(KxProxyFieldReader& fields) {
  KxPoint3d centre, normal;
  double radius = 0.0;
  if (!fields.ReadPoint(centre) || !fields.ReadDouble(radius) || !fields.ReadPoint(normal)) return nullptr;
  return MakeCircle(centre, radius, &normal);
}

KxObjectRef<CKxFigure> KxProxyCircleThrough3Points(KxProxyFieldReader& fields) {
  KxPoint3d points[3], centre;
  if (!ReadCircleThrough3Points(fields, points, centre)) return nullptr;
  // Any of the three points would give the radius, as all lie on the circle.
  return MakeCircle(centre, KxDistance3d(points[0], centre), nullptr);
}

KxObjectRef<CKxFigure> KxProxyArc(KxProxyFieldReader& fields) {
  KxPoint3d centre, normal, startVector;
  double radius = 0.0, sweep = 0.0;
  std::int32_t kind = 0;
  if (!fields.ReadPoint(centre) || !fields.ReadDouble(radius) || !fields.ReadPoint(normal) ||
      !fields.ReadPoint(startVector) || !fields.ReadDouble(sweep) || !fields.ReadInt(kind))
    return nullptr;
  KxPoint3d planeVector;
  // The start angle is counted in the arc's own plane, so the start vector is first brought into
  // the system of the normal; only its x and y are used then.
  KxMatrix::TransformByExtrusion(startVector, normal, planeVector);
  return MakeArc(centre, radius, &normal, KxVectorAngle2d(planeVector.x, planeVector.y), sweep);
}

// The three points give the arc's sense as well as its circle: it runs
// counter-clockwise from the first point to the last when the middle point
// lies on that way, else the other way round.
KxObjectRef<CKxFigure> KxProxyArcThrough3Points(KxProxyFieldReader& fields) {
  KxPoint3d points[3], centre;
  std::int32_t kind = 0;
  if (!ReadCircleThrough3Points(fields, points, centre) || !fields.ReadInt(kind)) return nullptr;
  const double first = KxAngle2d(centre, points[0]);
  const double middle = KxAngle2d(centre, points[1]);
  const double last = KxAngle2d(centre, points[2]);
  const double toLast = KxSweepFromAngles(first, last);
  // In degrees, points at 0, 90 and 180 give 90 < 180, so the arc starts at 0 and sweeps 180. With
  // the middle point at 270 the test fails, and the arc starts at 180 and sweeps 180 to reach 0.
  const bool counterClockwise = KxSweepFromAngles(first, middle) < toLast;
  const double start = counterClockwise ? first : last;
  const double sweep = counterClockwise ? toLast : KxSweepFromAngles(last, first);
  return MakeArc(centre, KxDistance3d(points[0], centre), nullptr, start, sweep);
}

KxObjectRef<CKxFigure> KxProxyPolyline(KxProxyFieldReader& fields, bool closed, WORD fillWord) {
  std::int32_t count = 0;
  std::vector<KxPoint3d> points;
  // A negative count, or one the record cannot hold, gives null; a count of 0 passes and makes a
  // polyline without vertices.
  if (!fields.ReadInt(count) || !ReadPoints(fields, count, points)) return nullptr;
  auto polyline = KxMakeObject<CKxPolyLine>(ToVertices(points), closed ? kKxPlineClosed : kKxPlineOpen);
  polyline->Fill().SetFillMode(fillWord);
  return polyline;
}

KxObjectRef<CKxFigure> KxProxyLine(KxProxyFieldReader& fields) {
  KxPoint3d start, end;
  if (!fields.ReadPoint(start) || !fields.ReadPoint(end)) return nullptr;
  auto line = KxMakeObject<CKxLine>();
  line->SetStartValue(start);
  line->SetEndValue(end);
  return line;
}

std::optional<KxPolyFaceMesh> KxReadProxyGridMesh(KxProxyFieldReader& fields) {
  std::int32_t rows = 0, columns = 0;
  // Negative counts are refused one by one, because the product of two would look valid: -2 times
  // -3 is 6.
  if (!fields.ReadInt(rows) || !fields.ReadInt(columns) || rows < 0 || columns < 0) return std::nullopt;
  std::vector<KxPoint3d> points;
  // Widened before multiplying, as two large 32-bit counts could overflow.
  if (!ReadPoints(fields, std::int64_t{rows} * columns, points)) return std::nullopt;
  KxPolyFaceMesh mesh{std::move(points), {}};
  const LONG c = columns;
  // Vertices are numbered from 1, row after row. With 3 columns the first cell gets 1, 4, 5, 2,
  // going round its edge. Fewer than two rows or columns give no faces.
  for (LONG i = 0; i + 1 < rows; ++i)
    for (LONG j = 0; j + 1 < c; ++j)
      mesh.faces.push_back({i * c + j + 1, (i + 1) * c + j + 1, (i + 1) * c + j + 2, i * c + j + 2, kFaceColorByBlock});
  return mesh;
}

// A face takes at most four of its numbers and is filled up by repeating
// the last number read, by it or by a face before it.
std::optional<KxPolyFaceMesh> KxReadProxyShellMesh(KxProxyFieldReader& fields) {
  std::int32_t vertexCount = 0, faceCount = 0;
  std::vector<KxPoint3d> points;
  // Each face needs at least its own count, 4 bytes, so the face count can be bounded before it is
  // used to reserve memory.
  if (!fields.ReadInt(vertexCount) || !ReadPoints(fields, vertexCount, points) || !fields.ReadInt(faceCount) ||
      !FitsInRecord(faceCount, kIntBytes, fields))
    return std::nullopt;
  KxPolyFaceMesh mesh{std::move(points), {}};
  mesh.faces.reserve(static_cast<std::size_t>(faceCount));
  // Lives outside the loop because a face without numbers is filled from the face before it.
  std::int32_t last = 0;
  for (std::int32_t f = 0; f < faceCount; ++f) {
    std::int32_t count = 0;
    if (!fields.ReadInt(count)) return std::nullopt;
    // Only a negative count announces numbers: -3 means three follow, while 0 or more means none.
    // Widening before the negation keeps the lowest 32-bit value from overflowing.
    const std::int64_t numbers = count < 0 ? -std::int64_t{count} : 0;
    if (!FitsInRecord(numbers, kIntBytes, fields)) return std::nullopt;
    KxPolyFaceFace face{};
    for (std::int64_t n = 0; n < numbers; ++n) {
      if (!fields.ReadInt(last)) return std::nullopt;
      // Numbers past the fourth are still read, so that the next face starts at the right place,
      // and they still update last.
      if (n < 4) face[static_cast<std::size_t>(n)] = last;
    }
    // A face given as -3, 5, 6, 7 becomes 5, 6, 7, 7.
    for (std::int64_t n = numbers; n < 4; ++n) face[static_cast<std::size_t>(n)] = last;
    face[4] = kFaceColorByBlock;
    mesh.faces.push_back(face);
  }
  return mesh;
}

namespace {

// Lays the faces end to end, five values each: four vertex numbers and the colour. A mesh that
// could not be read becomes null.
KxObjectRef<CKxFigure> MakeMesh(std::optional<KxPolyFaceMesh> mesh) {
  if (!mesh) return nullptr;
  std::vector<LONG> faces;
  faces.reserve(mesh->faces.size() * std::tuple_size_v<KxPolyFaceFace>);
  for (const KxPolyFaceFace& face : mesh->faces) faces.insert(faces.end(), face.begin(), face.end());
  return KxMakeObject<CKxPolyFace>(mesh->vertices, faces);
}

}  // namespace

KxObjectRef<CKxFigure> KxProxyGridMesh(KxProxyFieldReader& fields) { return MakeMesh(KxReadProxyGridMesh(fields)); }

KxObjectRef<CKxFigure> KxProxyShellMesh(KxProxyFieldReader& fields) { return MakeMesh(KxReadProxyShellMesh(fields)); }
