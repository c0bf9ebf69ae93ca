#include "platform/gdi/dib/DibRle.h"

bool KxDecodeRle(std::span<const BYTE>, WORD, KxDibPixels&) { return false; }
std::vector<BYTE> KxEncodeRle(const KxDibPixels&) { return {}; }
