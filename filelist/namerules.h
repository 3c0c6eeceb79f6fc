#pragma once

#include <QString>
#include <QStringList>

// Pure rules on bare file and folder names, shared by the folder walk and the folder adders.

// True when the name holds a character the program does not handle safely in a folder name:
// a control character (below 32, or 127 to 159), "?", or a byte that is not valid UTF-8.
// The empty name gives false.
bool HasUnusableCharacters(const QString& name);

// The stable order of every listing: without regard to case, then exactly.
bool NameLess(const QString& a, const QString& b);
void SortNames(QStringList& names);
