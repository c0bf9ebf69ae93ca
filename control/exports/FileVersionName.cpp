/*
 * Maps a version name to its major and minor numbers by a linear search of a fixed table.
 */
#include "control/exports/FileVersionName.h"

#include <array>

namespace {

struct NamedVersion {
  std::u16string_view name;
  KxNativeVersion version;
};

// The size must equal the rows: a spare entry would have an empty name and version 5.1, and empty
// text would match it.
constexpr std::array<NamedVersion, 17> kVersionNames{{
    {u"QNB301", {3, 1}},
    {u"QNB302", {3, 2}},
    {u"QNB303", {3, 3}},
    {u"QNB304", {3, 4}},
    {u"QNB305", {3, 5}},
    {u"QNB306", {3, 6}},
    {u"QNB307", {3, 7}},
    {u"QNB308", {3, 8}},
    {u"QNB400", {4, 0}},
    {u"QNB401", {4, 1}},
    {u"QNB402", {4, 2}},
    {u"QNB403", {4, 3}},
    {u"QNB404", {4, 4}},
    {u"QNB405", {4, 5}},
    {u"QNB406", {4, 6}},
    {u"QNB500", {5, 0}},
    {u"QNB501", {5, 1}},
}};

}  // namespace

std::optional<KxNativeVersion> KxNativeVersionFromName(std::u16string_view name) {
  for (const NamedVersion& entry : kVersionNames) {
    if (entry.name == name) return entry.version;
  }
  return std::nullopt;
}
