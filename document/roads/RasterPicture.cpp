#include "document/roads/RasterPicture.h"

#include <optional>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layouts/LayOut.h"
#include "document/pictures/PictureFiles.h"
#include "document/roads/MissingWriter.h"
#include "document/tables/DrawingTables.h"
#include "platform/gdi/Gdi.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// The picture's height when the control sets none, and the widest picture.
constexpr double kPictureHeight = 2000.0;
constexpr double kWidestPicture = 16000.0;
constexpr DWORD kPictureQuality = 75;
constexpr LONG kNoKeyColour = -1;

struct PictureFrame {
  C_extents box;
  LONG width = 0;
  LONG height = 0;
};

// The active layout's extents in its view frame with a border of 1.25
// pixels, and the pixel size of the same aspect; none for an empty or flat
// drawing, which would divide by zero.
std::optional<PictureFrame> FrameOf(CKxLayOut& layout) {
  C_extents world;
  layout.GetExtents(world, TRUE);
  PictureFrame frame;
  layout.TransformExtents(world, frame.box);
  if (!layout.IsViewPlan() && layout.GetPerspectiveMode() != 0) layout.GetViewExtents(frame.box);
  C_extents& box = frame.box;
  if (box.IsEmpty()) return std::nullopt;
  double height = kPictureHeight;
  const double border = (box.maxX - box.minX) * 1.25 / height;
  C_extents::Grow(box, border);
  const double spanX = box.maxX - box.minX;
  const double spanY = box.maxY - box.minY;
  if (!(spanX > 0.0) || !(spanY > 0.0)) return std::nullopt;
  const double aspect = spanX / spanY;
  double width = height * aspect;
  if (width > kWidestPicture) {
    width = kWidestPicture;
    height = kWidestPicture / aspect;
  }
  frame.width = static_cast<LONG>(width);
  frame.height = static_cast<LONG>(height);
  if (frame.width <= 0 || frame.height <= 0) return std::nullopt;
  return frame;
}

}  // namespace

int KxSaveRasterPicture(CQUARNDataBase& document, const CString& path) {
  const KxDocumentControl* control = document.GetControl();
  const KxPictureFiles* files = control ? control->GetPictureFiles() : nullptr;
  if (files == nullptr) {
    // Nothing here writes the kind: the same answer as for any writer not built.
    KxReportWriterNotBuilt(document, path.Right(3).MakeUpper());
    return 0;
  }
  const std::optional<PictureFrame> frame = FrameOf(KxDrawingTables::Of(document).GetDrawnLayout());
  KxBitmapResult bitmap;
  if (frame) {
    KxBitmapRequest request;
    request.lo = KxPoint3d{frame->box.minX, frame->box.minY, 0.0};
    request.hi = KxPoint3d{frame->box.maxX, frame->box.maxY, 0.0};
    request.width = frame->width;
    request.height = frame->height;
    bitmap = document.DrawToBitmap(request);
  }
  const bool saved = bitmap.bitmap != nullptr && files->Save(bitmap.bitmap, path, kPictureQuality, kNoKeyColour);
  if (bitmap.bitmap != nullptr) DeleteObject(bitmap.bitmap);
  if (!saved) {
    document.SetFileError(KX_ERR_FILE_CREATEERROR);
    return 0;
  }
  return 1;
}
