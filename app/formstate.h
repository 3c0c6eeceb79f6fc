#pragma once

#include "conversion/outputcontrols.h"
#include "conversion/runprogress.h"
#include "filelist/busypointer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>

// The window's pointer shapes.
enum class Pointer { Arrow, Busy, Hand };

// The state of the main window's controls as the logic sees them. The widgets mirror it
// and forward the user's actions to it, so every handler runs without a screen.
class FormState : public QObject, public BusyPointer, public OutputControls, public RunProgress
{
    Q_OBJECT
  public:
    using QObject::QObject;

    // Window caption and the application title (caption of untitled message boxes).
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QString appTitle() const { return appTitle_; }
    void setAppTitle(const QString& title) { appTitle_ = title; }

    Pointer pointer() const { return pointer_; }
    void setPointer(Pointer shape);
    // Busy is the busy pointer: long work shows it, and the list keeps its rows meanwhile.
    bool isBusy() const override { return pointer_ == Pointer::Busy; }
    void setBusy(bool busy) override { setPointer(busy ? Pointer::Busy : Pointer::Arrow); }

    // The hand pointer image (bytes of HAND-M.CUR) once the load step read it.
    QByteArray handCursorImage() const { return handCursor_; }
    void setHandCursorImage(const QByteArray& bytes);
    // The pointer shown over the list while a row is carried (bytes of drag.ico).
    QByteArray dragCursorImage() const { return dragCursor_; }
    void setDragCursorImage(const QByteArray& bytes);
    // True while the list shows the carrying pointer.
    bool listCarryPointer() const { return listCarryPointer_; }
    void setListCarryPointer(bool on);

    // The format group: one of its two option buttons is always selected.
    OutputFormat outputFormat() const override { return format_; }
    bool formatSelected(OutputFormat format) const { return format_ == format; }
    // Selecting one format deselects the other; deselecting one selects the other.
    void setFormatSelected(OutputFormat format, bool selected);
    // A click on a format's button: selects it unless it already is.
    void chooseFormat(OutputFormat format)
    {
        if (format_ != format)
            setFormatSelected(format, true);
    }

    // The save-location group: at most one of its option buttons is selected. Selecting one
    // deselects the other and raises saveLocationChosen, as a user's click would; deselecting
    // raises nothing.
    SaveLocation saveLocation() const override { return location_; }
    bool locationSelected(SaveLocation location) const { return location_ == location; }
    void setLocationSelected(SaveLocation location, bool selected);
    // A click on a location's button: selects it unless it already is.
    void chooseSaveLocation(SaveLocation location)
    {
        if (location_ != location)
            setLocationSelected(location, true);
    }

    // The output folder box and its "..." button.
    bool folderBoxEnabled() const { return folderBoxEnabled_; }
    void setFolderBoxEnabled(bool enabled);

    // The output folder box's text. A change of text raises outputFolderChanged.
    QString outputFolder() const override { return outputFolder_; }
    void setOutputFolder(const QString& text);

    // True while a conversion runs (Escape stops it then).
    bool converting() const { return converting_; }
    void setConverting(bool converting) override;

    // The progress bar: a value kept within 0..100 and a text.
    double progressValue() const override { return progressValue_; }
    void setProgressValue(double value) override;
    QString progressText() const override { return progressText_; }
    void setProgressText(const QString& text) override;

    // The skin's colours (button face instead of white) and its style sheet.
    bool skinColours() const { return skinColours_; }
    void setSkinColours(bool on);

  signals:
    void captionChanged();
    void pointerChanged(Pointer shape);
    void cursorImagesChanged();
    void listCarryPointerChanged(bool on);
    void formatChanged();
    void saveLocationChanged();
    void saveLocationChosen(SaveLocation location);
    void folderBoxEnabledChanged(bool enabled);
    void outputFolderChanged(const QString& text);
    void progressChanged();
    void convertingChanged(bool converting);
    void skinColoursChanged(bool on);

  private:
    QString caption_;
    QString appTitle_;
    Pointer pointer_ = Pointer::Arrow;
    QByteArray handCursor_;
    QByteArray dragCursor_;
    bool listCarryPointer_ = false;
    OutputFormat format_ = OutputFormat::Mpeg;
    SaveLocation location_ = SaveLocation::Folder;
    bool folderBoxEnabled_ = true;
    QString outputFolder_;
    double progressValue_ = 0.0;
    QString progressText_ = QCoreApplication::translate("RunProgress", IdleText);
    bool skinColours_ = false;
    bool converting_ = false;
};
