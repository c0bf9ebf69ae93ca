#pragma once

// Golden pictures: a drawn sheet is compared pixel for pixel with the PNG kept
// beside this file in golden/. A missing golden fails; a different sheet is
// written beside it as NAME.actual.png for a person to look at.
// QUARN_UPDATE_GOLDEN=1 writes the goldens instead.

#include "platform/gdi/dib/PngWriter.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct KxPicture {
  LONG width = 0;
  LONG height = 0;
  std::vector<COLORREF> pixels;  // top row first
};

inline std::optional<KxPicture> KxReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  // Golden sheets are small; anything past this is not one of them.
  if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
  KxPicture picture{static_cast<LONG>(image.width), static_cast<LONG>(image.height), {}};
  picture.pixels.reserve(bytes.size() / 3);
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) picture.pixels.push_back(RGB(bytes[i], bytes[i + 1], bytes[i + 2]));
  return picture;
}

// Each pixel of picture as a zoom x zoom block, so single pixels can be seen.
inline KxPicture KxZoomed(const KxPicture& picture, LONG zoom) {
  KxPicture out{picture.width * zoom, picture.height * zoom, {}};
  out.pixels.reserve(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (LONG y = 0; y < out.height; ++y)
    for (LONG x = 0; x < out.width; ++x)
      out.pixels.push_back(picture.pixels[static_cast<size_t>(y / zoom) * static_cast<size_t>(picture.width) +
                                          static_cast<size_t>(x / zoom)]);
  return out;
}

inline std::filesystem::path KxGoldenFolder(const char* sourceFile) {
  return std::filesystem::path(sourceFile).parent_path() / "golden";
}

// "" when the sheet matches its golden (or the golden was written); else why not.
inline std::string KxCompareGolden(const std::filesystem::path& folder, const std::string& name,
                                   const KxPicture& sheet) {
  const auto golden = folder / (name + ".png");
  const auto actual = folder / (name + ".actual.png");
  const char* update = std::getenv("QUARN_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    if (!KxWritePng(golden.string(), sheet.width, sheet.height, sheet.pixels)) return "cannot write " + golden.string();
    std::filesystem::remove(actual);
    return "";
  }
  const auto expected = KxReadPng(golden);
  if (!expected) {
    KxWritePng(actual.string(), sheet.width, sheet.height, sheet.pixels);
    return "no golden " + golden.string() + " (QUARN_UPDATE_GOLDEN=1 writes it; this run's sheet is " +
           actual.string() + ")";
  }
  size_t differing = 0;
  if (expected->width == sheet.width && expected->height == sheet.height) {
    for (size_t i = 0; i < sheet.pixels.size(); ++i) differing += expected->pixels[i] != sheet.pixels[i];
  }
  if (expected->width != sheet.width || expected->height != sheet.height || differing != 0) {
    KxWritePng(actual.string(), sheet.width, sheet.height, sheet.pixels);
    return name + " differs from its golden in " + std::to_string(differing) + " pixels (" +
           std::to_string(sheet.width) + "x" + std::to_string(sheet.height) + " against " +
           std::to_string(expected->width) + "x" + std::to_string(expected->height) + "); see " + actual.string();
  }
  std::filesystem::remove(actual);
  return "";
}
