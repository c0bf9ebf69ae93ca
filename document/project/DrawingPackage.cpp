#include "document/project/DrawingPackage.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "core/util/NativePath.h"
#include "core/util/PathNames.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/fonts/StyleFontFiles.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/ImageFileReference.h"
#include "document/pictures/ImageReferences.h"
#include "document/pictures/PackedDib.h"
#include "document/pictures/PictureFiles.h"
#include "document/project/PackageFolder.h"
#include "document/xref/ExternalReferenceBlock.h"
#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace {

constexpr char16_t kUnnamedDrawing[] = u"BasicDrawing";
// Font files are small; a bigger one is not taken into a package.
constexpr std::uintmax_t kSupportFileLimit = 64u << 20;

bool HasExtension(const CString& name, const char16_t* extension) {
  const CString lower = name.Right(4);
  return lower.CompareNoCase(extension) == 0;
}

// The drawing as a document of its own, through its memory image: a change
// of the copy never reaches the drawing. It searches files as the drawing
// does.
KxObjectRef<CQUARNDataBase> CopyOf(CQUARNDataBase& document) {
  CVariant image;
  LONG size = 0;
  if (FAILED(document.SaveToMemory(image.out(), &size))) return {};
  auto copy = KxMakeObject<CQUARNDataBase>();
  if (FAILED(copy->CreateFromMemory(image.get(), size))) return {};
  copy->SetFileName(document.GetFileName());
  const CBstr paths = CBstr::Attach(document.GetSupportPath());
  copy->SetSupportPath(CString(paths.view()));
  const std::vector<BYTE> properties = document.GetFilePropertiesBuffer();
  if (!properties.empty()) copy->SetFilePropertiesFromBuffer(properties.data(), static_cast<LONG>(properties.size()));
  return copy;
}

// The image files of every kind the drawing's control reads and writes;
// none without a control (bitmap files only).
const KxPictureFiles* PictureFilesOf(const CQUARNDataBase& document) {
  const KxDocumentControl* control = document.GetControl();
  return control != nullptr ? control->GetPictureFiles() : nullptr;
}

// Each image's file joins the copy's picture list (read where the drawing
// finds it, through the drawing's image files) and the image names its bare
// file name.
void TakeInImages(CQUARNDataBase& copy, const KxPictureFiles* files) {
  KxPictureList::Context context = KxDocumentPictures::Of(copy).GetContext();
  context.files = files;
  KxVisitImageReferences(KxDrawingTables::Of(copy), [&](KxImageFileReference& image) {
    const CString file = image.GetImageFileName();
    if (file.IsEmpty()) return;
    // Listed without its bitmap when the copy's own read, which has no image
    // files, could not take it: this read fills the entry in.
    KxDocumentPictures::Of(copy).GetList().AddPicture(file, context);
    image.SetImageFileNameValue(KxBareFileName(file));
  });
}

// The pictures of the list under their bare names, each in the format its
// name's extension gives: bitmaps by our own writer, other kinds through the
// drawing's image files with the picture's quality and key colour. A
// picture without its bitmap, or of a kind nothing here writes, is skipped.
void ExportPictures(const CQUARNDataBase& copy, const KxPictureFiles* files, KxPackageFolder& package) {
  const KxPictureList& pictures = KxDocumentPictures::Of(copy).GetList();
  for (int i = 0; i < pictures.GetCount(); ++i) {
    const KxPictureList::Picture& picture = pictures.GetAt(i);
    const CString entry = KxBareFileName(picture.name);
    if (!picture.dib) continue;
    if (HasExtension(entry, u".bmp")) {
      const KxGlobalBytes dib(picture.dib.Get());
      package.WriteEntry(entry, KxBitmapFileOfPackedDib(dib.Bytes()));
      continue;
    }
    const CString target = files != nullptr ? package.TargetOf(entry) : CString();
    if (target.IsEmpty()) continue;
    if (files->Save(picture.dib.Get(), target, static_cast<DWORD>(picture.quality), picture.transparency))
      package.AddEntry(entry);
  }
}

