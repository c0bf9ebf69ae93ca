// Writes a drawing with one entity of every kind the readers know, each with
// the optional parts its records carry (fill, hatch, thickness, extrusion,
// widths and bulges, rare strings, an insert array), so that the fuzz seeds
// reach every entity record and not only the sample's lines.
//
//     fuzz_seed_drawing OUT.qnb

#include <cstdio>
#include <vector>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/inserts/Insert.h"
#include "annotation/text/Text.h"
#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "fuzz/FuzzDrawing.h"

namespace {

// Corners run counter-clockwise from (x, y), and a bulge belongs to the segment that starts at its
// vertex. Square(10, 0, 3, 0.4) gives (10, 0), (13, 0), (13, 3), (10, 3) with 0.4 on the first and
// -0.4 on the last, so the bottom and the closing left side curve in opposite senses.
std::vector<PlineVertex> Square(double x, double y, double side, double bulge) {
  return {PlineVertex(x, y, 0, bulge), PlineVertex(x + side, y, 0, 0), PlineVertex(x + side, y + side, 0, 0),
          PlineVertex(x, y + side, 0, -bulge)};
}

// figure joins entities on layer "0"; the list holds the creation reference.
template <class Figure>
Figure& Placed(CQUARNDataBase& document, CKxObList& entities, Figure* figure) {
  figure->SetDocument(&document);
  figure->SetLayerNameText(u"0");
  entities.Add(figure);
  // The figure is already in the list here, so values that callers set through this reference
  // still reach the saved entity.
  return *figure;
}

template <class Figure>
void Hatched(Figure& figure) {
  figure.Fill().SetFillSettings(1, nullptr, nullptr);
  figure.Fill().SetHatchBlock(u"HATCHED");
  figure.Fill().SetHatchScale(2.0);
  figure.Fill().SetHatchAngle(0.25);
}

// Each entity goes into the model list except the circle of PART, which goes into that block's own
// list. Setters may run after Placed because nothing is written until main saves the document.
void BuildDrawing(CQUARNDataBase& document) {
  CKxObList& model = document.GetModelEntities();

  CKxLine& line = Placed(document, model, new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{4, 2, 1}));
  line.SetThicknessValue(0.5);
  // A unit vector (0.36 + 0.64 = 1) tilted off the Z axis, so that it differs from the usual
  // extrusion of (0, 0, 1).
  line.SetExtrusionValue(KxPoint3d{0, 0.6, 0.8});
  line.SetLabel(u"label");
  line.SetURL(u"https://example.invalid/");
  line.SetToolTip(u"tip");

  Placed(document, model, new CKxPoint(KxPoint3d{1, 2, 3}));
  Hatched(Placed(document, model, new CKxArc(KxPoint3d{5, 5, 0}, 2.0, 0.5, 2.5)));
  Hatched(Placed(document, model, new CKxCircle(KxPoint3d{-5, 5, 0}, 1.5)));

  auto& ellipse = Placed(document, model, new CKxEllipse);
  ellipse.SetCenterValue(KxPoint3d{0, -5, 0});
  ellipse.SetAxesValue(0.3, 4.0, 2.0);
  // 0 to 4 stops short of a full turn, so the ellipse is an open arc.
  ellipse.SetAnglesValue(0.0, 4.0);

  // The closed flag gives the last vertex a segment back to the first; without it the bulge of
  // -0.4 there would have nothing to bend.
  auto& polyline = Placed(document, model, new CKxPolyLine(Square(10, 0, 3, 0.4), kKxPlineClosed));
  polyline.Fill().SetFillSettings(1, nullptr, nullptr);
  polyline.SetThicknessValue(0.25);

  auto& rect = Placed(document, model, new CKxRect(KxPoint3d{-10, 0, 0}, 4.0, 2.0));
  rect.SetRotationValue(0.3);
  Hatched(rect);

  Placed(document, model,
         new CKx3DFace(
             CKx3DFace::Corners{KxPoint3d{0, 0, 0}, KxPoint3d{1, 0, 0}, KxPoint3d{1, 1, 1}, KxPoint3d{0, 1, 1}}, 5));
  const KxPoint3d meshVertices[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
  // Two faces of five numbers each. Corners count from 1 into meshVertices, so 1 2 3 and 1 3 4 are
  // triangles that share the edge between vertices 1 and 3.
  const LONG meshFaces[] = {1, 2, 3, 0, 256, 1, 3, 4, 0, 256};
  Placed(document, model, new CKxPolyFace(meshVertices, meshFaces));

  auto& hatch = Placed(document, model, new CKxPolyHatch);
  hatch.AppendBoundary(Square(20, 0, 10, 0), 0, true);
  // An arc rises by its bulge times half its chord, here 0.5 * 2 = 1, so the lower side dips to y
  // = 1 and the inner boundary stays within the outer one.
  hatch.AppendBoundary(Square(22, 2, 4, 0.5), CKxPolyHatch::kCombineExclude, true);
  Hatched(hatch);

  // The doubled backslash keeps \U+00B0 as seven characters in the string, an escape for the text
  // code to decode just like %%c, instead of a character made by the compiler.
  auto& text = Placed(document, model, new CKxText(KxPoint3d{0, 10, 0}, CString(u"%%c 12 \\U+00B0")));
  text.SetHeightValue(2.5);
  text.SetRotationValue(0.25);
  text.SetHorJustifyValue(KxTextHorFit);
  text.SetVerJustifyValue(KxTextVerBaseLine);
  text.SetFlagValue(kKxTextBackward);
  text.SetWidthFactorValue(0.75);
  // Fit justification stretches text between two points, so it needs this one besides the
  // insertion point.
  text.SetAlignmentPointValue(KxPoint3d{12, 13, 0});

  CKxBlock* block = KxAddBlock(document.GetBlocks(), CString(u"PART"), KxPoint3d{0, 0, 0});
  // Placed serves here with the block's list instead of the model's; a block that could not be
  // made stays without its circle.
  if (block && block->GetEntityList()) {
    Placed(document, *block->GetEntityList(), new CKxCircle(KxPoint3d{0, 0, 0}, 1.0));
  }
  auto& insert = Placed(document, model, new CKxInsert);
  insert.SetBlockNameValue(u"PART");
  insert.SetInsertionPointValue(KxPoint3d{30, 30, 0});
  insert.SetRotationValue(0.5);
  insert.SetScalesValue(2.0, -1.0, 1.0);
  // 2 by 3 makes six copies of the block.
  insert.SetArrayValue(2, 3, 5.0, 6.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fuzz_seed_drawing OUT.qnb\n", stderr);
    return 2;
  }
  auto document = quarn::fuzz::NewDocument();
  BuildDrawing(*document);
  if (!document->SaveDocument(CString::FromUtf8(argv[1]))) {
    std::fprintf(stderr, "fuzz_seed_drawing: file error %ld\n", static_cast<long>(document->GetFileError()));
    return 1;
  }
  return 0;
}
