#pragma once

// What a drawing holds, as a host tells it: gathered once from an opened
// drawing and, for native files, the file's head. Plain values: nothing of
// the document shows through.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The head of a native file: its version, whether it has the header form and
// whether its body is compressed, and how long its preview is. A bare file
// (below 3.6, or without the tag) has no header fields; a bare .qnw is
// compressed as a whole.
struct KxFileHeader {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  bool headerForm = false;
  std::uint32_t previewBytes = 0;
  bool compressed = false;
};

struct KxLayerSummary {
  std::string name;
  unsigned flags = 0;
};

struct KxLayoutSummary {
  std::string name;
  std::size_t entityCount = 0;
  // Live entities by type name, in name order.
  std::map<std::string, std::size_t> entityKinds;
};

struct KxBoxSummary {
  bool empty = true;
  double min[3] = {0, 0, 0};
  double max[3] = {0, 0, 0};
};

struct KxDrawingSummary {
  std::string file;
  long major = 0;
  long minor = 0;
  std::string versionText;
  // None for other kinds of file, and for a head that cannot be read.
  std::optional<KxFileHeader> header;
  std::vector<std::string> properties;
  std::vector<KxLayerSummary> layers;
  // The Model layout first, then the layout list in its order.
  std::vector<KxLayoutSummary> layouts;
  std::size_t lineTypes = 0;
  std::size_t hatchPatterns = 0;
  std::size_t lights = 0;
  std::size_t pictures = 0;
  // The next handle, as the drawing's handle text ("1F") and as a number.
  std::string handleCounter;
  std::uint64_t handleValue = 0;
  KxBoxSummary modelExtents;
};
