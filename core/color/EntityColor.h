#pragma once

// kxCmEntityColor: every colour of the drawing (pen colours, fill colours,
// layer colours). A packed 32-bit value -- bits 0-7 blue, 8-15 green, 16-23
// red, 24-31 the colour method -- with an optional palette of its own and an
// optional owner. It is also the automation object behind kxColor: reference
// counted, freed by its last Release when it lives on the heap; late-bound
// calls go through the module's cached type information of kxColor.
//
// The program stores by layer as palette index 0, by block as 256 and the
// foreground as 7; the methods 0xC0, 0xC1 and 0xC5 are still recognised by
// every test, since files and clients may hand them in.

#include <algorithm>
#include <cstddef>

#include "core/automation/CountedObject.h"
#include "core/color/Palette.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/color.h"

class CKxArchive;
class KxColorOwner;

enum KxColorMethod : BYTE {
  kxColorMethodByLayer = 0xC0,
  kxColorMethodByBlock = 0xC1,
  kxColorMethodTrueColor = 0xC2,
  kxColorMethodIndexed = 0xC3,
  kxColorMethodForeground = 0xC5,
};

class kxCmEntityColor : public KxCountedObject<kxColor> {
 public:
  static constexpr int kByLayerIndex = 0;
  static constexpr int kForegroundIndex = 7;
  static constexpr int kByBlockIndex = 256;

  // Owner tags: which of its owner's colours a colour is.
  static constexpr WORD kPenColorTag = 268;
  static constexpr WORD kFillColorTag = 220;
  static constexpr WORD kFillBackgroundColorTag = 219;

  // Palette index 7.
  kxCmEntityColor();
  // The default colour, then SetColorIndex (so an index above 256 leaves 7).
  explicit kxCmEntityColor(int index);
  kxCmEntityColor(BYTE red, BYTE green, BYTE blue);
  // Value 0 under that method.
  explicit kxCmEntityColor(KxColorMethod method);
  // Value and palette; owner, tag and reference count start fresh.
  kxCmEntityColor(const kxCmEntityColor& other);
  kxCmEntityColor& operator=(const kxCmEntityColor& other);
  ~kxCmEntityColor() override;

  // Colour objects live in the thread's current object storage.
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

  bool operator==(const kxCmEntityColor& other) const { return m_value == other.m_value; }

  // The colour of this module behind an interface a client handed in: the
  // candidate is asked for kxColor, and the answer counts only when it is a
  // live colour of this module (wrapped ones included). Null for null and for
  // foreign objects; no reference is kept.
  static kxCmEntityColor* FromInterface(IUnknown* candidate);

  // --- the value -----------------------------------------------------------
  DWORD GetColorValue() const { return m_value; }
  // Taken unvalidated.
  void SetColorValue(DWORD value) { m_value = value; }

  BYTE ColorMethod() const { return static_cast<BYTE>(m_value >> 24); }
  WORD Index() const { return static_cast<WORD>(m_value & 0xFFFF); }

  // An indexed colour gives its palette entry's component, any other the
  // component bits of the value.
  BYTE Red() const;
  BYTE Green() const;
  BYTE Blue() const;

  // The palette index: the index itself, 0 for by layer, 256 for by block, 7
  // for the foreground, else the palette entry nearest to the colour.
  short ColorIndex() const;
  // The same, a true colour matched in the colour's own palette when it has
  // one and else in palette; the current palette is neither read nor set.
  short ColorIndexIn(const KxPalette& palette) const;
  // ColorIndexIn for a packed value, matched in own when given, else in palette.
  static short ColorIndexOf(DWORD value, const KxPalette* own, const KxPalette& palette);

  bool IsByLayer() const { return IsByLayer(m_value); }
  bool IsByBlock() const { return IsByBlock(m_value); }
  bool IsIndexZero() const { return IsIndexZero(m_value); }
  bool IsIndexed() const { return IsIndexed(m_value); }
  bool IsForeground() const { return IsForeground(m_value); }
  bool IsTrueOrIndexed() const { return IsTrueOrIndexed(m_value); }
  // A colour of its own: true or indexed, and neither by layer nor by block.
  bool IsPlainColor() const { return IsPlainColor(m_value); }

