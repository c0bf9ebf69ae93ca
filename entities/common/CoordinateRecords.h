#pragma once

// The coordinates an entity's records carry after the common figure part,
// in record order: the native and internet archive records (each direction
// by the archive's mode) and the undo record's raw doubles.

#include <initializer_list>

class CKxArchive;
class CUndo;

// Each double by the native rule (4 bytes below 4.6 with old floats only).
void KxExchangeNativeCoordinates(CKxArchive& archive, std::initializer_list<double*> values);
// Each double by the internet rule (4 bytes whenever below 4.6).
void KxExchangeInternetCoordinates(CKxArchive& archive, std::initializer_list<double*> values);

// Raw 8-byte doubles into the undo stream.
void KxWriteUndoCoordinates(CUndo& undo, std::initializer_list<double> values);
// Each value is taken as it comes: false at the first that does not come
// back whole, the ones before it keeping what they read.
bool KxReadUndoCoordinates(CUndo& undo, std::initializer_list<double*> values);
