#pragma once

// What `quarn info` tells about a drawing, gathered once from an opened
// document and the file's head, then printed as text or JSON.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/quarn/FileHeaderPeek.h"

class CQUARNDataBase;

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
  std::optional<KxFileHeader> header;
  std::vector<std::string> properties;
  std::vector<KxLayerSummary> layers;
  // The Model layout first, then the layout list in its order.
  std::vector<KxLayoutSummary> layouts;
  std::size_t lineTypes = 0;
  std::size_t hatchPatterns = 0;
  std::size_t lights = 0;
  std::size_t pictures = 0;
  std::string handleCounter;
  KxBoxSummary modelExtents;
};

KxDrawingSummary KxSummarizeDrawing(const std::string& file, const std::optional<KxFileHeader>& header,
                                    CQUARNDataBase& document);
