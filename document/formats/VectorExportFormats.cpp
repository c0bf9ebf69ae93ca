// SVG and DWF: kinds kxDocument's ExportToFile writes through the converter
// library, fitted to the view's aspect; opened and saved they are any other
// kind, which the host converts.

#include <array>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Extents.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/convert/ConverterBridge.h"
#include "document/formats/BuiltInFormats.h"
#include "document/formats/FileFormats.h"
#include "document/layouts/LayOut.h"
#include "document/roads/MissingWriter.h"

namespace {

using Rectangle = std::array<LONG, 4>;  // left, top, right, bottom

constexpr Rectangle kDwfRectangle{0, 0, 36000, 24000};
constexpr Rectangle kSvgRectangle{0, 0, 1024, 768};

// The right and bottom of rectangle move in so that it takes the aspect of
// a box width by height; a box without area leaves it as it is.
void FitToAspect(double width, double height, Rectangle& rectangle) {
  const double across = rectangle[2] - rectangle[0];
  const double down = rectangle[3] - rectangle[1];
  if (!(width > 0.0) || !(height > 0.0) || !(across > 0.0) || !(down > 0.0)) return;
  if (across / down > width / height) {
    rectangle[2] = rectangle[0] + static_cast<LONG>(down * width / height);
  } else {
    rectangle[3] = rectangle[1] + static_cast<LONG>(across * height / width);
  }
}

// The size the export fits: the view's client area in drawing units, or
// without a view the drawn layout's extents.
bool ExportSize(CQUARNDataBase& document, double& width, double& height) {
  const KxFigureControl* control = document.GetFigureControl();
  if (const KxFigureView* view = control ? control->GetView() : nullptr) {
    const KxPixelRect client = view->GetClientRect();
    width = static_cast<double>(client.right - client.left) * view->GetPixelSize();
    height = static_cast<double>(client.bottom - client.top) * view->GetPixelSize();
    if (width > 0.0) return true;
  }
  C_extents box;
  if (!KxDrawingTables::Of(document).GetDrawnLayout().GetExtents(box, TRUE) || box.empty) return false;
  width = box.maxX - box.minX;
  height = box.maxY - box.minY;
  return true;
}

// The rectangle is the kind's own unless fileProperties holds four longs.
KxFormatExporter VectorExport(bool svg) {
  return [svg](CQUARNDataBase& document, const CString& path, LONG fileVersion, const VARIANT& fileProperties) {
    Rectangle rectangle = svg ? kSvgRectangle : kDwfRectangle;
    CArray<LONG> given;
    if (VariantToLongArray(fileProperties, given) && given.GetSize() >= 4) {
      for (int i = 0; i < 4; ++i) rectangle[static_cast<std::size_t>(i)] = given[i];
    }
    double width = 0.0;
    double height = 0.0;
    if (ExportSize(document, width, height)) FitToAspect(width, height, rectangle);
    return KxExportToFile(&document, path, svg, fileVersion, rectangle) ? 1 : 0;
  };
}

KxFileFormat VectorFormat(const char16_t* key, bool svg) {
  return {.key = key,
          .form = KxFileForm::kExport,
          .read = [](CQUARNDataBase& document, const CString& path,
                     WORD) { return static_cast<int>(KxOpenByHostConversion(&document, path)); },
          .write = KxSaveByHostOrReport,
          .exportTo = VectorExport(svg)};
}

}  // namespace

void KxAddVectorExportFormats(KxFileFormats& formats) {
  formats.Register(VectorFormat(u".SVG", true));
  formats.Register(VectorFormat(u".DWF", false));
}
