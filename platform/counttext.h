#pragma once

#include <QString>

// A count in the user's language: QCoreApplication::translate with the count, for plural forms.
// With no catalogue holding the text (English, C, a language without it) the English source
// is the plural, and a count of one takes its singular: "%n files" reads "1 file".
QString CountText(const char* context, const char* source, const char* disambiguation, int n);
