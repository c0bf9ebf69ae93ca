#pragma once

// KxPictureList: the raster pictures of a drawing, one entry per picture name,
// each holding its packed DIB in global memory (or none), an RGB copy for the
// 3D back end, its JPEG quality and its key colour. Names match by their
// file-name part without regard to case; drawing code names a picture by its
// index + 256. The list owns every DIB and copy it holds.

#include <functional>
#include <span>
#include <vector>

#include "document/pictures/GlobalBlock.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class KxPictureFiles;

class KxPictureList {
 public:
  static constexpr LONG kDefaultQuality = 75;
  static constexpr LONG kNoTransparency = -1;
  static constexpr int kFirstPictureId = 256;

  struct Picture {
    CString name;
    KxGlobalBlock dib;
    std::vector<BYTE> rgb;
    LONG quality = kDefaultQuality;
    LONG transparency = kNoTransparency;
  };

  // What the drawing decides around the list: where a picture file is found
  // (the document's file search; empty text: not found), whether
  // monochrome pictures get an RGB copy too, and who reads and writes image
  // files (none: bitmap files only).
  struct Context {
    std::function<CString(const CString&)> findFile;
    bool monochromeCopies = false;
    const KxPictureFiles* files = nullptr;
  };

  KxPictureList() = default;
  KxPictureList(KxPictureList&&) noexcept = default;
  KxPictureList& operator=(KxPictureList&&) noexcept = default;

  int GetCount() const { return static_cast<int>(m_pictures.size()); }
  const Picture& GetAt(int index) const { return m_pictures.at(static_cast<std::size_t>(index)); }

  // -1 when absent.
  int FindPictureIndex(const CString& name) const;
  // 0 when absent, as callers that know the name exists expect.
  int GetPictureIndex(const CString& name) const;
  // index + 256, or 0 when absent.
  int GetPictureId(const CString& name) const;
  HGLOBAL GetPictureHandle(const CString& name) const;
  // The RGB copy, or null.
  const BYTE* GetPictureObject(const CString& name) const;
  bool IsPictureInList(const CString& name) const { return FindPictureIndex(name) >= 0; }

  // Loads the picture from the file the context's search finds, of any
  // format the context's files read (bitmaps only without them). A name that cannot be read still gets its
  // entry, without a DIB, so that a later call can fill it in.
  HGLOBAL AddPicture(const CString& name, const Context& context);
  // From the bytes of a BMP file; null (list unchanged) unless they start with
  // a sound bitmap file of the size its header states.
  HGLOBAL AddPictureToList(const CString& name, std::span<const BYTE> bytes, bool monochromeCopies);
  // A one-dimensional VT_UI1 array holding a BMP file; any other VARIANT
  // adds nothing.
  HGLOBAL AddPictureFromVariant(const CString& name, const VARIANT& bytes, bool monochromeCopies);

  // The whole stored name, without regard to case.
  bool RemovePictureByName(const CString& name);
  void RemovePictureAt(int index);
  // The JPEG quality and the key colour of the picture at index; an index
  // outside the list changes nothing.
  void SetQualityAt(int index, LONG quality);
  void SetTransparencyAt(int index, LONG colour);
  void FreePictureList() { m_pictures.clear(); }
  // Writes the DIB of the picture whose file-name part matches name's, with
  // its quality and key colour, in the format path's extension names. False
  // when there is no such picture, no DIB, no files or the write fails.
  bool ExportPicture(const CString& name, const CString& path, const KxPictureFiles* files) const;

  // The picture-list record. writeNoPictures stores a count of 0.
  void ReadPictureList(CKxArchive& archive, const Context& context);
  void WritePictureList(CKxArchive& archive, bool writeNoPictures) const;

 private:
  void Store(Picture picture, int existingIndex);

  std::vector<Picture> m_pictures;
};

// The file-name part of a picture name, by which pictures match.
CString KxPictureKey(const CString& name);
