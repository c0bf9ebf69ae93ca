#include "core/DocumentInterface.h"

KxDocumentInterface::KxDocumentInterface() : m_life(std::make_shared<KxDocumentInterface*>(this)) {}

KxDocumentInterface::~KxDocumentInterface() { *m_life = nullptr; }
