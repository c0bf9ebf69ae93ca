#include "core/figure/FigureDocument.h"

#include "core/DocumentInterface.h"

KxFigureDocument* KxFigureDocumentOf(const CQUARNDataBase* document) {
  return dynamic_cast<KxFigureDocument*>(KxDocumentServices(document));
}
