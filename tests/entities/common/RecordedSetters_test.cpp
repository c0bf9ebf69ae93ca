// The client setters that write the undo record, the change and the modified
// mark in that order: the one record holds the entity as it was, so reading
// it back (an undo) brings every old value back, and the drawing is marked.
// A refused value records and changes nothing, yet still marks the drawing.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "core/undo/Undo.h"
#include "core/variant/PointVariants.h"
#include "entities/image/Image.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ClientPoint;

// A table of cases drives both tests: each case makes an entity, flattens what the setter may
// change into a list of doubles, and calls the setter once the entity is in the drawing. The first
// test then reads the undo record back into the same entity and compares the lists; the second
// expects the list unchanged and no record. The constant is the distance from a record's start to
// the data ReadUndo takes, so a record at offset 100 is read from 120.
constexpr ULONGLONG kRecordHeadBytes = 20;

std::vector<double> ExtrusionOf(const CKxFigure& figure) {
  const KxPoint3d& e = figure.GetExtrusion();
  return {e.x, e.y, e.z};
}

// Every vertex with its bulge, then the extrusion.
std::vector<double> PolyLineState(const CKxFigure& figure) {
  // Three vertices and the extrusion give 12 + 3 = 15 numbers; inserting a vertex gives 19, so a
  // changed vertex count shows as well.
  std::vector<double> state;
  for (const PlineVertex& v : static_cast<const CKxPolyLine&>(figure).GetVertices()) {
    state.insert(state.end(), {v.x, v.y, v.z, v.bulge});
  }
  const std::vector<double> extrusion = ExtrusionOf(figure);
  state.insert(state.end(), extrusion.begin(), extrusion.end());
  return state;
}

std::vector<double> ImageState(const CKxFigure& figure) {
  const auto& image = static_cast<const CKxImage&>(figure);
  // The scale comes first, then x, y and z of each clip vertex; bulges are not part of the
  // comparison. MakeImage's three vertices give 10 numbers.
  std::vector<double> state{image.GetImageScale()};
  for (const PlineVertex& v : image.GetClipVertices()) state.insert(state.end(), {v.x, v.y, v.z});
  return state;
}

std::vector<double> RectState(const CKxFigure& figure) {
  const auto& rect = static_cast<const CKxRect&>(figure);
  const KxPoint3d& corner = rect.GetInsertionPoint();
  return {corner.x, corner.y, corner.z, rect.GetWidth(), rect.GetHeight()};
}

CKxFigure* MakePolyLine() {
  // Every vertex has a different bulge, so an undo that put one back on the wrong vertex would
  // show.
  return new CKxPolyLine({PlineVertex(0, 0, 0, 0.5), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, -0.25)}, 0);
}

CKxFigure* MakeImage() {
  auto* image = new CKxImage;
  image->SetImageScaleValue(2.0);
  // The image clip case tests this same setter; here the image is in no drawing yet.
  image->SetClipVertices({{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 2, 0, 0}});
  return image;
}

CKxFigure* MakeRect() { return new CKxRect(KxPoint3d{1, 2, 0}, 3.0, 2.0); }

// The cast is unchecked, so the figure must be one that MakePolyLine made.
CKxPolyLine& PolyLine(CKxFigure& figure) { return static_cast<CKxPolyLine&>(figure); }

CVariant ClientNumbers(std::vector<double> numbers) {
  CVariant list;
  DoublesToVariant(*list.ptr(), numbers.data(), numbers.size(), VT_R8);
  return list;
}

// The cases pass the temporary's get() straight to a setter; the temporary lives until that call's
// full expression ends, so the list is there throughout the call.
CVariant ClientPoints(const std::vector<KxPoint3d>& points) {
  CVariant list;
  PointsToVariant(points.data(), points.size(), *list.ptr());
  return list;
}

// The entity a case starts from, what of it the setter may change, and the
// setter call.
struct SetterCase {
  const char* name;
  std::function<CKxFigure*()> make;
  std::function<std::vector<double>(const CKxFigure&)> state;
  // Some cases also check the setter's return value in here.
  std::function<void(CKxFigure&)> change;
};

class RecordedSetters : public quarn::test::EntityDrawing {};

