#include "platform/gdi/dib/DibConvert.h"

bool KxConvertDib(const KxDibLayout&, const void*, const KxDibLayout&, void*) { return false; }
std::vector<RGBQUAD> KxDefaultColourTable(WORD) { return {}; }
