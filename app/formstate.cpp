#include "app/formstate.h"

#include <algorithm>
#include <cmath>

void FormState::setCaption(const QString& caption)
{
    caption_ = caption;
    emit captionChanged();
}

void FormState::setPointer(Pointer shape)
{
    pointer_ = shape;
    emit pointerChanged(shape);
}

void FormState::setHandCursorImage(const QByteArray& bytes)
{
    handCursor_ = bytes;
    emit cursorImagesChanged();
}

void FormState::setDragCursorImage(const QByteArray& bytes)
{
    dragCursor_ = bytes;
    emit cursorImagesChanged();
}

void FormState::setListCarryPointer(bool on)
{
    listCarryPointer_ = on;
    emit listCarryPointerChanged(on);
}

void FormState::setOptMPG(bool selected)
{
    optMPG_ = selected;
    emit formatChanged();
}

void FormState::setOption1(bool selected)
{
    option1_ = selected;
    if (selected)
        option2_ = false;
    emit optionsChanged();
    if (selected)
        emit option1Clicked();
}

void FormState::setOption2(bool selected)
{
    option2_ = selected;
    if (selected)
        option1_ = false;
    emit optionsChanged();
    if (selected)
        emit option2Clicked();
}

void FormState::setFrame2Enabled(bool enabled)
{
    frame2Enabled_ = enabled;
    emit frame2EnabledChanged(enabled);
}

void FormState::setText1(const QString& text)
{
    if (text == text1_)
        return;
    text1_ = text;
    emit text1Changed(text);
}

void FormState::setProgressValue(double value)
{
    // The bar is full at 100; anything past its scale (or not a number) stays on it.
    if (std::isnan(value))
        value = 0.0;
    progressValue_ = std::clamp(value, 0.0, 100.0);
    emit progressChanged();
}

void FormState::setProgressText(const QString& text)
{
    progressText_ = text;
    emit progressChanged();
}

void FormState::setConverting(bool converting)
{
    converting_ = converting;
    emit convertingChanged(converting);
}

void FormState::setSkinColours(bool on)
{
    skinColours_ = on;
    emit skinColoursChanged(on);
}
