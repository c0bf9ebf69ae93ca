/*
 * Compares two drawing summaries count by count and returns a phrase for each compared count that
 * went down, in a fixed order, or an empty list when none did.
 */
#include "tools/quarn/VersionLosses.h"

#include <cstddef>

namespace {

void Count(std::vector<std::string>& lost, std::size_t before, std::size_t after, const char* one, const char* many) {
  // Leaving here on equal or higher counts also keeps the unsigned subtraction from wrapping
  // round. With 3 before and 2 after, missing is 1 and the singular is used.
  if (after >= before) return;
  const std::size_t missing = before - after;
  lost.push_back(std::to_string(missing) + ' ' + (missing == 1 ? one : many));
}

std::size_t PaperLayouts(const KxDrawingSummary& summary) {
  // Without the test for empty, size() - 1 would wrap round to a huge count.
  return summary.layouts.empty() ? 0 : summary.layouts.size() - 1;  // the Model comes first
}

std::size_t ModelEntities(const KxDrawingSummary& summary) {
  return summary.layouts.empty() ? 0 : summary.layouts.front().entityCount;
}

}  // namespace

std::vector<std::string> KxWhatWasLost(const KxDrawingSummary& before, const KxDrawingSummary& after) {
  std::vector<std::string> lost;
  Count(lost, PaperLayouts(before), PaperLayouts(after), "paper layout", "paper layouts");
  Count(lost, before.properties.size(), after.properties.size(), "file property", "file properties");
  Count(lost, before.pictures, after.pictures, "picture", "pictures");
  Count(lost, before.lights, after.lights, "light", "lights");
  Count(lost, before.layers.size(), after.layers.size(), "layer", "layers");
  Count(lost, before.lineTypes, after.lineTypes, "line type", "line types");
  Count(lost, before.hatchPatterns, after.hatchPatterns, "hatch pattern", "hatch patterns");
  Count(lost, ModelEntities(before), ModelEntities(after), "model entity", "model entities");
  return lost;
}
