#pragma once

// CKxImage: a raster picture shown in a rectangle of the drawing. It is the
// rectangle (corner, width, height, rotation, fill) with the picture's file
// name, display flags, a scale that follows the width while the picture's
// pixel size is known, and an optional clip polygon in picture pixels
// (x right, y down from the picture's top-left corner). The decoded picture
// comes from the document's picture list by file name and is never stored.
// Object-type code 13.

#include <vector>

#include "core/geometry/PlineVertex.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/ImageFileReference.h"
#include "entities/rectangle/Rect.h"
#include "platform/gdi/GdiTypes.h"
#include "typelib/generated/image.h"

class KxFigureRender;

class CKxImage : public CKxRect, public KxImageFileReference {
  KX_ENTITY_KIND(CKxImage, kxTypeImage, kxImage, KxImageValues);

 public:
  // Display flags.
  static constexpr WORD kDrawPicture = 1;
  static constexpr WORD kClipToPolygon = 4;
  static constexpr WORD kTransparent = 8;
  static constexpr WORD kNoBorder = 16;

  // The unit square at the origin, display 9, scale 1, no clip, no picture.
  CKxImage();
  ~CKxImage() override;

  // --- records ---------------------------------------------------------------------
  // After the rectangle's: file name, display flags and scale in every
  // form; the native record adds the picture's pixel size from 4.5 (read and
  // dropped) and the clip polygon from 5.1, the undo record the clip
  // polygon. A read native record looks the picture up again.
  static const KxFieldTable<CKxImage>& StoredFields();
  void SerializeNative(CKxArchive& archive) override;
  void SerializeInternet(CKxArchive& archive) override;
  using CKxFigure::ReadUndo;
  using CKxFigure::SaveUndo;
  LONG SaveUndo(CUndo* undo, int mode) override;
  bool ReadUndo(CUndo* undo, int mode) override;

  // --- the figure contract ---------------------------------------------------------
  LPUNKNOWN GetEntityInterface(const IID& iid) override;
  // The rectangle's; the scale follows the factor along the width.
  void Transformby(const KxMatrix& m, int flag) override;
  // The figure's scaling, then the picture's aspect forced from the width.
  void ScaleImpl(double baseX, double baseY, double baseZ, double sx, double sy, double sz, double angle) override;
  // A new image with the rectangle's fields, its own and a copy of the picture.
  CKxFigure* Clone() override;
  // The figure's update, then the picture looked up again.
  void Update() override;
  bool NeedsUpdate() const override { return true; }

  // --- fields ----------------------------------------------------------------------
  WORD GetDisplay() const { return m_display; }
  CString GetImageFileName() const override { return m_fileName; }
  double GetImageScale() const { return m_imageScale; }
  const std::vector<PlineVertex>& GetClipVertices() const { return m_clip; }
  // The picture's packed DIB, a copy owned here; null without one.
  HGLOBAL GetPicture() const { return m_picture.Get(); }

  // Field stores without undo record or modified mark.
  void SetImageScaleValue(double scale) { m_imageScale = scale; }
  void SetImageFileNameValue(const CString& name) override { m_fileName = name; }
  // With a known pixel size: the scale becomes the width and the height
  // follows the picture's aspect.
  void FollowWidth();

  // Undo record and modified mark when in a document.
  void SetDisplay(WORD flags);
  void SetImageFileName(const CString& name);
  void SetImageScale(double scale);
  void SetClipVertices(std::vector<PlineVertex> vertices);
  // The rectangle's setters keeping the picture's aspect and the scale equal
  // to the width while the pixel size is known.
  bool SetWidth(double width) override;
  bool SetHeight(double height) override;

  // Stores the name and, in a document, takes a copy of the document's
  // picture of that name (none for ""); true when a picture is held.
  bool LoadImage(const CString& name);
  // The picture's width and height in pixels and true; without a sound
  // picture of at least one pixel each way, the rectangle's width and height
  // and false.
  bool GetImagePixelSize(double& width, double& height) const;

  // Whether the drawing clips the picture to the clip polygon: flag 4 and a
  // polygon of at least three vertices (a triangle clips as the triangle).
  bool ClipsToPolygon() const;
  // The clip polygon in world coordinates; empty without one.
  std::vector<KxPoint3d> GetOutlinePoints() const;
  // The device region of outline (world points, as GetOutlinePoints gives
  // them) under the render's current matrix and pixel mapping, with the
  // alternate fill rule, cut to the render's pixel rectangle: empty when
  // none of it is in view. Null for an empty outline or an image without
  // clip vertices. The caller deletes it.
  HRGN CreateClipRegion(const KxFigureRender& render, const std::vector<KxPoint3d>& outline) const;

  // --- kxImage ---------------------------------------------------------------------
  CString get_ImageFileName() const { return m_fileName; }
  short get_Display() const { return static_cast<short>(m_display); }
  void put_Display(short flags) { SetDisplay(static_cast<WORD>(flags)); }
  double get_ImageScale() const { return m_imageScale; }
  void get_ClipBoundary(VARIANT& out) const;
  void put_ClipBoundary(const VARIANT& points);
  // The image's boundary is display flag 16, not the fill's.
  HRESULT get_ShowBoundary(VARIANT_BOOL* shown) const;
  HRESULT put_ShowBoundary(VARIANT_BOOL shown);

 private:
  friend struct KxImageRecords;

  void FindPicture();

  CString m_fileName;
  WORD m_display;
  double m_imageScale;
  std::vector<PlineVertex> m_clip;
  KxGlobalBlock m_picture;
};
