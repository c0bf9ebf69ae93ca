// A converter library for the bridge's tests. Its open takes the file as a
// drawing's memory image as it is; its save and export write the image they
// are handed. Each call leaves "<path>.call" beside the file: its arguments
// as text, and how the C runtime formats 1.5 during the call. A save into a
// save's temporary file records the call under its target's name; a save or
// export whose target's name holds "failing" writes half the image and fails.
//
// Built without KX_TEST_CONVERTER_SAVES it answers the open entry only.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/convert/ConverterEntries.h"

namespace {

std::string Decimal() {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  return text;
}

// "<folder>/.<target>.qnsave-<...>.tmp" is a save's file for <target>.
std::string TargetOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t mark = path.find(".qnsave-", start);
  if (mark == std::string::npos || path.compare(start, 1, ".") != 0) return path;
  return path.substr(0, start) + path.substr(start + 1, mark - start - 1);
}

void WriteCall(const char* path, const std::string& arguments) {
  std::ofstream(TargetOf(path) + ".call", std::ios::binary) << arguments << " decimal=" << Decimal();
}

bool EndsWith(const std::string& text, const char* end) {
  const std::size_t length = std::strlen(end);
  return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// The password callback must give "sesame".
bool Unlocked(KxConverterPassword* password) {
  if (!password) return false;
  BSTR name = nullptr;
  BSTR answer = nullptr;
  password(&name, &answer);
  const bool right = answer && std::u16string(answer) == u"sesame";
  SysFreeString(answer);
  return right;
}

std::string ImageBytes(HGLOBAL image) {
  const void* bytes = GlobalLock(image);
  if (!bytes) return {};
  std::string copy(static_cast<const char*>(bytes), GlobalSize(image));
  GlobalUnlock(image);
  return copy;
}

bool WriteImage(const char* path, HGLOBAL image) {
  const std::string bytes = ImageBytes(image);
  if (bytes.empty()) return false;
  const bool failing = TargetOf(path).find("failing") != std::string::npos;
  std::ofstream out(path, std::ios::binary);
  out << (failing ? bytes.substr(0, bytes.size() / 2) : bytes);
  return static_cast<bool>(out) && !failing;
}

constexpr char kProperties[] = "Author\0Plan";

}  // namespace

extern "C" __attribute__((visibility("default"))) HGLOBAL marlobe(
    const char* path, std::uint32_t actionValidates, std::uint16_t fileChecking, KxConverterProgress* progress,
    char** properties, std::uint32_t* propertiesLength, std::uint16_t* version, KxConverterPassword* password) {
  WriteCall(path, "validates=" + std::to_string(actionValidates) + " checking=" + std::to_string(fileChecking) +
                      " version=" + std::to_string(*version));
  if (progress) progress(25);
  if (EndsWith(path, "locked.dwg") && !Unlocked(password)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return nullptr;
  HGLOBAL image = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!image) return nullptr;
  std::memcpy(GlobalLock(image), bytes.data(), bytes.size());
  GlobalUnlock(image);
  *properties = static_cast<char*>(std::malloc(sizeof kProperties));
  if (*properties) {
    std::memcpy(*properties, kProperties, sizeof kProperties);
    *propertiesLength = sizeof kProperties;
  }
  *version = 21;
  if (progress) progress(100);
  return image;
}

#ifdef KX_TEST_CONVERTER_SAVES

extern "C" __attribute__((visibility("default"))) std::int32_t SaveFromHandle(
    const char* path, std::int32_t dxf, std::uint16_t version, std::uint8_t hasPreview, KxConverterProgress* progress,
    HGLOBAL image, const void* /*preview*/, std::uint32_t previewLength, char** properties,
    std::uint32_t* propertiesLength) {
  std::string block = properties && *properties ? std::string(*properties, *propertiesLength) : std::string();
  for (char& c : block) c = c == '\0' ? '|' : c;
  WriteCall(path, "dxf=" + std::to_string(dxf) + " version=" + std::to_string(version) + " preview=" +
                      std::to_string(hasPreview) + "/" + std::to_string(previewLength) + " properties=" + block);
  if (progress) progress(100);
  return WriteImage(path, image) ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) std::int32_t ExportToFile(
    const char* path, HGLOBAL image, KxConverterProgress* progress, std::int32_t svg, std::int32_t fileVersion,
    const DWORD* palette, std::int32_t paletteCount, const std::int32_t* rectangle) {
  char colour[16];
  std::snprintf(colour, sizeof colour, "%08x", static_cast<unsigned>(palette[7]));
  WriteCall(path, "svg=" + std::to_string(svg) + " version=" + std::to_string(fileVersion) +
                      " palette=" + std::to_string(paletteCount) + "/" + colour +
                      " rectangle=" + std::to_string(rectangle[0]) + "," + std::to_string(rectangle[1]) + "," +
                      std::to_string(rectangle[2]) + "," + std::to_string(rectangle[3]));
  if (progress) progress(50);
  return WriteImage(path, image) ? 1 : 0;
}

#endif