  // The same tests of a packed value, for code that resolves colours
  // without making colour objects (the drawing unit, once per figure).
  static BYTE MethodOf(DWORD value) { return static_cast<BYTE>(value >> 24); }
  static WORD IndexOf(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
  static bool IsByLayer(DWORD value);
  static bool IsByBlock(DWORD value);
  static bool IsIndexZero(DWORD value);
  static bool IsIndexed(DWORD value) { return MethodOf(value) == kxColorMethodIndexed; }
  static bool IsForeground(DWORD value);
  static bool IsTrueOrIndexed(DWORD value);
  static bool IsPlainColor(DWORD value);

  // Indexed: the palette entry; true colour: its components; else 0.
  COLORREF ToColorRef() const;
  // The renderers' road: ToColorRef under this colour's palette.
  COLORREF GetColorRef() const { return ToColorRef(); }

  // Returns index, or 256 when index lies outside 0..256: then nothing changes.
  int SetColorIndex(int index) { return SetIndexOf(m_value, index); }
  // SetColorIndex for a packed value.
  static int SetIndexOf(DWORD& value, int index);
  void SetByLayer() { m_value = 0xC3000000; }
  void SetByBlock() { m_value = 0xC3000100; }
  void SetForeground() { m_value = 0xC3000007; }
  void SetRGB(BYTE red, BYTE green, BYTE blue);
  void SetRGB(COLORREF rgb);
  // One byte replaced; the method stays.
  void SetRed(BYTE red);
  void SetGreen(BYTE green);
  void SetBlue(BYTE blue);
  void SetColorMethod(BYTE method);

  // "BYBLOCK", "BYLAYER", "<index> (<r>,<g>,<b>)" or "(<r>,<g>,<b>)".
  CString ToString() const;
  // Reads the forms ToString writes (case-insensitive names); see the .cpp.
  void SetFromString(const CString& text);

  // --- palettes ------------------------------------------------------------
  // This colour's own palette (no reference added), or null.
  KxPalette* GetPalette() const { return m_palette.get(); }
  // A reference is added; null detaches the colour from any palette.
  void SetPalette(KxPalette* palette) { m_palette = KxPaletteRef::Share(palette); }

  // The module-wide palette that lookups go through. A reference is held while
  // it is current, so it cannot go away under a lookup; null makes the
  // module's default palette current.
  static void SetCurrentPalette(KxPalette* palette);
  static KxPalette& GetCurrentPalette();
  // Makes this colour's own palette current when it has one; every lookup
  // that needs a palette does this first.
  void MakePaletteCurrent() const;

  // --- owner ---------------------------------------------------------------
  KxColorOwner* GetOwner() const { return m_owner; }
  WORD GetOwnerTag() const { return m_ownerTag; }
  // The owner must clear itself (SetOwner(nullptr, 0)) before it goes.
  void SetOwner(KxColorOwner* owner, WORD tag) {
    m_owner = owner;
    m_ownerTag = tag;
  }

  // --- native record -------------------------------------------------------
  // From 4.7 the packed value (u32); below it the palette index (u16).
  void Serialize(CKxArchive& archive);
  // The same record over a packed value and the palette of its own (null:
  // none), so that an owner that has made no colour object writes and reads
  // the very bytes and value a colour object would.
  static void SerializeValue(DWORD& value, const KxPalette* own, CKxArchive& archive);
  // Its reading from a field source (core/archive/FieldRun.h), packed or
  // not as the archive's version says; an index is clamped into by layer ..
  // by block.
  template <class Fields>
  static void ReadValue(DWORD& value, Fields& fields, bool packed) {
    if (packed) {
      fields.Read(value);
      return;
    }
    SHORT index;
    fields.Read(index);
    SetIndexOf(value, std::clamp<int>(index, kByLayerIndex, kByBlockIndex));
  }
  static bool IsPackedRecord(const CKxArchive& archive);
  // The internet record's palette index (u16) the same way: written as
  // ColorIndexOf the archive's palette gives it, read through SetIndexOf.
  static void ExchangeIndexValue(DWORD& value, const KxPalette* own, CKxArchive& archive);

  // --- kxColor members -----------------------------------------------------
  // Each returns S_OK; a refusal shows in the colour, not in the result. The
  // "guarded" puts first ask the owner (AllowColorChange). A null output
  // pointer gives E_POINTER.
  HRESULT get_StringValue(BSTR* out) override;
  HRESULT put_StringValue(BSTR value) override;
  HRESULT get_ColorIndex(SHORT* out) override;
  HRESULT put_ColorIndex(SHORT value) override;
  HRESULT get_Red(SHORT* out) override;
  HRESULT put_Red(SHORT value) override;
  HRESULT get_Green(SHORT* out) override;
  HRESULT put_Green(SHORT value) override;
  HRESULT get_Blue(SHORT* out) override;
  HRESULT put_Blue(SHORT value) override;
  HRESULT get_RGB(LONG* out) override;
  HRESULT put_RGB(LONG value) override;
  HRESULT get_ByBlock(VARIANT_BOOL* out) override;
  HRESULT put_ByBlock(VARIANT_BOOL value) override;
  HRESULT get_ByLayer(VARIANT_BOOL* out) override;
  HRESULT put_ByLayer(VARIANT_BOOL value) override;
  // colour must be a colour of this module; anything else changes nothing.
  HRESULT CopyFrom(IDispatch* colour) override;
  // Only a palette of this module is taken; null and foreign objects change nothing.
  HRESULT put_Palette(kxPalette* palette) override;
  // With a reference for the caller, or null.
  HRESULT get_Palette(kxPalette** out) override;
  HRESULT put_ColorValue(LONG value) override;
  HRESULT get_ColorValue(LONG* out) override;

 private:
  // The palette entry at index after the palette rule (256 and above: entry 7).
  DWORD PaletteEntry(int index) const;
  // True unless the owner refuses the change.
  bool OwnerAllowsChange();
  // The guarded puts: change runs unless the owner refuses; S_OK either way.
  template <class Change>
  HRESULT ChangeIfAllowed(Change&& change);
  void SetByte(int shift, BYTE value);
  // The register of live colours that FromInterface looks answers up in.
  void EnterLiveColors();
  void LeaveLiveColors();

  KxColorOwner* m_owner = nullptr;
  WORD m_ownerTag = 0;
  DWORD m_value = 0xC3000007;
  KxPaletteRef m_palette;
};
