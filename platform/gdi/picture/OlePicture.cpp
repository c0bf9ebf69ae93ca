// A picture object holding a bitmap (or nothing), reference counted.

#include "platform/gdi/picture/OlePicture.h"

#include <type_traits>

#include "platform/com/RefCounted.h"
#include "platform/gdi/Gdi.h"

namespace {

// HIMETRIC units per inch, and the pixels of an inch the sizes are reckoned at.
constexpr LONG kHimetricPerInch = 2540;
constexpr LONG kPixelsPerInch = 96;

LONG ToHimetric(LONG pixels) {
  // Adding half the divisor rounds a size of zero or more to the nearest unit: 2 pixels give (5080
  // + 48) / 96 = 53, where plain division gives 52. The product needs long long, as it outgrows
  // LONG near 845,000 pixels.
  return static_cast<LONG>((static_cast<long long>(pixels) * kHimetricPerInch + kPixelsPerInch / 2) / kPixelsPerInch);
}

// *out := value; E_POINTER without somewhere to write it.
template <class T>
HRESULT Hand(T* out, std::type_identity_t<T> value) {
  // T is deduced from out alone, because type_identity_t keeps value out of deduction; get_Type
  // can thus pass a PICTYPE constant for a SHORT.
  if (out == nullptr) return E_POINTER;
  *out = value;
  return S_OK;
}

class BitmapPicture final : public KxRefCounted<BitmapPicture, IPicture, IPictureDisp> {
 public:
  BitmapPicture(HBITMAP bitmap, HPALETTE palette, bool own) : m_bitmap(bitmap), m_palette(palette), m_own(own) {
    BITMAP info{};
    // The size is read once, here. If GetObject fails it stays 0 by 0, so the picture reports no
    // extent and Render draws nothing.
    if (m_bitmap != nullptr && GetObject(m_bitmap, sizeof info, &info) != 0) {
      m_pixelWidth = info.bmWidth;
      m_pixelHeight = info.bmHeight;
    }
  }

  IUnknown* AnswerFor(REFIID iid) {
    // IPicture and IPictureDisp each bring an IUnknown of their own. COM clients compare IUnknown
    // pointers to tell whether two interfaces belong to one object, so this answer must stay the
    // same one.
    if (iid == IID_IUnknown || iid == IID_IPicture) return static_cast<IPicture*>(this);
    if (iid == IID_IDispatch || iid == IID_IPictureDisp) return static_cast<IPictureDisp*>(this);
    return nullptr;
  }

  // The dispatch face carries the picture's identity to clients; its
  // properties are reached through IPicture.
  HRESULT GetTypeInfoCount(UINT* count) override { return Hand(count, 0); }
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

  HRESULT get_Handle(OLE_HANDLE* handle) override { return Hand(handle, reinterpret_cast<OLE_HANDLE>(m_bitmap)); }
  HRESULT get_hPal(OLE_HANDLE* palette) override { return Hand(palette, reinterpret_cast<OLE_HANDLE>(m_palette)); }
  HRESULT get_Type(SHORT* type) override { return Hand(type, m_bitmap != nullptr ? PICTYPE_BITMAP : PICTYPE_NONE); }
  HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override { return Hand(width, ToHimetric(m_pixelWidth)); }
  HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override { return Hand(height, ToHimetric(m_pixelHeight)); }

  HRESULT Render(HANDLE dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XSIZE_HIMETRIC sourceX, OLE_YSIZE_HIMETRIC sourceY,
                 OLE_XSIZE_HIMETRIC sourceWidth, OLE_YSIZE_HIMETRIC sourceHeight, const void* /*bounds*/) override {
    if (dc == nullptr) return E_INVALIDARG;
    // The empty picture and one without pixels draw nothing.
    if (m_bitmap == nullptr || m_pixelWidth <= 0 || m_pixelHeight <= 0) return S_OK;
    // Dividing by these rounded extents maps the full extent back to the exact pixel count. A 96 x
    // 48 bitmap measures 2540 x 1270; a source of (0, 1270) sized 2540 by -1270 gives left 0, top
    // 0, width 96 and height 48, the whole bitmap upright.
    const LONG himetricWidth = ToHimetric(m_pixelWidth), himetricHeight = ToHimetric(m_pixelHeight);
    // Both values are divisors in the lambdas below, and a huge pixel count can turn negative when
    // narrowed to LONG.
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
    // GDI lets a bitmap be selected into one DC at a time, so it is taken out again before the DC
    // goes, whether or not the blit worked.
    SelectObject(memory, old);
    DeleteDC(memory);
    return drawn ? S_OK : E_FAIL;
  }

 private:
  ~BitmapPicture() {
    // Without ownership the handles stay the creator's, who must keep them alive as long as the
    // picture.
    if (!m_own) return;
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
    if (m_palette != nullptr) DeleteObject(m_palette);
  }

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
      // A null handle has object type 0 and is refused here too. The palette is taken unchecked.
      // Refusals come before an object exists, so the handles are then still the caller's, even
      // with own.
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
  // Gives up the creation reference, leaving the caller's from QueryInterface as the only one. If
  // the interface was refused, this destroys the picture, and with own its handles.
  static_cast<IPicture*>(made)->Release();
  return result;
}
