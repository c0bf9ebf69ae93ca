#pragma once

// What the document asks of an entity that shows a picture of the picture
// list (the image entity, object-type code 13): the file it names. The
// image class implements it; the purge of pictures and the distribution
// export find image entities by it.

#include "platform/mfc/String.h"

class KxImageFileReference {
 public:
  virtual CString GetImageFileName() const = 0;
  // Stores the name only: no undo record, no modified mark.
  virtual void SetImageFileNameValue(const CString& name) = 0;

 protected:
  ~KxImageFileReference() = default;
};
