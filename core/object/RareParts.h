#pragma once

// What few objects of a drawing carry, kept beside the object and made when
// the first of them is set: a label, a URL, a tool tip, a handle whose text
// is not the plain form of a number (a client's or an old file's), and a
// list of extended properties. A derived class keeps its own seldom fields
// in a record derived from this one, so that an object has one such record.

#include <memory>
#include <optional>

#include "platform/mfc/String.h"

class CKxXPropertyList;

// The property list is an automation object of its own: a client may still
// hold it when the object goes, so it is released, not deleted, and forgets
// its owner first.
struct KxXPropertiesRelease {
  void operator()(CKxXPropertyList* list) const;
};

struct KxRareParts {
  KxRareParts() = default;
  KxRareParts(const KxRareParts&) = delete;
  KxRareParts& operator=(const KxRareParts&) = delete;
  virtual ~KxRareParts() = default;

  CString label;
  CString url;
  CString toolTip;
  std::optional<CString> handleText;
  std::unique_ptr<CKxXPropertyList, KxXPropertiesRelease> xproperties;
};
