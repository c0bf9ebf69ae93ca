#pragma once

// KxHatchFill: the fill group every closed entity carries (arc, circle,
// ellipse, rectangle, polyline, polyhatch): the fill word, the fill and fill
// background colours, the hatch block or pattern name, the hatch scale and
// angle, and a private copy of the named pattern's line families. The copy
// is kept scaled by the hatch scale, turned by the hatch angle and carried
// through every transformation of the entity, so the renderer draws it as
// it is.
//
// The entity holds one beside its owner services (see FigureFillOwner.h) and
// calls it from its own members: records (SerializeNative*, SerializeInternet,
// WriteUndo / ReadUndo), Transformby, Clone (CopyFrom), AddBlocks and the
// entity list's SetFillSettings. The setters write the entity's undo record
// first and mark the drawing modified, both only while the entity belongs to
// a document; the field changes in any case.

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/storage/StorageAllocator.h"
#include "document/tables/HatchPatternTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/color.h"
#include "typelib/generated/fill_constants.h"
#include "typelib/generated/hatchpatterns.h"

class CKxArchive;
class CKxObList;
class CUndo;
class KxHatchFillOwner;
class KxPalette;
struct KxHatchFamilyHead;
struct KxEcsFrame;
struct KxMatrix;

// Where a native record begins to carry the hatch name and scale.
enum class KxHatchNameGate {
  kAlways,     // rectangles and polyhatches
  kAfter1_10,  // arcs, circles, ellipses and polylines: files after 1.10
};

class KxHatchFill {
 public:
  static constexpr const char* kTransparencyProperty = "KX_SOLID_FILL_TRANSP";
  static constexpr LONG kOpaque = 255;
  // Palette index 0 under the indexed method.
  static constexpr DWORD kByLayerColorValue = 0xC3000000;

  // Fill word 0, both colours by layer, no name, scale 1, angle 0, no copy.
  explicit KxHatchFill(KxHatchFillOwner& owner);
  // The colours lose their owner and the group's reference (a client may
  // still hold them).
  ~KxHatchFill();
  KxHatchFill(const KxHatchFill&) = delete;
  KxHatchFill& operator=(const KxHatchFill&) = delete;

  // For Clone: every field; the colours take the source's values and
  // palettes, the copy its bytes.
  void CopyFrom(const KxHatchFill& source);
  // A new entity takes the drawing's active fill; a null colour stays as it
  // is. No undo record, no modified mark.
  void SetFillSettings(WORD fillMode, const kxCmEntityColor* fillColor, const kxCmEntityColor* fillBkColor);

  // --- fields ---------------------------------------------------------------
  WORD GetFillMode() const { return m_fillWord; }
  void SetFillMode(WORD word);
  // The word without its display flags (FillWord.h).
  WORD GetFillBase() const;
  // With a document that has a control the colour takes the control's
  // palette first; one reference is added for the caller.
  kxCmEntityColor* GetFillColor();
  kxCmEntityColor* GetFillBkColor();
  // The colour objects themselves (no reference added). Most fills are never
  // asked: the colours are kept as packed values and an object made here on
  // first use, after which the object holds the value.
  kxCmEntityColor& FillColor() const { return ColorObject(kFill); }
  kxCmEntityColor& FillBkColor() const { return ColorObject(kBackground); }
  // The packed colours, without making a colour object.
  DWORD GetFillColorValue() const { return ColorValue(kFill); }
  DWORD GetFillBkColorValue() const { return ColorValue(kBackground); }
  const CString& GetHatchBlock() const { return Parts().block; }
  // With a document the copy is reloaded from its pattern table by the new
  // name (none without a pattern of that name); without one only the name
  // changes. The fill word stays.
  void SetHatchBlock(const CString& name);
  double GetHatchScale() const { return Parts().scale; }
  // The copy is rescaled by new / old. A scale of 0 is stored and leaves the
  // copy as it is; from a scale of 0 the ratio has no value, so the copy is
  // reloaded by name at the new scale when the pattern table has the name,
  // and otherwise stays.
  void SetHatchScale(double scale);
  double GetHatchAngle() const { return Parts().angle; }
  // The copy is turned by new - old about the pattern origin.
  void SetHatchAngle(double angle);
  WORD GetFamilyCount() const { return m_familyCount; }
  // The copy: its size is the byte size; empty without one.
  std::span<const BYTE> GetPattern() const { return Parts().pattern; }
  LONG GetPatternSize() const { return static_cast<LONG>(Parts().pattern.size()); }
  // The spacing factors of the single and double hatch styles' families;
  // no record stores them and nothing changes them.
  double GetFirstFamilyFactor() const { return 1.0; }
  double GetSecondFamilyFactor() const { return 1.0; }
  // "KX_SOLID_FILL_TRANSP", 255 when absent.
  LONG GetSolidFillTransparency() const;
  // Clamped to 0..255 (below 1 gives 0); no undo record, no modified mark.
  void SetSolidFillTransparency(LONG transparency);

