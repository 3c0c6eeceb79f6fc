#pragma once

#include <QString>

// One desktop notification from the program, shown with its icon and name. Activating it
// brings the program's window forward.
class Notifier
{
  public:
    virtual ~Notifier() = default;
    virtual void notify(const QString& summary, const QString& body) = 0;
};
