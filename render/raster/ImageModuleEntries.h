#pragma once

// What passes between the component and the image module: the module's fixed
// file name in the install folder and its two entry points. Every parameter
// is a plain C type; pictures travel as packed DIBs in global memory blocks,
// which the module allocates and frees through the platform's own calls.

#include <cstdint>

#include "platform/win32/GlobalMemory.h"

inline constexpr char16_t kKxImageModuleLibrary[] = u"libquarn_image.so";

inline constexpr char kKxReadImageEntry[] = "ReadXImageFromFile";
inline constexpr char kKxSaveImageEntry[] = "SaveDIBToFile";

// The key colour of a picture without one.
inline constexpr std::uint32_t kKxNoKeyColour = 0xFFFFFFFF;

extern "C" {

// The picture in the file at path (UTF-8) as a packed DIB the caller frees,
// or null. *quality and *keyColour are set only when the file tells them
// (a JPEG's quality, a transparent colour as 0x00BBGGRR).
using KxReadXImageFromFile = HGLOBAL(const char* path, std::uint32_t* quality, std::uint32_t* keyColour);

// Writes the packed DIB to path (UTF-8) in the format its extension names;
// quality 0..100 for JPEG, keyColour the transparent colour or 0xFFFFFFFF.
// 1 on success; the DIB is not freed.
using KxSaveDIBToFile = std::int32_t(HGLOBAL dib, const char* path, std::uint32_t quality, std::uint32_t keyColour);
}
