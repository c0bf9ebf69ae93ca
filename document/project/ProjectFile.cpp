// The open and save halves of the project container (being written).
#include "document/project/ProjectFile.h"

#include "document/DataBase.h"

int OpenProjectFile(CQUARNDataBase&, const CString&) { return 0; }
int SaveProjectFile(CQUARNDataBase&, const CString&) { return 0; }
