#pragma once

// Golden pictures: a test draws a sheet and compares it, pixel for pixel,
// with the PNG kept under tests/platform/gdi/golden. A sheet that differs is
// written beside it as NAME.actual.png for a person to look at; a missing
// golden fails. QUARN_UPDATE_GOLDEN=1 writes the golden instead.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/dib/PngWriter.h"

struct KxPngImage {
  LONG width = 0;
  LONG height = 0;
  std::vector<COLORREF> pixels;  // top row first
};

// Any PNG as 8-bit RGB; nullopt when it cannot be read.
inline std::optional<KxPngImage> KxReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  // Goldens are small; a size past this is a damaged file, not a picture.
  constexpr png_uint_32 kLargestSide = 16384;
  if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  KxPngImage out;
  out.width = static_cast<LONG>(image.width);
  out.height = static_cast<LONG>(image.height);
  out.pixels.reserve(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) out.pixels.push_back(RGB(bytes[i], bytes[i + 1], bytes[i + 2]));
  return out;
}

inline std::filesystem::path KxGoldenPath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".png");
}

// Compares a sheet with golden/NAME.png.
inline ::testing::AssertionResult KxMatchesGolden(const std::string& name, LONG width, LONG height,
                                                  std::span<const COLORREF> pixels) {
  const std::filesystem::path golden = KxGoldenPath(name);
  std::filesystem::path actual = golden;
  actual.replace_extension(".actual.png");
  const char* update = std::getenv("QUARN_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    if (!KxWritePng(golden.string(), width, height, pixels))
      return ::testing::AssertionFailure() << "cannot write " << golden;
    std::filesystem::remove(actual);
    return ::testing::AssertionSuccess();
  }
  const auto expected = KxReadPng(golden);
  if (!expected) {
    KxWritePng(actual.string(), width, height, pixels);
    return ::testing::AssertionFailure() << "no golden " << golden << " (the sheet drawn is " << actual
                                         << "; QUARN_UPDATE_GOLDEN=1 makes it the golden)";
  }
  if (expected->width != width || expected->height != height) {
    KxWritePng(actual.string(), width, height, pixels);
    return ::testing::AssertionFailure() << golden << " is " << expected->width << " x " << expected->height
                                         << ", the sheet " << width << " x " << height << "; see " << actual;
  }
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < pixels.size(); ++i)
    if (pixels[i] != expected->pixels[i] && differing++ == 0) first = i;
  if (differing == 0) {
    std::filesystem::remove(actual);
    return ::testing::AssertionSuccess();
  }
  KxWritePng(actual.string(), width, height, pixels);
  char colours[64];
  std::snprintf(colours, sizeof colours, "%06X, golden %06X", static_cast<unsigned>(pixels[first]),
                static_cast<unsigned>(expected->pixels[first]));
  return ::testing::AssertionFailure() << differing << " pixels differ from " << golden << ", the first at ("
                                       << first % static_cast<size_t>(width) << ", "
                                       << first / static_cast<size_t>(width) << "): " << colours << "; see " << actual;
}