  // --- pattern objects ------------------------------------------------------
  // Name, families and copy from record; fill word 12, keeping only flag 64;
  // then the copy is brought to the hatch angle and scale.
  void SetHatchPattern(const KxHatchPatternRecord& record);
  // The name and copy as a pattern record, while the base value is 12 and
  // there is a copy; none otherwise.
  std::optional<KxHatchPatternRecord> GetHatchPatternRecord() const;

  // --- records ----------------------------------------------------------------
  // Native: fill word, the two colour records, then the name and the native
  // double scale under gate, then (from 3.7) the pattern part: native double
  // angle, u16 family count, i32 byte size, the copy. A store for a file
  // below 3.7 ends before the pattern part. Arcs, circles, ellipses,
  // rectangles and polyhatches store the three parts back to back; the
  // polyline stores its vertices between the name and the pattern part.
  void SerializeNative(CKxArchive& archive, KxHatchNameGate gate);
  void SerializeNativeStyle(CKxArchive& archive);
  void SerializeNativeHatchName(CKxArchive& archive, KxHatchNameGate gate);
  // A copy that does not hold exactly its family count of families, or a
  // size beyond the bytes left, raises the archive exception; the group
  // then keeps the copy it had.
  void SerializeNativePattern(CKxArchive& archive);
  // Internet (.qnw): fill word, the colours as palette indices, the name,
  // the plain double scale. It carries no angle and no copy: a read keeps
  // the angle and copy the group had.
  void SerializeInternet(CKxArchive& archive);
  // Undo (modes from 2): fill word, packed colours, name, scale, angle,
  // family count, byte size, the copy's bytes. A read takes nothing unless
  // all of it came back whole and consistent.
  void WriteUndo(CUndo& undo) const;
  bool ReadUndo(CUndo& undo);

  // --- geometry ---------------------------------------------------------------
  // Nothing for the identity. frame: m's object-plane decomposition for the
  // entity's extrusion (KxCalcEcsPoints). The hatch angle follows m, except
  // for a mirrored named pattern (base 12 and xScale / yScale = -1), whose
  // copy is mirrored instead; a uniform scale multiplies the hatch scale; the
  // copy follows m. No undo record: the entity writes one for the transform.
  void Transformby(const KxMatrix& m, const KxEcsFrame& frame);
  // The families of a predefined style at the hatch scale and angle
  // (PredefinedHatch.h), for the renderer's unit and style factor.
  bool BuildPredefinedFamilies(double unit, double styleFactor, WORD& familyCount, std::vector<BYTE>& data) const;

  // --- tables -------------------------------------------------------------------
  // For a fill word of exactly 11 with a block name: the document's block of
  // that name joins target (a clone of it when deep is set) unless target
  // has one of that name, and then adds the blocks it refers to. 1 when the
  // block was appended.
  LONG AddBlocks(CKxObList* target, bool deep) const;
  // The figure contract's form, which carries no flag: a target that owns its
  // members gets a clone (the drawing's own block stays where it is), a list
  // that only refers to them (the purge's) the block itself. Nested blocks
  // reach their entities through the same form, so the rule holds all the
  // way down.
  LONG AddBlocks(CKxObList* target) const;

  // --- automation members, as the entity interfaces name them -------------------
  // Each returns S_OK; a null output pointer gives E_POINTER and a failed
  // allocation E_OUTOFMEMORY.
  // The base value, as a signed 16-bit value widened.
  HRESULT get_FillMode(KxConstFill* mode) const;
  // The word becomes value with the current word's flags kept.
  HRESULT put_FillMode(KxConstFill mode);
  HRESULT get_FillColor(kxColor** colour);
  HRESULT get_FillBkColor(kxColor** colour);
  HRESULT get_hatchBlock(BSTR* name) const;
  HRESULT put_hatchBlock(BSTR name);
  HRESULT get_hatchScale(double* scale) const;
  HRESULT put_hatchScale(double scale);
  HRESULT get_hatchAngle(double* angle) const;
  HRESULT put_hatchAngle(double angle);
  // Only this module's pattern objects are taken; null and others change
  // nothing.
  HRESULT SetHatchPattern(kxHatchPattern* pattern);
  // A new detached pattern carrying the copy, or null.
  HRESULT GetHatchPattern(kxHatchPattern** pattern) const;
  // 1 and 0, not the automation true.
  HRESULT get_ShowBoundary(VARIANT_BOOL* shown) const;
  HRESULT put_ShowBoundary(VARIANT_BOOL shown);
  HRESULT get_DrawPatternMethod2(VARIANT_BOOL* second) const;
  HRESULT put_DrawPatternMethod2(VARIANT_BOOL second);
  HRESULT get_SolidFillTransparency(LONG* transparency) const;
  HRESULT put_SolidFillTransparency(LONG transparency);

