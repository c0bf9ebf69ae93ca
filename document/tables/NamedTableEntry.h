#pragma once

// What makes an object an entry of the drawing's named tables (layers,
// layouts, blocks, styles, lights, selection sets): a name the tables file it
// under. Renaming an entry that a table holds tells the tables to read their
// names again (see NamedTableBase.h); every change of an entry's name goes
// through NoteNameChanged, whatever made it (a setter, a record, undo).

#include <cstdint>

#include "platform/mfc/String.h"

class CKxObject;
class KxNamedTableBase;

class KxNamedTableEntry {
 public:
  virtual CString GetTableEntryName() const = 0;
  // Names an entry made by type code; false for kinds that are not named
  // this way (their name comes from elsewhere).
  virtual bool SetTableEntryName(const CString& /*name*/) { return false; }

  // The entry side of a table object, or null for an object that is no entry.
  static KxNamedTableEntry* Of(CKxObject* object);
  static const KxNamedTableEntry* Of(const CKxObject* object);

  // Counts every rename of an entry that was in a table at the time: a
  // table whose names were read before the last one reads them again.
  static std::uint64_t GetRenameCount() { return s_renames; }

 protected:
  KxNamedTableEntry() = default;
  // A copy is filed in no table.
  KxNamedTableEntry(const KxNamedTableEntry& /*other*/) {}
  KxNamedTableEntry& operator=(const KxNamedTableEntry& /*other*/) { return *this; }
  ~KxNamedTableEntry() = default;
  // Called after the name changed.
  void NoteNameChanged() {
    if (m_tables > 0) ++s_renames;
  }

 private:
  friend class KxNamedTableBase;

  // One thread, as every table is.
  static inline std::uint64_t s_renames = 0;
  // In how many tables the entry is filed.
  int m_tables = 0;
};

// The entry's name; empty for null and for an object that is no entry.
CString KxTableEntryName(const CKxObject* entry);
