#pragma once

// The preview picture saved files carry: 150 x 112 pixels of what the drawn
// layout's view shows, rendered through the document's bitmap road.

#include "document/pictures/GlobalBlock.h"

class CQUARNDataBase;

inline constexpr LONG kKxFilePreviewWidth = 150;
inline constexpr LONG kKxFilePreviewHeight = 112;

// The preview as a 24-bit packed DIB; none when the document cannot draw
// (no control, or one that makes no drawing passes) or its view cannot be
// shown (no height, or not a finite one).
KxGlobalBlock KxRenderFilePreview(CQUARNDataBase& document);
