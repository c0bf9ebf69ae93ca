#pragma once

// What the selection filter asks of the annotation kinds beyond the figure
// contract. Texts, attributes and dimensions answer their style's name;
// inserts answer their block's name and their attributes. A kind that does
// not implement these is judged by the figure contract alone.

#include <vector>

#include "platform/mfc/String.h"

class CKxFigure;

class KxStyledFigure {
 public:
  // The name of the text or dimension style the figure is drawn with.
  virtual CString GetFilterStyleName() const = 0;

 protected:
  ~KxStyledFigure() = default;
};

class KxBlockReferenceFigure {
 public:
  // The name of the block the figure shows.
  virtual CString GetFilterBlockName() const = 0;
  // Its live attributes, in order.
  virtual std::vector<CKxFigure*> GetFilterAttributes() const = 0;

 protected:
  ~KxBlockReferenceFigure() = default;
};
