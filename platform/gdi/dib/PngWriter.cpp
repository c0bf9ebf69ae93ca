#include "platform/gdi/dib/PngWriter.h"

bool KxWritePng(const std::string&, LONG, LONG, std::span<const COLORREF>) { return false; }
