// A picture object holding a bitmap (or nothing), reference counted.

#include "platform/gdi/picture/OlePicture.h"

#include <atomic>

#include "platform/gdi/Gdi.h"

namespace {

// HIMETRIC units per inch, and the pixels of an inch the sizes are reckoned at.
constexpr LONG kHimetricPerInch = 2540;
constexpr LONG kPixelsPerInch = 96;

LONG ToHimetric(LONG pixels) {
  return static_cast<LONG>((static_cast<long long>(pixels) * kHimetricPerInch + kPixelsPerInch / 2) / kPixelsPerInch);
}

class BitmapPicture final : public IPicture, public IPictureDisp {
 public:
  BitmapPicture(HBITMAP bitmap, HPALETTE palette, bool own) : m_bitmap(bitmap), m_palette(palette), m_own(own) {
    BITMAP info{};
    if (m_bitmap != nullptr && GetObject(m_bitmap, sizeof info, &info) != 0) {
      m_pixelWidth = info.bmWidth;
      m_pixelHeight = info.bmHeight;
    }
  }

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IPicture) {
      *object = static_cast<IPicture*>(this);
    } else if (iid == IID_IDispatch || iid == IID_IPictureDisp) {
      *object = static_cast<IPictureDisp*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++m_references; }
  ULONG Release() override {
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
  }

  // The dispatch face carries the picture's identity to clients; its
  // properties are reached through IPicture.
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT /*index*/, LCID /*lcid*/, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID /*iid*/, LPOLESTR* /*names*/, UINT /*count*/, LCID /*lcid*/, DISPID* /*ids*/) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID /*id*/, REFIID /*iid*/, LCID /*lcid*/, WORD /*flags*/, DISPPARAMS* /*params*/,
                 VARIANT* /*result*/, EXCEPINFO* /*exception*/, UINT* /*argError*/) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  HRESULT get_Handle(OLE_HANDLE* handle) override {
    if (handle == nullptr) return E_POINTER;
    *handle = reinterpret_cast<OLE_HANDLE>(m_bitmap);
    return S_OK;
  }
  HRESULT get_hPal(OLE_HANDLE* palette) override {
    if (palette == nullptr) return E_POINTER;
    *palette = reinterpret_cast<OLE_HANDLE>(m_palette);
    return S_OK;
  }
  HRESULT get_Type(SHORT* type) override {
    if (type == nullptr) return E_POINTER;
    *type = m_bitmap != nullptr ? PICTYPE_BITMAP : PICTYPE_NONE;
    return S_OK;
  }
  HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override {
    if (width == nullptr) return E_POINTER;
    *width = ToHimetric(m_pixelWidth);
    return S_OK;
  }
  HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override {
    if (height == nullptr) return E_POINTER;
    *height = ToHimetric(m_pixelHeight);
    return S_OK;
  }

  HRESULT Render(HANDLE dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XSIZE_HIMETRIC sourceX, OLE_YSIZE_HIMETRIC sourceY,
                 OLE_XSIZE_HIMETRIC sourceWidth, OLE_YSIZE_HIMETRIC sourceHeight, const void* /*bounds*/) override {
    if (dc == nullptr) return E_INVALIDARG;
    // The empty picture and one without pixels draw nothing.
    if (m_bitmap == nullptr || m_pixelWidth <= 0 || m_pixelHeight <= 0) return S_OK;
    const LONG himetricWidth = ToHimetric(m_pixelWidth), himetricHeight = ToHimetric(m_pixelHeight);
    if (himetricWidth <= 0 || himetricHeight <= 0) return S_OK;
    auto columns = [&](LONG h) { return static_cast<LONG>(static_cast<long long>(h) * m_pixelWidth / himetricWidth); };
    auto rows = [&](LONG h) { return static_cast<LONG>(static_cast<long long>(h) * m_pixelHeight / himetricHeight); };
    // HIMETRIC y runs upward from the bottom edge; the bitmap's rows downward.
    const LONG left = columns(sourceX), top = rows(himetricHeight - sourceY);
    const LONG width = columns(sourceWidth), height = rows(-sourceHeight);
    HDC memory = CreateCompatibleDC(dc);
    if (memory == nullptr) return E_FAIL;
    HGDIOBJ old = SelectObject(memory, m_bitmap);
    const BOOL drawn = StretchBlt(dc, x, y, cx, cy, memory, left, top, width, height, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    return drawn ? S_OK : E_FAIL;
  }

 private:
  ~BitmapPicture() {
    if (!m_own) return;
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
    if (m_palette != nullptr) DeleteObject(m_palette);
  }

  std::atomic<ULONG> m_references{1};
  HBITMAP m_bitmap;
  HPALETTE m_palette;
  bool m_own;
  LONG m_pixelWidth = 0;
  LONG m_pixelHeight = 0;
};

}  // namespace

HRESULT OleCreatePictureIndirect(const PICTDESC* description, REFIID iid, BOOL own, void** picture) {
  if (picture == nullptr) return E_POINTER;
  *picture = nullptr;
  HBITMAP bitmap = nullptr;
  HPALETTE palette = nullptr;
  if (description != nullptr) {
    if (description->cbSizeofstruct != sizeof(PICTDESC)) return E_INVALIDARG;
    if (description->picType == PICTYPE_BITMAP) {
      if (GetObjectType(description->hbitmap) != OBJ_BITMAP) return E_INVALIDARG;
      bitmap = description->hbitmap;
      palette = description->hpal;
    } else if (description->picType != PICTYPE_NONE &&
               description->picType != static_cast<UINT>(PICTYPE_UNINITIALIZED)) {
      return E_INVALIDARG;
    }
  }
  auto* made = new BitmapPicture(bitmap, palette, own != FALSE);
  const HRESULT result = made->QueryInterface(iid, picture);
  static_cast<IPicture*>(made)->Release();
  return result;
}
