#include "document/settings/SettingsUndoRecord.h"

#include <bit>
#include <type_traits>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"
#include "document/settings/SettingFields.h"

namespace {

// Little-endian bytes of the fixed fields, written to the stream in one piece.
class FieldWriter {
 public:
  template <class T>
  void Put(const T& value, KxSettingUndo form) {
    if constexpr (std::is_same_v<T, double>) {
      PutLittleEndian(std::bit_cast<ULONGLONG>(value), sizeof(double));
    } else if constexpr (std::is_same_v<T, kxCmEntityColor>) {
      Put(value.GetColorValue(), form);
    } else if (form == KxSettingUndo::kLow16) {
      PutLittleEndian(static_cast<WORD>(value & 0xFFFF), sizeof(WORD));
    } else {
      PutLittleEndian(static_cast<ULONGLONG>(std::make_unsigned_t<T>(value)), sizeof(T));
    }
  }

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
  bool Take(T& value, KxSettingUndo form) {
    if constexpr (std::is_same_v<T, kxCmEntityColor>) {
      return m_undo.ReadColor(value);
    } else {
      ULONGLONG bits = 0;
      if constexpr (std::is_same_v<T, double>) {
        if (!TakeBits(bits, sizeof(double))) return false;
        value = std::bit_cast<double>(bits);
      } else if (form == KxSettingUndo::kLow16) {
        if (!TakeBits(bits, sizeof(WORD))) return false;
        value = static_cast<T>(bits);
      } else {
        if (!TakeBits(bits, sizeof(T))) return false;
        value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
      }
      return true;
    }
  }

 private:
  bool TakeBits(ULONGLONG& bits, std::size_t size) {
    BYTE bytes[8] = {};
    if (!m_undo.ReadBytes(bytes, static_cast<UINT>(size))) return false;
    for (std::size_t i = 0; i < size; ++i) bits |= static_cast<ULONGLONG>(bytes[i]) << (8 * i);
    return true;
  }
  CUndo& m_undo;
};

}  // namespace

bool KxWriteSettingsBody(CUndo& undo, const KxDocumentSettings& settings, const KxActiveNames& names) {
  FieldWriter writer;
  for (const KxSettingField& field : kKxSettingFields) {
    if (field.undo == KxSettingUndo::kAbsent) continue;
    std::visit([&](const auto& slot) { writer.Put(slot.read(settings), field.undo); }, field.value);
  }
  const std::vector<BYTE>& bytes = writer.Bytes();
  return undo.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) && undo.WriteString(names.layer) &&
         undo.WriteString(names.textStyle) && undo.WriteString(names.dimStyle);
}

bool KxReadSettingsBody(CUndo& undo, KxDocumentSettings& settings, KxActiveNames& names) {
  FieldReader reader(undo);
  for (const KxSettingField& field : kKxSettingFields) {
    if (field.undo == KxSettingUndo::kAbsent) continue;
    const bool read =
        std::visit([&](const auto& slot) { return reader.Take(slot.write(settings), field.undo); }, field.value);
    if (!read) return false;
  }
  return undo.ReadString(names.layer) && undo.ReadString(names.textStyle) && undo.ReadString(names.dimStyle);
}
