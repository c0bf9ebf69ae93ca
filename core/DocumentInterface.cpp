#include "core/DocumentInterface.h"

KxDocumentInterface::KxDocumentInterface() : m_life(KxShared<KxDocumentInterface*>::Make(this)) {}

KxDocumentInterface::~KxDocumentInterface() { *m_life = nullptr; }
