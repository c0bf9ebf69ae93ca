#pragma once

// The faces opened for the process, one per file and size: opening a face
// costs far more than measuring a string with it, and every logical font of
// the same description asks for the same face. Faces are shared; each one
// serialises its own use (KxFontFace), so the cache is safe from any thread.

#include "platform/gdi/font/FontCatalog.h"

#include <memory>

class KxFontFace;

// The face of the file at the em size, opened on first use; nullptr when the
// file cannot be opened as a scalable face (not remembered: a font installed
// later opens). The most recently used faces are kept, up to a bound, so
// drawings zoomed through many sizes do not keep every size open.
std::shared_ptr<KxFontFace> KxCachedFace(const KxFontFile& file, double emPixels);
