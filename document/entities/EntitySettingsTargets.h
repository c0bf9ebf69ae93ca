#pragma once

// What the entity list asks of the entity kinds and tables beyond CKxFigure
// when it hands a new entity the document's active settings. Each class that
// has these settings implements the matching interface; the list finds it
// with dynamic_cast, so an entity without one simply keeps its own values.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxObject;
class kxCmEntityColor;

// Arcs, circles, ellipses, rectangles, polylines and polyhatches.
class KxFilledEntity {
 public:
  // A null colour leaves that colour as it is.
  virtual void SetFillSettings(WORD fillMode, const kxCmEntityColor* fillColor, const kxCmEntityColor* fillBkColor) = 0;

 protected:
  ~KxFilledEntity() = default;
};

// Texts and attributes.
class KxStyledTextEntity {
 public:
  // The style reference and StyleName.
  virtual void SetTextStyle(CKxObject* style, const CString& styleName) = 0;
  virtual void SetTextHeight(double height) = 0;
  virtual void SetTextJustify(WORD horJustify, WORD verJustify) = 0;

 protected:
  ~KxStyledTextEntity() = default;
};

// Dimensions.
class KxStyledDimensionEntity {
 public:
  virtual void SetDimStyle(CKxObject* style, const CString& styleName) = 0;

 protected:
  ~KxStyledDimensionEntity() = default;
};

// Inserts: the attributes from the block's attribute definitions.
class KxAttributedInsert {
 public:
  virtual void CreateAttributes() = 0;

 protected:
  ~KxAttributedInsert() = default;
};

// Text styles: the height a new text falls back to.
class KxTextStyleHeight {
 public:
  virtual double GetTextStyleHeight() const = 0;

 protected:
  ~KxTextStyleHeight() = default;
};

// The document's block table, as InsertBlock needs it.
class KxInsertBlockTable {
 public:
  virtual bool HasBlock(const CString& name) const = 0;
  // Imports fileName as the block named by its title; redefine replaces the
  // contents of an existing block of that name. False when it cannot be read.
  virtual bool AddFromDocument(const CString& fileName, bool redefine) = 0;
  // The extension is one the open road reads.
  virtual bool IsValidOpenFormat(const CString& extension) const = 0;

 protected:
  ~KxInsertBlockTable() = default;
};
