#pragma once

#include <QString>

// The controls that say where converted files go and in which format.
class OutputControls
{
  public:
    virtual ~OutputControls() = default;
    virtual bool optAVI() const = 0;
    // Save results to the folder in the box.
    virtual bool option1() const = 0;
    // Save results beside each input.
    virtual bool option2() const = 0;
    virtual QString text1() const = 0;
    virtual void setText1(const QString& text) = 0;
    // The folder box and its "..." button.
    virtual void setFrame2Enabled(bool enabled) = 0;
};
