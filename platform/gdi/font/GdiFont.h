#pragma once

// A logical font: the description it was created from, and the face that
// answers it, opened when the font is first measured or drawn.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/font/FontFace.h"
#include "platform/gdi/font/FontTypes.h"

#include <memory>

class KxDeviceContext;

class KxGdiFont : public KxGdiObject {
 public:
  explicit KxGdiFont(const LOGFONTW& description) : KxGdiObject(OBJ_FONT), logFont(description) {}

  int Describe(int bytes, void* out) const override;

  // The face name as a string (the description's is not always terminated).
  std::u16string FaceName() const;
  // Null when no font at all is installed.
  KxFontFace* Face();

  const LOGFONTW logFont;

 private:
  bool opened_ = false;
  std::shared_ptr<KxFontFace> face_;
};

// The font selected into the DC, or the DC's default font when none is.
KxGdiFont& KxSelectedFont(KxDeviceContext& dc);

// The text metrics of a font's face as the platform reports them.
TEXTMETRICW KxTextMetricsOf(const KxGdiFont& font, const KxFaceMetrics& m);
