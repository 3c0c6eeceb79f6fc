#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// The last lines of a byte stream that arrives in pieces, in bounded memory: at most maxLines
// whole lines, each cut to maxLineBytes, plus one partial line held to the same cap. Both '\r'
// and '\n' end a line, since progress counters rewrite their line with '\r'; empty lines are
// dropped.
class LineTail
{
  public:
    LineTail(int maxLines, int maxLineBytes);

    void feed(const char* data, qsizetype size);
    void feed(const QByteArray& bytes) { feed(bytes.constData(), bytes.size()); }
    // The stream ended: a partial line counts as a whole one.
    void finish();
    void clear();

    // Called with each line as it ends, cut as it is kept.
    void setOnLine(std::function<void(const QByteArray& line)> onLine)
    {
        onLine_ = std::move(onLine);
    }

    // Oldest first.
    QList<QByteArray> lines() const;
    qsizetype partialSize() const { return partial_.size(); }

  private:
    void endLine();

    int maxLines_;
    int maxLineBytes_;
    // A ring whose slots keep their storage, so a long stream of lines allocates nothing.
    QList<QByteArray> ring_;
    int oldest_ = 0;
    QByteArray partial_;
    bool cut_ = false;
    std::function<void(const QByteArray&)> onLine_;
};
