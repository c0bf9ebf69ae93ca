#include "platform/gdi/dib/DibPixels.h"

KxDibPixels::KxDibPixels(const KxDibLayout& layout, void* bits) : layout_(&layout), bits_(static_cast<BYTE*>(bits)) {}
DWORD KxDibPixels::Raw(LONG, LONG) const { return 0; }
void KxDibPixels::SetRaw(LONG, LONG, DWORD) {}
DWORD KxDibPixels::RawOf(COLORREF) const { return 0; }
COLORREF KxDibPixels::ColourOfRaw(DWORD) const { return 0; }
BYTE* KxDibPixels::Row(LONG) const { return bits_; }