 private:
  // The two colours, kept the way a figure keeps its pen colour: a packed
  // value each, and the colour objects clients asked for beside the group.
  enum ColorSlot { kFill = 0, kBackground = 1, kColorSlots = 2 };
  struct ColorRelease {
    void operator()(kxCmEntityColor* colour) const;
  };
  using OwnedColor = std::unique_ptr<kxCmEntityColor, ColorRelease>;
  static constexpr double kDefaultScale = 1.0;
  static constexpr double kDefaultAngle = 0.0;
  // What an entity without a hatch never sets, in a record beside the group
  // made when the first of it is set: the name, a scale and an angle other
  // than the defaults, the pattern copy and the colour objects.
  struct HatchParts {
    CString block;
    double scale = kDefaultScale;
    double angle = kDefaultAngle;
    KxStorageVector<BYTE> pattern;
    OwnedColor colours[kColorSlots];
  };
  static const HatchParts& DefaultParts();
  const HatchParts& Parts() const { return m_parts ? *m_parts : DefaultParts(); }
  HatchParts& EditParts() const;
  // A field store that makes no record for the very bits of the default.
  // StoreDouble and StoreBlock, like ColorValue and SetColorValue, are
  // inline: a load calls them for every fill it reads.
  void StoreDouble(double HatchParts::*field, double value);
  void StoreBlock(const CString& name);
  void AssignBlock(const CString& name);
  void StorePattern(std::span<const BYTE> data);
  kxCmEntityColor& ColorObject(ColorSlot slot) const;
  kxCmEntityColor* ColorObjectIfMade(ColorSlot slot) const { return m_parts ? m_parts->colours[slot].get() : nullptr; }
  DWORD ColorValue(ColorSlot slot) const;
  void SetColorValue(ColorSlot slot, DWORD value);
  // The palette of the colour's own object; null without one.
  const KxPalette* OwnPalette(ColorSlot slot) const;
  // A palette of the colour's own; null on a colour without an object has
  // nothing to change.
  void SetColorPalette(ColorSlot slot, KxPalette* palette);
  kxCmEntityColor* HandOut(ColorSlot slot) const;
  // One colour's native record as written and its internet palette index.
  void WriteNativeColor(ColorSlot slot, CKxArchive& archive) const;
  // The native record's reads: each run of fixed-size fields from a field
  // source (core/archive/FieldRun.h), the name and the families between.
  // Inline in HatchFillRecords.cpp, their only user.
  template <class Fields>
  void ReadNativeStyle(Fields& fields, bool packedColours);
  static void ReadNativeBlock(CKxArchive& archive, CString& block);
  template <class Fields>
  void ReadNativeScale(Fields& fields, const CString& block);
  template <class Fields>
  void ReadNativeAngle(Fields& fields, KxHatchFamilyHead& head);
  void ReadNativeFamilies(CKxArchive& archive, const KxHatchFamilyHead& head);
  void ExchangeInternetColor(ColorSlot slot, CKxArchive& archive);

  // Undo record and modified mark around one change, only with a document.
  template <class Change>
  void Modify(Change change);
  // The copy and its count; a copy that is not exactly familyCount
  // families is not taken (no copy).
  void TakePattern(WORD familyCount, std::vector<BYTE> data);
  // The document's pattern of that name at the hatch angle and scale; false,
  // with the copy as it was, when there is none.
  bool LoadPattern(const CString& name);
  void RotateScalePattern(double angle, double scale);

  KxHatchFillOwner& m_owner;
  // Small fields first, so that they share words.
  WORD m_fillWord = 0;
  WORD m_familyCount = 0;
  // By layer while there is no colour object.
  DWORD m_colorValues[kColorSlots] = {kByLayerColorValue, kByLayerColorValue};
  // In the drawing's storage, with the copy, like the entity itself.
  mutable KxStorageUnique<HatchParts> m_parts;
};

inline void KxHatchFill::StoreDouble(double HatchParts::*field, double value) {
  const double fallback = field == &HatchParts::scale ? kDefaultScale : kDefaultAngle;
  if (m_parts || std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(fallback)) {
    EditParts().*field = value;
  }
}

inline void KxHatchFill::StoreBlock(const CString& name) {
  if (m_parts || !name.IsEmpty()) AssignBlock(name);
}

inline DWORD KxHatchFill::ColorValue(ColorSlot slot) const {
  const kxCmEntityColor* colour = ColorObjectIfMade(slot);
  return colour ? colour->GetColorValue() : m_colorValues[slot];
}

inline void KxHatchFill::SetColorValue(ColorSlot slot, DWORD value) {
  if (kxCmEntityColor* colour = ColorObjectIfMade(slot)) {
    colour->SetColorValue(value);
  } else {
    m_colorValues[slot] = value;
  }
}
