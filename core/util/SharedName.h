#pragma once

// KxSharedName: a text that never changes once made, shared by its holders
// and counted by reference. A figure keeps its layer's name as one: the
// figures of a layer hold one text between them, and a figure a client keeps
// still has its name after the drawing that read it has gone.
//
// KxNamePool: the names one reader made, so that equal texts read from many
// records become one shared name.

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/mfc/String.h"

class KxSharedName {
 public:
  // The empty text.
  KxSharedName() = default;
  explicit KxSharedName(const CString& text);

  const CString& Get() const;
  // True when both hold the very same text, not merely an equal one.
  bool SharesTextWith(const KxSharedName& other) const { return m_text == other.m_text; }

 private:
  std::shared_ptr<const CString> m_text;
};

class KxNamePool {
 public:
  // The name made for an equal text before, else a new one kept for the next.
  KxSharedName Share(const CString& text);

 private:
  // Keys view the texts of the names they map to.
  std::unordered_map<std::u16string_view, KxSharedName> m_names;
};
