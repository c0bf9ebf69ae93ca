#pragma once

// The indexed colour table: 256 entries 0x00BBGGRR, entry 0 the background
// and entry 7 the foreground, which is kept readable against the background.
// The control owns one (saved with every drawing, handed to colour objects);
// each render object owns another that drawing reads. Besides the entries it
// decides the colour XOR feedback draws with, the nearest entry of an RGB
// value, and the table's two transfer forms: the 1024-byte archive record
// (the entries, entry 0 first, little-endian) and the 1028-byte global block
// (a byte count, then the entries).
//
// Reference counted: born with one reference, freed by the last Release.

#include "core/color/DefaultPalette.h"
#include "core/color/Palette.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class CArchive;
class KxColorTableOwner;

class CColorTable final : public KxPalette {
 public:
  static constexpr UINT kRecordBytes = kKxPaletteSize * sizeof(DWORD);
  static constexpr SIZE_T kGlobalBytes = sizeof(DWORD) + kRecordBytes;
  // The raster operation feedback drawing uses (R2_XORPEN).
  static constexpr int kFeedbackRop = 7;
  // Colours nearer than this to each other do not read apart.
  static constexpr double kReadableDistance = 64.0;
  // A background at least this far from white is dark enough to invert on.
  static constexpr double kDarkBackgroundDistance = 220.5;

  // A new table with the default entries and no owner, with one reference.
  static KxComRef<CColorTable> Create();

  const DWORD* GetEntries() const override { return m_entries.data(); }

  // The owner is not referenced: it owns the table and outlives it.
  void SetOwner(KxColorTableOwner* owner) { m_owner = owner; }
  KxColorTableOwner* GetOwner() const { return m_owner; }

  // The default entries, written as they are (no foreground rule).
  void SetDefaultColors() { m_entries = KxDefaultPaletteEntries(); }
  // All entries at once, as they are (no foreground rule): a table read from
  // a drawing or copied from another table.
  void SetEntries(const KxPaletteEntries& entries) { m_entries = entries; }

  // Below 0 reads entry 0, 256 and above entry 7.
  DWORD GetColor(int index) const { return KxPaletteEntry(*this, index); }
  // The index clamped to 0..255; entries 0 and 7 run UpdateBackground.
  void SetColor(DWORD rgb, int index);
  // When entries 0 and 7 lie within kReadableDistance of each other, entry 7
  // becomes black if it lies that near white, else white.
  void UpdateBackground();

  // The colour that, drawn with an XOR raster operation over the background
  // (entry 0), shows rgb: with fill the background XOR rgb; else the same
  // when rgb stands apart from the background, and for a colour close to it
  // its inverse over a dark background, itself over a light one.
  DWORD ContrastColor(DWORD rgb, bool fill) const;
  static int GetFeedbackRop() { return kFeedbackRop; }
  // The nearest of entries 1..255 (entry 7 wins ties it takes part in, then
  // the lowest index); 7 for the value of entry 255 when that equals the
  // background. Always true.
  bool NearestIndex(DWORD rgb, WORD& index) const;

  // The archive record: 1024 bytes, written or read by the archive's
  // direction. Reading throws as the archive does for a short record and
  // then leaves the table as it was.
  void Serialize(CArchive& archive);
  // A new fixed block in the global form; null when memory is short. The
  // caller frees it.
  HGLOBAL SaveToGlobal() const;
  // Reads the global form: its count of bytes is copied into the entries from
  // entry 0 on, at most the table's 1024. Refused (false, nothing changed):
  // a null or dead block, a count below 0, a block too short for its count.
  bool LoadFromGlobal(HGLOBAL block);

  // --- kxPalette -----------------------------------------------------------
  // "(r,g,b)" of the entry at Index clamped to 0..255.
  HRESULT get_Item(LONG index, BSTR* item) override;
  // The colour text ("BYLAYER", "BYBLOCK", "(r,g,b)", ...) stored as RGB.
  HRESULT put_Item(LONG index, BSTR item) override;
  HRESULT get__NewEnum(IUnknown** enumerator) override;
  HRESULT get_Count(LONG* count) override;
  HRESULT KxColorIndexToRGB(SHORT index, LONG* rgb) override;
  // 0 and nothing changed when a value, read unsigned, is above 255.
  HRESULT RGBToKxColorIndex(SHORT red, SHORT green, SHORT blue, SHORT index, VARIANT_BOOL* result) override;
  // No colour dialog in this build: both answer as a dialog that was not
  // confirmed (the index given back; a copy of the colour on this table).
  HRESULT GetColorDlg(SHORT enableExtraButtons, SHORT colorNo, BSTR buttonCaption, SHORT* result) override;
  HRESULT SetDefault() override;
  HRESULT GetNearestColorId(LONG rgb, LONG* index) override;
  HRESULT GetColorDlgEx(SHORT flag, SHORT enableExtraButtons, kxColor* incolor, BSTR buttonCaption,
                        kxColor** result) override;

 private:
  CColorTable() : m_entries(KxDefaultPaletteEntries()) {}
  ~CColorTable() override = default;

  // The entry's "(r,g,b)".
  CString EntryText(int index) const;
  // RGBToKxColorIndex's store, and the copy into the owner's render table.
  bool StoreFromAutomation(WORD red, WORD green, WORD blue, WORD index);

  KxColorTableOwner* m_owner = nullptr;
  KxPaletteEntries m_entries;
};

using KxColorTableRef = KxComRef<CColorTable>;
