// The image kind: its maker for the entity list, beside its factory.

#include <cmath>

#include "entities/common/EntityKind.h"
#include "entities/image/Image.h"

namespace {

// In a document the file name and then the scale apply, so that a known
// picture gives the image its aspect; a scale that is not finite makes no
// image.
CKxFigure* MakeImage(const KxImageValues& values) {
  if (!std::isfinite(values.scale)) return nullptr;
  auto* image = new CKxImage;
  image->SetInsertionPointValue(values.insertionPoint);
  if (values.document) {
    image->SetDocument(values.document);
    image->LoadImage(values.fileName);
    image->SetWidthValue(values.scale);
    image->SetImageScaleValue(values.scale);
    image->FollowWidth();
  }
  return image;
}

}  // namespace

const KxEntityKind<CKxImage, kxImage, KxImageValues> CKxImage::kKind{&MakeImage};
