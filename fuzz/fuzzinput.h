#pragma once

// Turning libFuzzer's bytes into the texts the helpers take, and stopping on a broken rule.

#include "platform/pathcodec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz
{

// Prints what broke, with the texts involved, and aborts so libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* rule, const QString& input, const QString& result = {})
{
    std::fprintf(stderr, "broken rule: %s\n  input:  \"%s\"\n  result: \"%s\"\n", rule,
                 input.toUtf8().toPercentEncoding(" /\\.").constData(),
                 result.toUtf8().toPercentEncoding(" /\\.").constData());
    std::abort();
}

#define FUZZ_CHECK(condition, input, result)                                                       \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::fail(#condition, (input), (result));                                           \
    } while (0)

// Reads the input front to back: mode and length bytes, then the texts.
class Input
{
  public:
    Input(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), qsizetype(size))
    {
    }

    bool atEnd() const { return at_ >= bytes_.size(); }

    std::uint8_t byte() { return atEnd() ? 0 : std::uint8_t(bytes_.at(at_++)); }

    // The next n bytes (fewer at the end).
    QByteArray take(qsizetype n)
    {
        const QByteArray out = bytes_.mid(at_, n);
        at_ += out.size();
        return out;
    }

    QByteArray rest()
    {
        const QByteArray out = bytes_.mid(at_);
        at_ = bytes_.size();
        return out;
    }

  private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

// A text the way the program meets it: a file name's bytes through PathCodec (every byte
// string is possible), or raw UTF-16 code units (lone surrogates included) for texts that
// come from elsewhere.
inline QString text(const QByteArray& bytes, bool utf16)
{
    if (!utf16)
        return PathCodec::decode(bytes);
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out.append(QChar(char16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8))));
    return out;
}

} // namespace fuzz
