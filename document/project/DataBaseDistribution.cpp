// kxDocument's ExportDistributionFiles and ExportToFile: the drawing written
// somewhere else without changing the document.

#include <array>
#include <filesystem>
#include <system_error>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Extents.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/convert/ConverterBridge.h"
#include "document/layouts/LayOut.h"
#include "document/project/DrawingPackage.h"
#include "document/project/PackageFolder.h"
#include "platform/com/HResult.h"

namespace {

using Rectangle = std::array<LONG, 4>;  // left, top, right, bottom

constexpr Rectangle kDwfRectangle{0, 0, 36000, 24000};
constexpr Rectangle kSvgRectangle{0, 0, 1024, 768};

bool EnsureFolder(const CString& folder) {
  const std::filesystem::path path = std::filesystem::u8path(folder.ToUtf8());
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return true;
  return !folder.IsEmpty() && std::filesystem::create_directory(path, error);
}

bool EndsWithNoCase(const CString& name, const char16_t* end) { return name.Right(4).CompareNoCase(end) == 0; }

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
  if (!document.GetDrawnLayout().GetExtents(box, TRUE) || box.empty) return false;
  width = box.maxX - box.minX;
  height = box.maxY - box.minY;
  return true;
}

// What the save dispatcher changes of a document it writes, given back.
class SavedStateKept {
 public:
  explicit SavedStateKept(CQUARNDataBase& document)
      : m_document(document),
        m_fileName(document.GetFileName()),
        m_cadSaveVersion(document.GetCadSaveVersion()),
        m_major(document.GetMajorVersion()),
        m_minor(document.GetMinorVersion()),
        m_modified(document.GetModifiedFlag()) {}
  ~SavedStateKept() {
    m_document.SetFileName(m_fileName);
    m_document.SetCadSaveVersion(m_cadSaveVersion);
    m_document.SetNativeVersion(m_major, m_minor);
    m_document.SetModifiedFlag(static_cast<BOOL>(m_modified));
  }
  SavedStateKept(const SavedStateKept&) = delete;
  SavedStateKept& operator=(const SavedStateKept&) = delete;

 private:
  CQUARNDataBase& m_document;
  CString m_fileName;
  WORD m_cadSaveVersion;
  LONG m_major;
  LONG m_minor;
  DWORD m_modified;
};

}  // namespace

int CQUARNDataBase::ExportDistributionPackage(const CString& folder, const CString& extension, int code,
                                              CStringArray& files) {
  KxPackageFolder package(folder, extension, code, files);
  return KxExportDrawingPackage(*this, GetFileName(), package);
}

HRESULT CQUARNDataBase::ExportDistributionFiles(const CString& folder, const CString& extension, LONG cadVersion,
                                                LONG /*flag*/, VARIANT* files) {
  if (!files) return E_POINTER;
  VariantClear(files);
  if (IsReleased() || !EnsureFolder(folder)) return S_OK;
  CStringArray written;
  ExportDistributionPackage(folder, extension, static_cast<int>(cadVersion), written);
  StringArrayToVariant(written, *files);
  return S_OK;
}

HRESULT CQUARNDataBase::ExportToFile(const CString& fileName, LONG fileVersion, const VARIANT& fileProperties,
                                     VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  *result = VARIANT_FALSE;
  if (IsReleased()) return S_OK;
  const bool svg = EndsWithNoCase(fileName, u".svg");
  if (svg || EndsWithNoCase(fileName, u".dwf")) {
    Rectangle rectangle = svg ? kSvgRectangle : kDwfRectangle;
    CArray<LONG> given;
    if (VariantToLongArray(fileProperties, given) && given.GetSize() >= 4) {
      for (int i = 0; i < 4; ++i) rectangle[static_cast<std::size_t>(i)] = given[i];
    }
    double width = 0.0;
    double height = 0.0;
    if (ExportSize(*this, width, height)) FitToAspect(width, height, rectangle);
    *result = KxExportToFile(this, fileName, svg, fileVersion, rectangle) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  const SavedStateKept kept(*this);
  SetFileVersion(static_cast<int>(fileVersion));
  *result = SaveByExtension(fileName) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}
