#include "Library/LibraryDocument.h"

const QString LibraryDocument::formatName = QStringLiteral("zimble-library");
