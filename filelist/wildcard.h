#pragma once

#include <QList>
#include <QString>

// A wildcard pattern prepared once and matched against many names, without regard to case:
// "*" is any run of characters, "?" exactly one, everything else (the "." included) stands
// for itself. A trailing ".*" may also stand for nothing, as the classic platform has it, so
// "*.*" matches every name.
class Wildcard
{
  public:
    explicit Wildcard(const QString& pattern);
    bool matches(const QString& name) const;

  private:
    QList<char32_t> pattern_;
    bool trailingDotStar_ = false;
    mutable QList<char32_t> name_; // reused, so matching a listing allocates once
};
