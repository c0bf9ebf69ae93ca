#pragma once

// The preview picture saved files carry: 150 x 112 pixels of what the drawn
// layout's view shows, rendered through the document's bitmap road.

#include "document/pictures/GlobalBlock.h"

class CQUARNDataBase;

inline constexpr LONG kKxFilePreviewWidth = 150;
inline constexpr LONG kKxFilePreviewHeight = 112;
// ActionValidates: saves hand on no preview.
inline constexpr DWORD kKxValidateNoSavePreview = 1u << 22;

// The preview as a 24-bit packed DIB; none when the document cannot draw
// (no control, or one that makes no drawing passes) or its view cannot be
// shown (no height, or not a finite one).
KxGlobalBlock KxRenderFilePreview(CQUARNDataBase& document);

// The preview a save hands on (the native container, the project file, the
// DWG converter): none without a control or with action flag 22, else the
// rendered one.
KxGlobalBlock KxSavePreview(CQUARNDataBase& document);
