#include "document/settings/SettingRows.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/archive/ArchiveExchange.h"

namespace {

const KxSettingRow& RowIn(const KxSettingField& field, KxSettingRun run) {
  return run >= KxSettingRun::kInternetPoints ? field.internet : field.native;
}

std::vector<const KxSettingField*> FieldsOf(KxSettingRun run) {
  std::vector<const KxSettingField*> fields;
  for (const KxSettingField& field : kKxSettingFields) {
    if (RowIn(field, run).run == run) fields.push_back(&field);
  }
  std::stable_sort(fields.begin(), fields.end(), [run](const KxSettingField* a, const KxSettingField* b) {
    return RowIn(*a, run).order < RowIn(*b, run).order;
  });
  return fields;
}

template <class T>
constexpr bool kIsRowValue = std::is_arithmetic_v<T>;

void CopyValue(const KxSettingValue& from, const KxSettingValue& to, KxDocumentSettings& settings) {
  std::visit(
      [&](const auto& source, const auto& target) {
        using From = std::remove_cvref_t<decltype(source.read(settings))>;
        using To = std::remove_cvref_t<decltype(target.read(settings))>;
        if constexpr (std::is_same_v<From, To> && kIsRowValue<To>) target.write(settings) = source.read(settings);
      },
      from, to);
}

}  // namespace

void KxExchangeSettingRun(CKxArchive& archive, KxDocumentSettings& settings, KxSettingRun run) {
  const KxSettingField* previous = nullptr;
  bool previousExchanged = false;
  for (const KxSettingField* field : FieldsOf(run)) {
    const KxSettingRow& row = RowIn(*field, run);
    const bool stored = archive.IsAtLeast(row.gate.major, row.gate.minor);
    if (stored) {
      std::visit(
          [&](const auto& slot) {
            auto& value = slot.write(settings);
            if constexpr (kIsRowValue<std::remove_cvref_t<decltype(value)>>) KxExchange(archive, value);
          },
          field->value);
    } else if (row.copiesBelowGate && previousExchanged && archive.IsLoading()) {
      CopyValue(previous->value, field->value, settings);
    }
    previous = field;
    previousExchanged = stored;
  }
}
