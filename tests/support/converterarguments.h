#pragma once

#include <QString>
#include <QStringList>

namespace support
{

// The input of a converter's argument vector: what follows its -i.
inline QString inputOf(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("-i"));
    return at < 0 ? QString() : arguments.value(at + 1);
}

} // namespace support
