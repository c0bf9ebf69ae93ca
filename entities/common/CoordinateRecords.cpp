#include "entities/common/CoordinateRecords.h"

#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"

void KxExchangeNativeCoordinates(CKxArchive& archive, std::initializer_list<double*> values) {
  if (archive.IsLoading()) {
    ReadDoublesVersioned2(archive, values);
    return;
  }
  for (double* value : values) KxExchangeDouble2(archive, *value);
}

void KxExchangeInternetCoordinates(CKxArchive& archive, std::initializer_list<double*> values) {
  for (double* value : values) KxExchangeDouble(archive, *value);
}

void KxWriteUndoCoordinates(CUndo& undo, std::initializer_list<double> values) {
  for (const double value : values) undo.WriteDouble(value);
}

bool KxReadUndoCoordinates(CUndo& undo, std::initializer_list<double*> values) {
  for (double* value : values) {
    double read = 0.0;
    if (!undo.ReadValue(read)) return false;
    *value = read;
  }
  return true;
}
