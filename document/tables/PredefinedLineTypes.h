#pragma once

// The 24 line types of a new drawing, in order: index 0 is pen style 100.

#include <span>

struct KxPredefinedLineType {
  const char* name;
  const char* comments;
  std::span<const double> dashes;
};

std::span<const KxPredefinedLineType> KxPredefinedLineTypes();
