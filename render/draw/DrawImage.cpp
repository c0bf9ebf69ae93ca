#include "render/draw/DrawImage.h"

#include <array>
#include <vector>

#include "core/figure/Figure.h"
#include "core/figure/FigureRender.h"
#include "document/pictures/DocumentPictures.h"
#include "entities/image/Image.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiScopes.h"
#include "render/core/Render.h"
#include "render/draw/ClosedFigures.h"
#include "render/raster/ImageDrawing.h"

namespace {

// What the drawing paints for an image: the document's picture of its name
// (so that a picture the list takes in later shows), else the image's own
// copy, with the list's key colour, id and RGB copy.
struct ListedPicture {
  HGLOBAL dib = nullptr;
  LONG keyColour = -1;
  LONG id = 0;
  const BYTE* rgb = nullptr;
};

ListedPicture PictureOf(const CKxImage& image) {
  ListedPicture picture{image.GetPicture()};
  const KxDocumentPictures* pictures = KxDocumentPictures::Of(image.GetDocument());
  if (!pictures) return picture;
  const KxPictureList& list = pictures->GetList();
  const int index = list.FindPictureIndex(image.GetImageFileName());
  if (index < 0) return picture;
  const KxPictureList::Picture& listed = list.GetAt(index);
  if (listed.dib) picture.dib = listed.dib.Get();
  picture.keyColour = listed.transparency;
  picture.id = index + KxPictureList::kFirstPictureId;
  picture.rgb = listed.rgb.empty() ? nullptr : listed.rgb.data();
  return picture;
}

// The clip polygon in world coordinates, closed, its nodes tagged with the
// 1-based vertex index (0 on the closing point).
PointList ClosedOutline(const std::vector<KxPoint3d>& points) {
  PointList outline;
  for (std::size_t i = 0; i <= points.size(); ++i) {
    PointNode& node = *outline.AppendPoint(points[i % points.size()]);
    node.flag = i < points.size() ? static_cast<std::int32_t>(i + 1) : 0;
    node.tag = node.flag;
  }
  return outline;
}

// While it lives, the device's clip is cut to a region (and the view); the
// clip the device had before, or none, comes back when it goes.
class ClipToRegion {
 public:
  ClipToRegion(const KxgeoRender& render, HRGN region) : m_saved(render.hdc) {
    const KxOwnedGdiObject view(CreateRectRgn(render.pixelOffsetX, render.pixelOffsetY,
                                              render.pixelOffsetX + render.pixelWidth,
                                              render.pixelOffsetY + render.pixelHeight));
    CombineRgn(region, region, view.Get(), RGN_AND);
    ExtSelectClipRgn(render.hdc, region, RGN_AND);
  }

 private:
  KxSavedClip m_saved;
};

// The picture within its outline: the clip polygon's when the image clips to
// it, else its rectangle's, so that nothing a road paints beyond the picture
// (the corners of a picture turned in memory) reaches the drawing around it.
void DrawPicture(KxgeoRender& render, const CKxImage& image, const std::vector<KxPoint3d>& clipOutline) {
  const ListedPicture picture = PictureOf(image);
  if (picture.dib == nullptr || render.hdc == nullptr) return;
  const std::array<KxPoint3d, 4> corners = image.GetWorldCorners();
  const KxOwnedGdiObject region(
      clipOutline.empty() ? KxRenderPolygonRegion(render, std::vector<KxPoint3d>(corners.begin(), corners.end()))
                          : image.CreateClipRegion(render, clipOutline));
  const ClipToRegion clip(render, region.Get());
  const KxImagePlacement placement{corners, image.GetWidth(), image.GetHeight(), image.GetExtrusion()};
  render.imageKeyColor = picture.keyColour;
  DrawImageDIB(render, placement, picture.id, picture.dib, picture.rgb, image.GetDisplay());
  render.imageKeyColor = -1;
}

}  // namespace

long KxDraw::DrawImageFigure(KxgeoRender& render, const CKxImage& image) {
  const bool picking = render.renderMode <= 1;
  // The clip polygon is already in world coordinates; the rectangle's
  // outline lies in the image's object plane.
  std::vector<KxPoint3d> clipOutline;
  if (image.ClipsToPolygon()) clipOutline = image.GetOutlinePoints();
  const PointList outline = clipOutline.empty() ? RectOutline(image) : ClosedOutline(clipOutline);
  const KxVector extrusion = clipOutline.empty() ? image.GetExtrusion() : CKxFigure::kDefaultExtrusion;

  if (!picking && (image.GetDisplay() & CKxImage::kDrawPicture) != 0) DrawPicture(render, image, clipOutline);
  long result = 0;
  if ((image.GetDisplay() & CKxImage::kNoBorder) == 0)
    result = DrawClosedOutline(render, image, outline, extrusion, true);
  PickInside(render, outline, extrusion);
  return result;
}
