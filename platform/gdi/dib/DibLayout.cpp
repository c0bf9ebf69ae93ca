#include "platform/gdi/dib/DibPixels.h"

std::optional<KxDibLayout> KxDibLayoutOf(const BITMAPINFO*, size_t) { return std::nullopt; }
std::optional<KxDibLayout> KxMakeDibLayout(LONG, LONG, bool, WORD) { return std::nullopt; }
