#pragma once

// What the document's roads and default tables ask of the block table beyond
// finding entries by name. The block class lives in a layer above the
// document and registers the work here (KxRegisterBlockTableServices);
// until it has, each of these does nothing (the dimension blocks are then
// stand-in entries, see DefaultTables.h).

#include <string_view>

class CKxBlock;
class CKxObject;
class CQUARNDataBase;
class KxDocumentInterface;
class CString;
class CStringArray;
template <class T>
class KxNamedTable;

struct KxBlockTableServices {
  void (*loadAllXrefs)(CQUARNDataBase& document, CStringArray* paths) = nullptr;
  void (*removeSelfReferences)(CQUARNDataBase& document) = nullptr;
  void (*createDefaultDimBlocks)(KxNamedTable<CKxBlock>& blocks) = nullptr;
  bool (*reloadXref)(KxNamedTable<CKxBlock>& blocks, const CString& name) = nullptr;
  // The new block carries its one reference for the caller.
  CKxBlock* (*explodeProxyString)(KxDocumentInterface& document, std::u16string_view hexText) = nullptr;
  // The block as an object of the tree, for the layers that only know its name.
  CKxObject* (*blockObject)(CKxBlock* block) = nullptr;
};

// Replaces the registered services (members left null do nothing).
void KxRegisterBlockTableServices(const KxBlockTableServices& services);
const KxBlockTableServices& KxGetBlockTableServices();

// Every external-reference block of document empties its entity list and
// registers its path with the control's main document; paths (may be null)
// receives each path that was registered.
void KxLoadAllXrefs(CQUARNDataBase& document, CStringArray* paths);

// Rebinds the external-reference block of that name; false when none was
// rebound (always, until the block layer registers the work).
bool KxReloadXref(KxNamedTable<CKxBlock>& blocks, const CString& name);

// Removes, in every block, the inserts that refer to that block itself.
void KxRemoveSelfReferences(CQUARNDataBase& document);

// The proxy graphics of hexText decoded into a new block outside the block
// table, its one reference for the caller; null until the block layer has
// registered the decoder.
CKxBlock* KxExplodeProxyString(KxDocumentInterface& document, std::u16string_view hexText);

// The block as an object of the tree; null for null and until the block
// layer has registered its class.
CKxObject* KxBlockObject(CKxBlock* block);
