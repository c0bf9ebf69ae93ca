#include "document/settings/SettingsUndoRecord.h"

#include <bit>
#include <type_traits>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"

namespace {

// One order of the fields for both directions. Io reads or writes a value of
// the given width in place; Low16 moves the low 16 bits of a 32-bit switch.
template <class Settings, class Color, class Io>
bool VisitFields(Settings& s, Color& color, Color& fillBkColor, Color& fillColor, Io& io) {
  return io.Double(s.basePoint.x) && io.Double(s.basePoint.y) && io.Double(s.basePoint.z) && io.Low16(s.gridMode) &&
         io.Double(s.gridSpace.x) && io.Double(s.gridSpace.y) && io.Low16(s.snapMode) && io.Double(s.snapSpace.x) &&
         io.Double(s.snapSpace.y) && io.Double(s.snapAngle) && io.Value(s.snapStyle) && io.Value(s.snapIso) &&
         io.Double(s.snapBase.x) && io.Double(s.snapBase.y) && io.Value(s.orthoMode) && io.Double(s.lineTypeScale) &&
         io.Color(color) && io.Value(s.activePenStyle) && io.Color(fillBkColor) && io.Color(fillColor) &&
         io.Value(s.activeFillMode) && io.Double(s.activePenWidth) && io.Double(s.activeTextHeight) &&
         io.Value(s.activeTextVerJustify) && io.Value(s.activeTextHorJustify) && io.Double(s.angbase) &&
         io.Value(s.angdir) && io.Value(s.aunits) && io.Value(s.auprec) && io.Value(s.defaultLineWeight) &&
         io.Value(s.lineWeightDisplay) && io.Value(s.lunits) && io.Value(s.luprec) && io.Value(s.ptMode) &&
         io.Double(s.ptSize) && io.Low16(s.polarTrack) && io.Double(s.polarTrackAngle) && io.Value(s.mirrorText);
}

// Little-endian bytes of the fixed fields, written to the stream in one piece.
class FieldWriter {
 public:
  template <class T>
  bool Value(const T& value) {
    PutLittleEndian(static_cast<ULONGLONG>(std::make_unsigned_t<T>(value)), sizeof(T));
    return true;
  }
  bool Low16(const DWORD& value) { return Value(static_cast<WORD>(value & 0xFFFF)); }
  bool Double(const double& value) {
    PutLittleEndian(std::bit_cast<ULONGLONG>(value), sizeof(double));
    return true;
  }
  bool Color(const kxCmEntityColor& color) { return Value(color.GetColorValue()); }

  const std::vector<BYTE>& Bytes() const { return m_bytes; }

 private:
  void PutLittleEndian(ULONGLONG bits, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) m_bytes.push_back(static_cast<BYTE>(bits >> (8 * i)));
  }
  std::vector<BYTE> m_bytes;
};

class FieldReader {
 public:
  explicit FieldReader(CUndo& undo) : m_undo(undo) {}

  template <class T>
  bool Value(T& value) {
    ULONGLONG bits = 0;
    if (!Take(bits, sizeof(T))) return false;
    value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    return true;
  }
  bool Low16(DWORD& value) {
    WORD low = 0;
    if (!Value(low)) return false;
    value = low;
    return true;
  }
  bool Double(double& value) {
    ULONGLONG bits = 0;
    if (!Take(bits, sizeof(double))) return false;
    value = std::bit_cast<double>(bits);
    return true;
  }
  bool Color(kxCmEntityColor& color) { return m_undo.ReadColor(color); }

 private:
  bool Take(ULONGLONG& bits, std::size_t size) {
    BYTE bytes[8] = {};
    if (!m_undo.ReadBytes(bytes, static_cast<UINT>(size))) return false;
    for (std::size_t i = 0; i < size; ++i) bits |= static_cast<ULONGLONG>(bytes[i]) << (8 * i);
    return true;
  }
  CUndo& m_undo;
};

}  // namespace

bool KxWriteSettingsBody(CUndo& undo, const KxDrawingSettings& settings, const kxCmEntityColor& color,
                         const kxCmEntityColor& fillBkColor, const kxCmEntityColor& fillColor,
                         const KxActiveNames& names) {
  FieldWriter writer;
  VisitFields(settings, color, fillBkColor, fillColor, writer);
  const std::vector<BYTE>& bytes = writer.Bytes();
  return undo.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) && undo.WriteString(names.layer) &&
         undo.WriteString(names.textStyle) && undo.WriteString(names.dimStyle);
}

bool KxReadSettingsBody(CUndo& undo, KxDrawingSettings& settings, kxCmEntityColor& color, kxCmEntityColor& fillBkColor,
                        kxCmEntityColor& fillColor, KxActiveNames& names) {
  FieldReader reader(undo);
  return VisitFields(settings, color, fillBkColor, fillColor, reader) && undo.ReadString(names.layer) &&
         undo.ReadString(names.textStyle) && undo.ReadString(names.dimStyle);
}
