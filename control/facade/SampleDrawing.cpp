/*
 * Rebuilds a document as a small fixed drawing. KxBuildSampleDrawing empties the document first,
 * adds the layers before the lines that name them, then fills the model space and two paper
 * layouts through AddFrame and AddLine, and ends with lights, a picture and file properties. A
 * list that refuses a line, layout, light or picture ends the build with CInvalidArgException, and
 * what was added before stays in the document.
 */
#include "control/facade/SampleDrawing.h"

#include <array>
#include <vector>

#include "core/geometry/Point3d.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "entities/line/Line.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/Types.h"

namespace {

// A 2 x 2 pixel, 24-bit bitmap file: red, green / blue, white.
std::vector<BYTE> SamplePictureBytes() {
  // The sizes depend on each other: 14 bytes of file header and 40 of info header put the pixels
  // at 54; a row of two 3-byte pixels is 6 bytes, padded to 8, so two rows take 16 and the file
  // 70. Pixels are stored blue, green, red.
  std::vector<BYTE> bytes = {
      'B', 'M', 70,   0, 0,    0, 0, 0, 0,    0, 54, 0,    0,    0,            // file header: size 70, pixels at 54
      40,  0,   0,    0, 2,    0, 0, 0, 2,    0, 0,  0,    1,    0,    24, 0,  // 2 x 2, one plane, 24 bits
      0,   0,   0,    0, 16,   0, 0, 0, 0,    0, 0,  0,    0,    0,    0,  0,  // no compression, 16 bytes of rows
      0,   0,   0,    0, 0,    0, 0, 0, 0xFF, 0, 0,  0xFF, 0xFF, 0xFF, 0,  0,  // bottom row: blue, white, padding
      0,   0,   0xFF, 0, 0xFF, 0, 0, 0,                                        // top row: red, green, padding
  };
  return bytes;
}

void AddLine(CQUARNDataBase& document, CKxObList& entities, const CString& layer, const KxPoint3d& start,
             const KxPoint3d& end) {
  auto* line = new CKxLine(start, end);
  line->SetDocument(&document);
  line->SetLayerNameText(layer);
  // A refused line is still held by its creator's reference, so it is released here before the
  // throw; otherwise it would leak.
  if (!entities.Add(line)) {
    line->ExternalRelease();
    throw CInvalidArgException();
  }
}

// A closed four-sided outline plus its diagonals, so each layout has lines
// on more than one layer.
void AddFrame(CQUARNDataBase& document, CKxObList& entities, double size, double z) {
  const std::array<KxPoint3d, 4> corners = {KxPoint3d{0, 0, z}, KxPoint3d{size, 0, z}, KxPoint3d{size, size * 0.5, z},
                                            KxPoint3d{0, size * 0.5, z}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The modulo closes the outline: for i = 3 the end is corner 0 again.
    AddLine(document, entities, u"WALLS", corners[i], corners[(i + 1) % corners.size()]);
  }
  AddLine(document, entities, u"DOORS", corners[0], corners[2]);
  AddLine(document, entities, u"0", corners[1], corners[3]);
}

}  // namespace

void KxBuildSampleDrawing(CQUARNDataBase& document) {
  document.NewDocument(true, false, true);

  CKxLayerList& layers = document.GetLayers();
  layers.Add(CString(u"WALLS"));
  layers.Add(CString(u"DOORS"));
  if (CKxLayer* walls = layers.FindName(u"WALLS")) walls->SetLock(true);
  document.SetActiveLayer(u"0");

  AddFrame(document, document.GetModelEntities(), 100.0, 0.0);
  // The frame lies flat at z = 0; this upright line gives the model a height, from 0 to 25.
  AddLine(document, document.GetModelEntities(), u"DOORS", KxPoint3d{10, 10, 0}, KxPoint3d{10, 10, 25});

  CKxLayOutList& layouts = KxDrawingTables::Of(document).GetLayouts();
  for (const auto& [name, size] : {std::pair<const char16_t*, double>{u"Plan", 297.0}, {u"Detail", 210.0}}) {
    CKxLayOut* layout = layouts.Add(name);
    if (!layout) throw CInvalidArgException();
    AddFrame(document, layout->GetEntities(), size, 0.0);
  }

  for (const char16_t* name : {u"SUN", u"LAMP"}) {
    CString lightName(name);
    if (!CKxLights::Of(document).AddLight(lightName)) throw CInvalidArgException();
  }

  const std::vector<BYTE> picture = SamplePictureBytes();
  if (!KxDocumentPictures::Of(document).GetList().AddPictureToList(u"swatch.bmp", picture, false))
    throw CInvalidArgException();

  document.AddFileProperty(u"Title=quarn sample drawing");
  document.AddFileProperty(u"Author=quarn sample");
}