TEST_F(RecordedSetters, AnUndoBringsTheOldValuesBackAndTheDrawingIsMarked) {
  const SetterCase cases[] = {
      {"polyline vertex list", MakePolyLine, PolyLineState,
       [](CKxFigure& f) {
         EXPECT_TRUE(PolyLine(f).SetVertexList(ClientPoints({{1, 1, 0}, {2, 2, 0}}).get()));
       }},
      {"polyline bulge list", MakePolyLine, PolyLineState,
       [](CKxFigure& f) {
         EXPECT_TRUE(PolyLine(f).SetBulgeList(ClientNumbers({1, 2, 3}).get()));
       }},
      {"polyline bulge", MakePolyLine, PolyLineState, [](CKxFigure& f) { EXPECT_TRUE(PolyLine(f).SetBulge(1, 0.75)); }},
      {"polyline vertex", MakePolyLine, PolyLineState,
       [](CKxFigure& f) {
         EXPECT_TRUE(PolyLine(f).SetVertexAt(2, {7, 8, 9}));
       }},
      {"polyline inserted vertex", MakePolyLine, PolyLineState,
       [](CKxFigure& f) {
         EXPECT_TRUE(PolyLine(f).InsertVertex(1, {5, -5, 0}, 0.1));
       }},
      {"polyline removed vertex", MakePolyLine, PolyLineState,
       [](CKxFigure& f) { EXPECT_TRUE(PolyLine(f).RemoveVertex(0)); }},
      {"move", MakePolyLine, PolyLineState,
       [](CKxFigure& f) { f.Move(ClientPoint(0, 0, 0).get(), ClientPoint(3, 4, 5).get()); }},
      {"rotate", MakePolyLine, PolyLineState, [](CKxFigure& f) { f.Rotate(ClientPoint(1, 1, 0).get(), 0.5); }},
      {"scale", MakePolyLine, PolyLineState, [](CKxFigure& f) { f.Scale(ClientPoint(1, 1, 0).get(), 3.0); }},
      {"extrusion", MakePolyLine, PolyLineState,
       [](CKxFigure& f) { f.SetExtrusionVector(ClientPoint(0, 3, 4).get()); }},
      {"image scale", MakeImage, ImageState, [](CKxFigure& f) { static_cast<CKxImage&>(f).SetImageScale(7.0); }},
      {"image clip", MakeImage, ImageState,
       [](CKxFigure& f) {
         static_cast<CKxImage&>(f).SetClipVertices({{1, 1, 0, 0.5}, {3, 1, 0, 0}});
       }},
      {"rectangle width", MakeRect, RectState,
       [](CKxFigure& f) { EXPECT_TRUE(static_cast<CKxRect&>(f).SetWidth(8.0)); }},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    CKxFigure* figure = AddToModel(c.make());
    const std::vector<double> before = c.state(*figure);
    c.change(*figure);
    // Without this a setter that did nothing to the entity would pass the undo comparison below.
    EXPECT_NE(c.state(*figure), before) << "the change did not take";
    EXPECT_TRUE(document->IsModified());
    // Stops the test if it fails, as the offset of record 0 is asked for next.
    ASSERT_EQ(Undo().GetRecordCount(), 1u);
    Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0) + kRecordHeadBytes), CFile::begin);
    ASSERT_TRUE(figure->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
    // Exact equality is expected even for the rotate case, since the old doubles are read back
    // rather than computed by turning the other way.
    EXPECT_EQ(c.state(*figure), before);
  }
}

TEST_F(RecordedSetters, ARefusedValueRecordsAndChangesNothingButMarksTheDrawing) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const SetterCase cases[] = {
      {"extrusion from no point", MakePolyLine, PolyLineState,
       [](CKxFigure& f) { f.SetExtrusionVector(CVariant(2.0).get()); }},
      {"rectangle width not finite", MakeRect, RectState,
       [](CKxFigure& f) { EXPECT_FALSE(static_cast<CKxRect&>(f).SetWidth(kNaN)); }},
      {"rectangle corner from no point", MakeRect, RectState,
       [](CKxFigure& f) { EXPECT_FALSE(static_cast<CKxRect&>(f).SetInsertionPoint(CVariant(u"1,2").get())); }},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    CKxFigure* figure = AddToModel(c.make());
    const std::vector<double> before = c.state(*figure);
    c.change(*figure);
    // A stored NaN would be caught here too, because NaN equals nothing, not even itself.
    EXPECT_EQ(c.state(*figure), before);
    // The refusal has to come before an undo record is written, while the mark below is set all
    // the same.
    EXPECT_EQ(Undo().GetRecordCount(), 0u);
    EXPECT_TRUE(document->IsModified());
  }
}

}  // namespace
