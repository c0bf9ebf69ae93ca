#pragma once

// Helpers of the document-body tests: bodies written into and read from
// memory, the records of single objects to build body fixtures from, and a
// control that keeps materials, a palette and a render box.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/DefaultPalette.h"
#include "core/geometry/Extents.h"
#include "document/DataBase.h"
#include "document/persist/MaterialRecords.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "tests/document/DocumentTestSupport.h"

namespace quarn::test {

using Bytes = std::vector<std::uint8_t>;

enum class Form { kNative, kInternet };

// The document's body at its own version (set it with SetNativeVersion).
inline Bytes StoreBody(CQUARNDataBase& document, Form form = Form::kNative, int saveMode = 0) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.SetDocument(&document);
  archive.SetSaveMode(saveMode);
  if (form == Form::kNative) {
    document.SerializeNative(archive);
  } else {
    document.SerializeInternet(archive);
  }
  archive.Close();
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// Reads a body into document; the bytes left unread.
inline ULONGLONG LoadBody(CQUARNDataBase& document, Bytes bytes, Form form = Form::kNative) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetDocument(&document);
  if (form == Form::kNative) {
    document.SerializeNative(archive);
  } else {
    document.SerializeInternet(archive);
  }
  return archive.GetRemainingBytes();
}

// True when read ends in the archive's exception or the object list's file
// exception (what the file roads turn into a file-error code); any other
// exception leaves the test.
inline bool EndsInArchiveException(const std::function<void()>& read) {
  try {
    read();
  } catch (const CArchiveException&) {
    return true;
  } catch (const CFileException&) {
    return true;
  }
  return false;
}

// What one record writes at a version, for the rows of a body fixture that
// are another object's record.
inline Bytes RecordBytes(int major, int minor, CQUARNDataBase* document,
                         const std::function<void(CKxArchive&)>& write) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.SetVersion(major, minor);
  archive.SetDocument(document);
  write(archive);
  archive.Close();
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// The 1024 bytes of a palette record.
inline Bytes PaletteBytes(const KxPaletteEntries& entries) {
  Bytes bytes;
  for (DWORD entry : entries) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(entry >> shift));
  }
  return bytes;
}

// A palette with every entry distinct from the default one.
inline KxPaletteEntries ShiftedPalette() {
  KxPaletteEntries entries{};
  for (int i = 0; i < kKxPaletteSize; ++i) entries[static_cast<std::size_t>(i)] = 0x010203u * static_cast<DWORD>(i + 1);
  return entries;
}

// A control keeping materials, a palette and the box of its render object.
class MaterialControl : public quarn::test::RecordingControl {
 public:
  MaterialControl() : palette(CKxDefaultPalette::Create()) {}

  KxPalette* GetPalette() const override { return palette.get(); }
  KxMaterialRecords* GetMaterials() override { return &materials; }
  void SetPaletteEntries(const DWORD* entries) override {
    auto* table = static_cast<CKxDefaultPalette*>(palette.get());
    for (int i = 0; i < kKxPaletteSize; ++i) table->SetEntry(i, entries[i]);
    ++paletteWrites;
  }
  bool GetRenderExtents(C_extents& box) const override {
    box = renderBox;
    return hasRender;
  }
  void ReportProgress(double fraction) override { progress.push_back(fraction); }

  KxPaletteEntries Entries() const {
    KxPaletteEntries entries{};
    for (int i = 0; i < kKxPaletteSize; ++i) entries[static_cast<std::size_t>(i)] = palette->GetEntries()[i];
    return entries;
  }

  KxPaletteRef palette;
  KxMaterialRecords materials;
  int paletteWrites = 0;
  bool hasRender = false;
  C_extents renderBox;
  std::vector<double> progress;
};

}  // namespace quarn::test
