#pragma once

// The outside image module as the raster helpers reach it: loaded from the
// install folder for each call and unloaded after it. Its absence, or an
// entry point it lacks, is a supported state that every call answers as a
// failure, so the callers fall back to their own readers.

#include <cstdint>
#include <string_view>

#include "platform/win32/GlobalMemory.h"
#include "platform/win32/InstalledModule.h"

class KxImageModule {
 public:
  // The module of the install folder; an empty one when it is absent.
  static KxImageModule Load();

  explicit operator bool() const { return static_cast<bool>(m_library); }
  bool CanRead() const;
  bool CanSave() const;

  // The picture of the file as a packed DIB the caller frees, or null.
  // quality and keyColour change only when the file tells them.
  HGLOBAL ReadImage(std::u16string_view path, std::uint32_t& quality, std::uint32_t& keyColour) const;

  // Writes dib in the format of path's extension; false without the module.
  bool SaveImage(HGLOBAL dib, std::u16string_view path, std::uint32_t quality, std::uint32_t keyColour) const;

 private:
  explicit KxImageModule(KxInstalledModule library) : m_library(std::move(library)) {}

  KxInstalledModule m_library;
};
