#pragma once

// The preview picture saved files carry: the one the document holds (a saved
// selection's), else 150 x 112 pixels of what the drawn layout's view shows,
// rendered through the document's bitmap road.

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

// 150 x 112 pixels of the Model's entities fitted into the picture, the
// preview of a selection saved as a drawing of its own; none when the
// document cannot draw or the entities have no extents.
KxGlobalBlock KxRenderEntitiesPreview(CQUARNDataBase& document);

// The preview an old body writes (no flags asked): a copy of the one the
// document holds, else the rendered one.
KxGlobalBlock KxDocumentPreview(CQUARNDataBase& document);
// The preview a save hands on (the native container, the project file, the
// DWG converter): none without a control or with action flag 22, else the
// document's.
KxGlobalBlock KxSavePreview(CQUARNDataBase& document);
