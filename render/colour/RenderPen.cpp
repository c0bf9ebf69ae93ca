// Pen selection and colour resolution of the render object.

#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

void KxgeoRender::SelectPen(int /*style*/, const kxCmEntityColor& /*color*/, double /*width*/,
                            int /*scaleByTransform*/) {}

kxCmEntityColor KxgeoRender::ResolveDrawColor(const kxCmEntityColor& color) const { return color; }

SHORT KxgeoRender::GetPenColor() const { return 0; }

LONG KxgeoRender::PrintPenWidthPixels(int /*index*/) const { return 0; }

COLORREF KxgeoRender::XorContrastColor(COLORREF rgb, LONG& /*style*/) const { return rgb; }

void KxgeoRender::SelectPen3D() {}

HRESULT KxgeoRender::SelectPenByIndex(SHORT /*style*/, SHORT /*colorIndex*/, double /*width*/) { return S_OK; }

HRESULT KxgeoRender::SelectPenByColor(SHORT /*style*/, IDispatch* /*color*/, double /*width*/) { return S_OK; }
