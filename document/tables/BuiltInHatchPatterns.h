#pragma once

// The 53 patterns a new drawing starts with, in table order, each as the
// definition lines its families are parsed from.

#include <span>

struct KxBuiltInHatchPattern {
  const char* name;
  std::span<const char* const> lines;
};

std::span<const KxBuiltInHatchPattern> KxBuiltInHatchPatterns();