// The file's bytes; empty when it cannot be read whole or passes the limit.
std::vector<BYTE> SupportFileBytes(const CString& path) {
  const auto native = KxToNativePath(path);
  if (!native) return {};
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(*native, error);
  if (error || size == 0 || size > kSupportFileLimit) return {};
  std::ifstream in(*native, std::ios::binary);
  std::vector<BYTE> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

// The shape fonts and big fonts the text styles found, each under the name
// of the file found (its extension with it, so the style's own name finds
// it again in the package); one not readable is skipped.
void ExportFontFiles(CQUARNDataBase& document, KxPackageFolder& package) {
  for (const CString& path : KxStyleFontFiles(document)) {
    const CString entry = KxBareFileName(path);
    if (package.IsListed(entry)) continue;
    const std::vector<BYTE> bytes = SupportFileBytes(path);
    if (!bytes.empty()) package.WriteEntry(entry, bytes);
  }
}

// drawing saved into the package as name ("BasicDrawing" when empty) with
// the package's extension, at its version code, through the save road (the
// writer follows the extension).
int SaveIntoPackage(CQUARNDataBase& drawing, const CString& name, KxPackageFolder& package) {
  const CString entry = KxChangeExtension(name.IsEmpty() ? CString(kUnnamedDrawing) : name, package.GetExtension());
  const CString target = package.TargetOf(entry);
  if (target.IsEmpty()) return 0;
  drawing.SetFileVersion(package.GetCode());
  if (!drawing.SaveDocument(target)) {
    package.NoteSaveError(drawing.GetFileError());
    return 0;
  }
  package.AddEntry(entry);
  return 1;
}

// Opens source, found from searcher, into a temporary document with
// searcher's control and packs it as name. A drawing met before, or one that
// cannot be found or opened, gives 0.
int ExportReferencedFile(CQUARNDataBase& searcher, const CString& source, const CString& name,
                         KxPackageFolder& package) {
  if (source.IsEmpty()) return 0;
  CString resolved;
  if (!searcher.FindFile(source, resolved)) resolved = source;
  if (!package.FirstVisit(resolved)) return 0;
  auto drawing = KxMakeObject<CQUARNDataBase>();
  drawing->SetControl(searcher.GetControl());
  KxExternalReferences::Of(*drawing).SetMainDocument(false);
  drawing->NewDocument(true, false, true);
  const int opened = drawing->OpenDocument(resolved, 0, 0);
  const int result = opened ? KxExportDrawingPackage(*drawing, name, package) : 0;
  drawing->SetControl(nullptr);
  return result;
}

// Every external-reference drawing, each with what it refers to; in the
// copy the reference names the drawing's file in the package.
void ExportExternalReferences(CQUARNDataBase& document, CQUARNDataBase& copy, KxPackageFolder& package) {
  document.ResolveXRefs();
  std::vector<KxObjectRef<CQUARNDataBase>> children;
  for (POSITION pos = KxExternalReferences::Of(document).GetChildren().GetHeadPosition(); pos;) {
    auto* child = static_cast<CQUARNDataBase*>(KxExternalReferences::Of(document).GetChildren().GetNext(pos));
    if (!child) continue;
    // Held while packing: a nested open may change the list.
    child->ExternalAddRef();
    children.emplace_back(child);
  }
  for (const KxObjectRef<CQUARNDataBase>& child : children) {
    const CString& reference = KxExternalReferences::Of(*child).GetReferencePath();
    ExportReferencedFile(document, reference.IsEmpty() ? child->GetFileName() : reference, child->GetFileName(),
                         package);
  }
  for (CKxFigure& block : KxLiveMembers<CKxFigure>(copy.GetBlocks())) {
    auto* xref = dynamic_cast<KxExternalReferenceBlock*>(&block);
    if (xref && xref->IsExternalReferenceBlock()) {
      xref->SetExternalReferencePathValue(KxChangeExtension(xref->GetExternalReferencePath(), package.GetExtension()));
    }
  }
}

}  // namespace

CString KxChangeExtension(const CString& path, const CString& extension) {
  CString title = path;
  KxGetFileTitle(title, TRUE);
  return title + extension;
}

int KxExportDrawingPackage(CQUARNDataBase& document, const CString& name, KxPackageFolder& package) {
  if (!document.GetFileName().IsEmpty()) package.FirstVisit(document.GetFileName());
  const KxObjectRef<CQUARNDataBase> copy = CopyOf(document);
  if (!copy) return 0;
  ExportExternalReferences(document, *copy, package);
  TakeInImages(*copy, PictureFilesOf(document));
  ExportPictures(*copy, PictureFilesOf(document), package);
  ExportFontFiles(document, package);
  // The control's material images join here, through package.WriteEntry,
  // when they are kept as files.

  return SaveIntoPackage(*copy, name, package);
}

int ExportReferencedDrawing(CQUARNDataBase& document, KxDocumentControl* control, const CString& source,
                            const CString& name, CStringArray& files, const CString& folder, const CString& extension,
                            int code, int /*mode*/) {
  KxPackageFolder package(folder, extension, code, files);
  if (control) return ExportReferencedFile(document, source, name, package);
  // The project writer's road: the document with everything it refers to,
  // the drawing written last. The project takes the package's version.
  document.SetFileVersion(code);
  const int packaged = KxExportDrawingPackage(document, document.GetFileName(), package);
  // Why the drawing could not be written is why the project cannot be; 0
  // when the package failed for another reason.
  if (!packaged) document.SetFileError(package.GetSaveError());
  return packaged;
}
