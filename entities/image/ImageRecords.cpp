// The image's stored fields after the rectangle's: one table for the native
// (.qnb and stream images), internet (.qnw) and undo records, with the two
// irregular values as hooks in their places.

#include "core/archive/ArchiveExchange.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "document/tables/TableArchive.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/image/Image.h"

struct KxImageRecords {
  // The picture's pixel size (the rectangle's sides without a picture):
  // written for readers that want it, read and dropped.
  static void ExchangePictureSize(CKxArchive& archive, CKxImage& image, KxRecordForm) {
    double width = 0.0, height = 0.0;
    if (archive.IsStoring()) image.GetImagePixelSize(width, height);
    KxExchange(archive, width);
    KxExchange(archive, height);
  }

  // u32 count, then x, y, z of each vertex by the native rule. The count is
  // held against the bytes left before anything is allocated.
  static void ExchangeClip(CKxArchive& archive, CKxImage& image, KxRecordForm) {
    if (archive.IsStoring()) {
      archive << static_cast<DWORD>(image.m_clip.size());
      for (PlineVertex& v : image.m_clip) KxExchangeNativeCoordinates(archive, {&v.x, &v.y, &v.z});
      return;
    }
    DWORD count = 0;
    archive >> count;
    KxCheckRecordsFit(archive, count, archive.IsNativeRuleFloats() ? 12 : 24);
    std::vector<PlineVertex> read(count);
    for (PlineVertex& v : read) KxExchangeNativeCoordinates(archive, {&v.x, &v.y, &v.z});
    image.m_clip = std::move(read);
  }

  static void WriteClipUndo(CUndo& undo, const CKxImage& image) {
    undo.WriteDword(static_cast<DWORD>(image.m_clip.size()));
    for (const PlineVertex& v : image.m_clip) KxWriteUndoCoordinates(undo, {v.x, v.y, v.z});
  }

  // A cut record leaves the polygon empty: it was emptied before the read.
  static bool ReadClipUndo(CUndo& undo, CKxImage& image) {
    constexpr ULONGLONG kVertexBytes = 24;
    image.m_clip.clear();
    DWORD count = 0;
    if (!undo.ReadValue(count)) return false;
    if (static_cast<ULONGLONG>(count) * kVertexBytes > undo.GetLength() - undo.GetPosition()) return false;
    std::vector<PlineVertex> read(count);
    for (PlineVertex& v : read) {
      if (!KxReadUndoCoordinates(undo, {&v.x, &v.y, &v.z})) return false;
    }
    image.m_clip = std::move(read);
    return true;
  }

  static void CopyClip(CKxImage& target, const CKxImage& source) { target.m_clip = source.m_clip; }
};

const KxFieldTable<CKxImage>& CKxImage::StoredFields() {
  static constexpr KxHookPart<CKxImage> kPictureSize{&KxImageRecords::ExchangePictureSize, nullptr, nullptr, nullptr};
  static constexpr KxHookPart<CKxImage> kClip{&KxImageRecords::ExchangeClip, &KxImageRecords::WriteClipUndo,
                                              &KxImageRecords::ReadClipUndo, &KxImageRecords::CopyClip};
  static constexpr KxStoredField<CKxImage> kFields[] = {
      KxText("FileName", &CKxImage::m_fileName),
      KxField("Display", &CKxImage::m_display).Default(9),
      KxField("ImageScale", &CKxImage::m_imageScale).Default(1.0),
      KxHook("PictureSize", kPictureSize).NativeFrom(4, 5).NotInternet().NotInUndo().NotCopied(),
      KxHook("ClipBoundary", kClip).NativeFrom(5, 1).NotInternet(),
  };
  static constexpr auto kTable = KxFieldTable<CKxImage>::Of<kFields>();
  return kTable;
}

void CKxImage::SerializeNative(CKxArchive& archive) {
  CKxRect::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  if (archive.IsLoading()) LoadImage(m_fileName);
}

// The picture is looked up by the next Update.
void CKxImage::SerializeInternet(CKxArchive& archive) {
  CKxRect::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
}

LONG CKxImage::SaveUndo(CUndo* undo, int mode) {
  const LONG rect = CKxRect::SaveUndo(undo, mode);
  if (!rect || mode < static_cast<int>(kUndoModified)) return rect;
  StoredFields().WriteUndo(*undo, *this);
  return rect;
}

bool CKxImage::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxRect::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  return StoredFields().ReadUndo(*undo, *this);
}
