#pragma once

// quarn render IN OUT.png [--size WxH] [--view CX,CY,HEIGHT] [--layout NAME]
// [--background RRGGBB]: opens IN and draws one of its layouts into a 24-bit
// bitmap written as a PNG.

#include <optional>
#include <string>

#include "tools/quarn/HostStreams.h"

// The options as they were written; RunRender reads them.
struct KxRenderCommandRequest {
  std::string input;
  std::string output;
  std::optional<std::string> size;
  std::optional<std::string> view;
  std::optional<std::string> layout;
  std::optional<std::string> background;
};

// 0 on success; 1 when the drawing cannot be opened or the picture not
// written; 2 for an option value that does not read (message on err).
int KxRunRender(const KxRenderCommandRequest& request, const KxHostStreams& streams);
