#pragma once

#include <QObject>
#include <QTimer>

// The longest time the event loop goes without a turn: a timer that asks for a turn every
// few milliseconds and keeps the largest gap between two of its turns (and between the start,
// the turns and the stop), the way a user sees a window freeze.
class StallMeter : public QObject
{
    Q_OBJECT
  public:
    static constexpr int IntervalMs = 2;

    StallMeter();
    void start();
    // Ends the measure; returns the longest gap in milliseconds.
    double stop();
    int turns() const { return turns_; }

  private:
    void tick();

    QTimer timer_;
    double last_ = 0.0;
    double longest_ = 0.0;
    int turns_ = 0;
};
