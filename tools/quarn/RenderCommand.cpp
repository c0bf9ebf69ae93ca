/*
 * Turns the option texts of the render command into a picture request, then opens the input
 * drawing and writes the picture. The readers for size, view and background check their whole text
 * before they store anything, so the request changes only when the option is good. The command
 * reads the options first, so a bad value ends it with code 2 before the drawing is opened;
 * failing to open or to write gives 1. The layout name is passed on without a check here.
 */
#include "tools/quarn/RenderCommand.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileRoad.h"
#include "tools/quarn/TerminalProgress.h"

namespace {

// A side longer than this is no picture a PNG viewer opens (and its bitmap
// alone would take gigabytes).
constexpr long kMaxSide = 16384;

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12px" leaves stop short of end and fails, as does a leading space or '+'.
template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

// Empty parts are kept, so there is one part more than there are separators: "800x" gives "800"
// and "", which ReadNumber then refuses. The parts point into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// "WxH", both sides 1 .. kMaxSide.
bool ReadSize(std::string_view text, KxPictureRequest& picture) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  long width = 0;
  long height = 0;
  if (sides.size() != 2 || !ReadNumber(sides[0], width) || !ReadNumber(sides[1], height)) return false;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  picture.width = width;
  picture.height = height;
  return true;
}

// "CX,CY,HEIGHT", all finite and the height above 0.
bool ReadView(std::string_view text, KxPictureRequest& picture) {
  const std::vector<std::string_view> values = Split(text, ',');
  KxViewWindow view;
  if (values.size() != 3 || !ReadNumber(values[0], view.centreX) || !ReadNumber(values[1], view.centreY) ||
      !ReadNumber(values[2], view.height))
    return false;
  // from_chars also reads "inf" and "nan", which the comparison with 0 alone would let through.
  if (!std::isfinite(view.centreX) || !std::isfinite(view.centreY) || !std::isfinite(view.height) || view.height <= 0.0)
    return false;
  picture.view = view;
  return true;
}

// "RRGGBB" in hexadecimal, a leading '#' allowed.
bool ReadBackground(std::string_view text, KxPictureRequest& picture) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  unsigned long rgb = 0;
  // Six digits are counted after the '#' is gone: "fff" is refused, "#FF8000" reads as 0xFF8000.
  if (text.size() != 6) return false;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  if (error != std::errc() || stop != text.data() + text.size()) return false;
  picture.background = rgb;
  return true;
}

int BadValue(const KxHostStreams& streams, const char* option, const std::string& value, const char* expected) {
  streams.err << "quarn render: " << option << " '" << value << "' is not " << expected << '\n';
  return 2;
}

}  // namespace

int KxRunRender(const KxRenderCommandRequest& request, const KxHostStreams& streams) {
  KxPictureRequest picture;
  if (request.size && !ReadSize(*request.size, picture))
    return BadValue(streams, "--size", *request.size, "WIDTHxHEIGHT (1 to 16384 pixels each)");
  if (request.view && !ReadView(*request.view, picture))
    return BadValue(streams, "--view", *request.view, "CX,CY,HEIGHT with a height above 0");
  if (request.background && !ReadBackground(*request.background, picture))
    return BadValue(streams, "--background", *request.background, "a colour RRGGBB");
  if (request.layout) picture.layout = *request.layout;

  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  // The session is given the raw pointer, null when no progress is shown; progress is declared
  // first so that it is destroyed last.
  KxDrawingSession drawing(progress.get());
  if (!KxFinishFileRoad(drawing.Open(request.input), "open", request.input, drawing, progress.get(), streams)) return 1;
  const std::string problem = drawing.WritePicture(request.output, picture);
  if (!problem.empty()) {
    streams.err << "quarn: cannot render " << request.input << " to " << request.output << ": " << problem << '\n';
    return 1;
  }
  return 0;
}
