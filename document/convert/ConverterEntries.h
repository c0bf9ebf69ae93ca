#pragma once

// What passes between the module and a converter library: the library's
// fixed file names in the install folder, its entry points and the two
// callbacks it is handed. Every parameter is a plain C type.

#include <cstdint>

#include "platform/com/Bstr.h"
#include "platform/win32/GlobalMemory.h"

inline constexpr char16_t kKxDwgConverterLibrary[] = u"libquarn_dwgconvert.so";
inline constexpr char16_t kKxDgnConverterLibrary[] = u"libquarn_dgnconvert.so";

inline constexpr char kKxConverterOpenEntry[] = "marlobe";
inline constexpr char kKxConverterSaveEntry[] = "SaveFromHandle";
inline constexpr char kKxConverterExportEntry[] = "ExportToFile";

extern "C" {

// percent 0..100.
using KxConverterProgress = void(short percent);
// The library passes the file's name; the password comes back in *password
// (null after a cancel) and the library frees it with SysFreeString.
using KxConverterPassword = void(BSTR* fileName, BSTR* password);

// The drawing read from path as a memory image, or null. *properties is the
// file-properties block, allocated with malloc (the module frees it), its
// length in *propertiesLength; *version is 7 on entry, the release read on
// return.
using KxConverterOpen = HGLOBAL(const char* path, std::uint32_t actionValidates, std::uint16_t fileChecking,
                                KxConverterProgress* progress, char** properties, std::uint32_t* propertiesLength,
                                std::uint16_t* version, KxConverterPassword* password);

// Writes the drawing's memory image to path; nonzero on success.
using KxConverterSave = std::int32_t(const char* path, std::int32_t dxf, std::uint16_t version, std::uint8_t hasPreview,
                                     KxConverterProgress* progress, HGLOBAL image, const void* preview,
                                     std::uint32_t previewLength, char** properties, std::uint32_t* propertiesLength);

// Exports the drawing's memory image to path as SVG (svg 1) or DWF (0);
// rectangle is left, top, right, bottom; nonzero on success.
using KxConverterExport = std::int32_t(const char* path, HGLOBAL image, KxConverterProgress* progress, std::int32_t svg,
                                       std::int32_t fileVersion, const DWORD* palette, std::int32_t paletteCount,
                                       const std::int32_t* rectangle);
}
