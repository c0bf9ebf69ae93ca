#pragma once

// The readers and writers of each format, listed in ImageCodecs.cpp.

#include "modules/image/ImageCodecs.h"

#define KX_IMAGE_FORMAT(Name)                                                                          \
  bool KxIs##Name(std::span<const BYTE> bytes);                                                        \
  std::optional<KxRasterImage> KxRead##Name(std::span<const BYTE> bytes, const KxImageLimits& limits); \
  std::optional<std::vector<BYTE>> KxWrite##Name(const KxRasterImage& image, const KxSaveOptions& options);

KX_IMAGE_FORMAT(Png)
KX_IMAGE_FORMAT(Jpeg)
KX_IMAGE_FORMAT(Tiff)
KX_IMAGE_FORMAT(Gif)
KX_IMAGE_FORMAT(Tga)

#undef KX_IMAGE_FORMAT

// The picture a format's reader class (Read(bytes, limits), then Take()) made
// of bytes; nullopt when it could not read them.
template <class Reader>
std::optional<KxRasterImage> KxReadWith(std::span<const BYTE> bytes, const KxImageLimits& limits) {
  Reader reader;
  if (!reader.Read(bytes, limits)) return std::nullopt;
  return reader.Take();
}
