/*
 * Prints one drawing summary either as indented lines for a reader or as a single JSON object for
 * a program. Both forms walk the summary in the same order and share one table for the plain
 * counts, so a row added to that table appears in both. The JSON form escapes its strings through
 * KxJsonString and writes its commas by hand, so each part depends on whether another follows.
 */
#include "tools/quarn/SummaryOutput.h"

#include <ostream>

#include "tools/quarn/JsonText.h"

namespace {

// An ostream prints a bool as 1 or 0 by default, which JSON would read as a number.
const char* Bool(bool value) { return value ? "true" : "false"; }

// The drawing's plain counts, in the order both forms give them.
struct CountLine {
  const char* text;
  const char* json;
  // A pointer to member: s.*line.count reads this field from whichever summary is being printed.
  std::size_t KxDrawingSummary::*count;
};
constexpr CountLine kCountLines[] = {
    {"line types", "lineTypes", &KxDrawingSummary::lineTypes},
    {"hatch patterns", "hatchPatterns", &KxDrawingSummary::hatchPatterns},
    {"lights", "lights", &KxDrawingSummary::lights},
    {"pictures", "pictures", &KxDrawingSummary::pictures},
};

void WriteBoxJson(const KxBoxSummary& box, std::ostream& out) {
  // An empty box has no corners to give, so null takes the place of the object.
  if (box.empty) {
    out << "null";
    return;
  }
  out << "{\"min\": [" << KxJsonNumber(box.min[0]) << ", " << KxJsonNumber(box.min[1]) << ", "
      << KxJsonNumber(box.min[2]) << "], \"max\": [" << KxJsonNumber(box.max[0]) << ", " << KxJsonNumber(box.max[1])
      << ", " << KxJsonNumber(box.max[2]) << "]}";
}

}  // namespace

void KxWriteSummaryText(const KxDrawingSummary& s, std::ostream& out) {
  out << "file: " << s.file << '\n';
  out << "version: " << s.major << '.' << s.minor << " (" << s.versionText << ")\n";
  if (s.header) {
    out << "form: " << (s.header->headerForm ? "header" : "bare") << '\n';
    out << "compressed: " << (s.header->compressed ? "yes" : "no") << '\n';
    // Shown for the header form only, whereas the JSON gives previewBytes whenever header is set.
    if (s.header->headerForm) out << "preview bytes: " << s.header->previewBytes << '\n';
  }
  out << "file properties: " << s.properties.size() << '\n';
  for (const std::string& text : s.properties) out << "  " << text << '\n';
  out << "layers: " << s.layers.size() << '\n';
  for (const KxLayerSummary& layer : s.layers) out << "  " << layer.name << " flags " << layer.flags << '\n';
  out << "layouts: " << s.layouts.size() << '\n';
  for (const KxLayoutSummary& layout : s.layouts) {
    out << "  " << layout.name << ": " << layout.entityCount << " entities\n";
    for (const auto& [kind, count] : layout.entityKinds) out << "    " << kind << ' ' << count << '\n';
  }
  for (const CountLine& line : kCountLines) out << line.text << ": " << s.*line.count << '\n';
  out << "handle counter: " << s.handleCounter << '\n';
  out << "model extents: ";
  if (s.modelExtents.empty) {
    out << "empty\n";
  } else {
    const KxBoxSummary& b = s.modelExtents;
    // These doubles go out at the stream's own precision, six significant digits by default, so
    // 1234567.5 shows as 1.23457e+06; the JSON keeps the round-trip text.
    out << '(' << b.min[0] << ", " << b.min[1] << ", " << b.min[2] << ") - (" << b.max[0] << ", " << b.max[1] << ", "
        << b.max[2] << ")\n";
  }
}

void KxWriteSummaryJson(const KxDrawingSummary& s, std::ostream& out) {
  out << "{\n";
  out << "  \"file\": " << KxJsonString(s.file) << ",\n";
  out << "  \"version\": {\"major\": " << s.major << ", \"minor\": " << s.minor
      << ", \"text\": " << KxJsonString(s.versionText) << "},\n";
  if (s.header) {
    out << "  \"header\": {\"form\": " << KxJsonString(s.header->headerForm ? "header" : "bare")
        << ", \"compressed\": " << Bool(s.header->compressed) << ", \"previewBytes\": " << s.header->previewBytes
        << "},\n";
  } else {
    out << "  \"header\": null,\n";
  }
  out << "  \"fileProperties\": [";
  // i is 0 for the first element, so the comma is written before each later one.
  for (std::size_t i = 0; i < s.properties.size(); ++i) out << (i ? ", " : "") << KxJsonString(s.properties[i]);
  out << "],\n";
  out << "  \"layers\": [";
  for (std::size_t i = 0; i < s.layers.size(); ++i) {
    out << (i ? ", " : "") << "{\"name\": " << KxJsonString(s.layers[i].name) << ", \"flags\": " << s.layers[i].flags
        << '}';
  }
  out << "],\n";
  out << "  \"layouts\": [";
  for (std::size_t i = 0; i < s.layouts.size(); ++i) {
    const KxLayoutSummary& layout = s.layouts[i];
    out << (i ? ",\n    " : "\n    ") << "{\"name\": " << KxJsonString(layout.name)
        << ", \"entityCount\": " << layout.entityCount << ", \"entities\": {";
    // The kinds are walked without an index, so a flag tells the first one.
    bool first = true;
    for (const auto& [kind, count] : layout.entityKinds) {
      out << (first ? "" : ", ") << KxJsonString(kind) << ": " << count;
      first = false;
    }
    out << "}}";
  }
  // Without layouts the array closes at once as []; otherwise the bracket gets its own line.
  out << (s.layouts.empty() ? "],\n" : "\n  ],\n");
  // Each count can end in a comma because handleCounter and modelExtents still follow.
  for (const CountLine& line : kCountLines) out << "  \"" << line.json << "\": " << s.*line.count << ",\n";
  out << "  \"handleCounter\": " << s.handleValue << ",\n";
  out << "  \"modelExtents\": ";
  WriteBoxJson(s.modelExtents, out);
  out << "\n}\n";
}
