/*
 * Holds the main window's control state. Each setter stores its value and emits a signal so the
 * widgets can mirror it. The format group always keeps exactly one format, the save-location group
 * keeps at most one location, and the progress value stays within 0 to 100.
 */
#include "app/formstate.h"

#include "platform/displaytext.h"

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

void FormState::setFormatSelected(OutputFormat format, bool selected)
{
    // Deselecting a format selects the other: setFormatSelected(Avi, false) leaves Mpeg.
    const OutputFormat other =
        format == OutputFormat::Mpeg ? OutputFormat::Avi : OutputFormat::Mpeg;
    format_ = selected ? format : other;
    // Emitted even when the format did not change.
    emit formatChanged();
}

void FormState::setLocationSelected(SaveLocation location, bool selected)
{
    if (selected)
        location_ = location;
    else if (location_ == location)
        location_ = SaveLocation::None;
    emit saveLocationChanged();
    // Only selecting raises saveLocationChosen; a deselection emits only the general change.
    if (selected)
        emit saveLocationChosen(location);
}

void FormState::setFolderBoxEnabled(bool enabled)
{
    folderBoxEnabled_ = enabled;
    emit folderBoxEnabledChanged(enabled);
}

void FormState::setOutputFolder(const QString& text)
{
    // Setting the same text emits nothing.
    if (text == outputFolder_)
        return;
    outputFolder_ = text;
    emit outputFolderChanged(text);
}

void FormState::setProgressValue(double value)
{
    // The bar is full at 100; anything past its scale (or not a number) stays on it.
    if (std::isnan(value))
        value = 0.0;
    // For example, 120 becomes 100 and -5 becomes 0.
    progressValue_ = std::clamp(value, 0.0, 100.0);
    emit progressChanged();
}

void FormState::setProgressText(const QString& text)
{
    // The text names the file under way; the bar and its accessible name show it escaped.
    progressText_ = DisplayText(text);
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
