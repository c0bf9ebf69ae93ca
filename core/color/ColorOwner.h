#pragma once

// What a colour asks of the object it belongs to (a figure's pen colour, the
// fill colours of closed entities) before an automation client changes it.

class kxCmEntityColor;

class KxColorOwner {
 public:
  // Only an owner that belongs to a document and has a non-empty handle is asked.
  virtual bool HasDocumentAndHandle() const = 0;
  // The figure's colour-change permission; true in the figure base. False
  // leaves the colour as it is.
  virtual bool AllowColorChange(kxCmEntityColor* colour) = 0;

 protected:
  ~KxColorOwner() = default;
};
