// The project container (being written).
#include "document/project/ProjectFile.h"

#include "document/DataBase.h"

int OpenProjectFile(CQUARNDataBase&, const CString&) { return 0; }
int SaveProjectFile(CQUARNDataBase&, const CString&) { return 0; }
bool MakeExtractionFolder(const CString&, CString&) { return false; }
