#pragma once

// A drawing holding one of every entity kind and table record the module
// writes, built through its own members so that it comes out the same on
// every run. Values are ones a 4-byte float holds exactly, so the old-float
// forms keep them too.

#include <vector>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/geometry/PlineVertex.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/lights/Light.h"
#include "document/settings/SettingFields.h"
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
#include "tests/support/HexBytes.h"

namespace quarn::test {

// 2 x 1, 24 bits: a red and a green pixel.
inline std::vector<std::uint8_t> GoldenPictureBytes() {
  return HexBytes(R"(
    424D | 3E000000 | 0000 | 0000 | 36000000
    28000000 | 02000000 | 01000000 | 0100 | 1800
    00000000 | 08000000 | 00000000 | 00000000
    00000000 | 00000000
    0000FF | 00FF00 | 0000
  )");
}

// Each kind once in the Model, a few on a paper layout and on a layer of
// their own; fills on the closed kinds, a hatch with a hole; texts in a
// TrueType style (an aligned and a fit one among them, whose height and
// width follow from the face's measure) and in a shape-font style.
inline KxObjectRef<CQUARNDataBase> EveryKindDrawing() {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{3});
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 2.0);
  document->SetGridSpace({0.5, 0.5});
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 2.0);

  if (CKxLayer* frozen = CKxLayerList::LayerFromDispatch(document->GetLayers().Add(CString(u"Frozen")))) {
    frozen->SetFrozen(true);
  }
  document->GetLayers().Add(CString(u"Walls"));
  document->SetActiveLayer(u"Walls");
  CKxLights::Of(*document).Add(u"Sun");
  KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"tree.bmp", GoldenPictureBytes(), false);
  document->AddFileProperty(u"Title");
  document->AddFileProperty(u"Golden");

  CKxObList& model = document->GetModelEntities();
  auto* line = new CKxLine({0.0, 0.0, 0.0}, {10.0, 5.0, 0.0});
  model.Add(line);
  line->SetLayerNameText(u"Walls");
  line->SetPenColorValue(0xC3000005);
  model.Add(new CKxPoint({1.0, 2.0, 3.0}));

  auto* arc = new CKxArc({5.0, 5.0, 0.5}, 2.5, 0.25, 2.0);
  model.Add(arc);
  arc->Fill().put_FillMode(KxFillModeSolid);

  auto* circle = new CKxCircle({-4.0, 3.0, 0.0}, 1.5);
  model.Add(circle);
  circle->Fill().put_FillMode(KxFillModeHatchCross);
  circle->SetThicknessValue(0.75);

  auto* ellipse = new CKxEllipse();
  model.Add(ellipse);
  ellipse->SetCenterValue({2.0, -3.0, 0.0});
  ellipse->SetAxesValue(0.5, 4.0, 1.25);
  ellipse->SetAnglesValue(0.5, 5.5);

  auto* polyline = new CKxPolyLine(
      {PlineVertex(0.0, 0.0, 0.0, 0.0), PlineVertex(4.0, 0.0, 0.0, 0.5), PlineVertex(4.0, 4.0, 0.0, 0.0)},
      kKxPlineOpen);
  model.Add(polyline);
  polyline->SetPenWidthValue(0.25);

  auto* rectangle = new CKxRect({-8.0, -8.0, 0.0}, 3.0, 2.0);
  model.Add(rectangle);
  rectangle->SetRotationValue(0.5);
  rectangle->Fill().put_FillMode(KxFillModeSolid);

  model.Add(new CKx3DFace({KxPoint3d{0.0, 0.0, 1.0}, {2.0, 0.0, 1.0}, {2.0, 2.0, 1.5}, {0.0, 2.0, 1.5}}, 2));

  const KxPoint3d meshPoints[] = {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.5}};
  const LONG meshFaces[] = {1, 2, 3, 0, 1, 3, 4, 0};
  model.Add(new CKxPolyFace(meshPoints, meshFaces));

  auto* hatch = new CKxPolyHatch();
  model.Add(hatch);
  hatch->AppendBoundary({PlineVertex(10.0, 10.0, 0.0, 0.0), PlineVertex(20.0, 10.0, 0.0, 0.0),
                         PlineVertex(20.0, 20.0, 0.0, 0.0), PlineVertex(10.0, 20.0, 0.0, 0.0)},
                        0, true);
  hatch->AppendBoundary(
      {PlineVertex(12.0, 12.0, 0.0, 0.0), PlineVertex(14.0, 12.0, 0.0, 0.0), PlineVertex(14.0, 14.0, 0.0, 0.0)},
      CKxPolyHatch::kCombineExclude, true);
  hatch->Fill().put_FillMode(KxFillModeHatchDiagCross);
  hatch->Fill().put_hatchScale(2.0);
  hatch->Fill().put_hatchAngle(0.5);

  CKxLayOut* paper = KxDrawingTables::Of(*document).GetLayouts().Add(u"Sheet");
  paper->GetEntities().Add(new CKxLine({2.0, 0.0, 0.0}, {3.0, 0.5, 0.0}));
  paper->GetEntities().Add(new CKxCircle({1.0, 1.0, 0.0}, 0.5));
  paper->SetViewCenterValue({4.0, 5.0, 0.0});
  paper->SetViewSizeValue(20.0);

  // Texts come last, so that every record above keeps its handle. Below
  // 3.8 a record holds no alignment point, so the aligned and fit texts
  // reopened from those versions derive anew: their second saves differ.
  KxAddTextStyle(document->GetTextStyles(), u"Faces")->SetFontFileValue(u"Arial");
  CKxTextStyle* shapes = KxAddTextStyle(document->GetTextStyles(), u"Shapes");
  shapes->SetFontFileValue(u"hand.shx");
  shapes->SetWidthValue(0.75);
  const auto addText = [&](const char16_t* string, const char16_t* style, KxPoint3d insertion, double height,
                           double rotation, WORD hor, WORD ver) {
    auto* text = new CKxText(insertion, CString(string));
    model.Add(text);
    text->SetStyleNameValue(style);
    text->SetHeightValue(height);
    text->SetRotationValue(rotation);
    text->SetHorJustifyValue(hor);
    text->SetVerJustifyValue(ver);
    return text;
  };
  CKxText* room = addText(u"Room %%d 12", u"Faces", {1.5, -2.0, 0.0}, 2.5, 0.5, KxTextHorLeft, KxTextVerBottom);
  room->SetFlagValue(kKxTextBackward);
  room->SetWidthFactorValue(0.75);
  addText(u"Aligned", u"Faces", {-6.0, 8.0, 0.0}, 1.0, 0.0, KxTextHorAligned, KxTextVerBaseLine)
      ->SetAlignmentPointValue({2.0, 8.0, 0.0});
  addText(u"Fit %%U", u"Faces", {0.0, 12.0, 0.0}, 1.5, 0.0, KxTextHorFit, KxTextVerBaseLine)
      ->SetAlignmentPointValue({6.0, 14.0, 0.0});
  CKxText* shape = addText(u"Shape", u"Shapes", {-8.0, 0.25, 0.0}, 0.5, 6.0, KxTextHorCenter, KxTextVerCen);
  shape->SetFlagValue(kKxTextUpsideDown);
  shape->SetWidthFactorValue(1.5);
  addText(u"Right shape", u"Shapes", {3.0, 3.0, 0.0}, 2.0, 0.25, KxTextHorRight, KxTextVerTop);
  for (CKxText& text : KxLiveMembers<CKxText>(model)) text.Update();
  return document;
}

}  // namespace quarn::test
