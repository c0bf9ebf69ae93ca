#pragma once

// The material settings a drawing carries for the palette colours 1 to 255:
// a texture scale, the texture's image file as given and a transparency.
// The control owns the live records (with their images); this is what the
// document body stores of them and reads into them.

#include <array>

#include "platform/mfc/String.h"

class CKxArchive;

inline constexpr int kKxMaterialCount = 255;

struct KxMaterialRecord {
  double scale = 1.0;
  CString fileName;  // empty: no texture
  double transparency = 1.0;

  bool operator==(const KxMaterialRecord&) const = default;

  // The record: scale (double), file name (archive string), transparency
  // (double), by the archive's direction.
  void Serialize(CKxArchive& archive);
};

// Record i belongs to colour index i + 1.
struct KxMaterialRecords {
  std::array<KxMaterialRecord, kKxMaterialCount> records;

  bool operator==(const KxMaterialRecords&) const = default;
};
