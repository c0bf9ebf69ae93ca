#pragma once

// The raster image entity on the drawing: its picture clipped to its outline
// (the clip polygon when the image clips to it, else its rectangle), then
// its border unless the image hides it. In pick passes the picture is left
// out and the image is hit anywhere inside its outline.

class CKxImage;
class KxgeoRender;

namespace KxDraw {

// The outline's polyline result: the segment reached or hit.
long DrawImageFigure(KxgeoRender& render, const CKxImage& image);

}  // namespace KxDraw
