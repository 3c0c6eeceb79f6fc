#pragma once

#include "conversion/outputcontrols.h"
#include "conversion/runprogress.h"
#include "filelist/busypointer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The window's pointer shapes, by their classic numbers.
enum class Pointer { Arrow = 0, Busy = 11, Hand = 99 };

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

    // Format group: optMPG / optAVI.
    bool optMPG() const { return optMPG_; }
    bool optAVI() const { return !optMPG_; }
    void setOptMPG(bool selected);
    void setOptAVI(bool selected) { setOptMPG(!selected); }

    // Save-location group: Option1 / Option2. Selecting one deselects the other and raises
    // its click, as a user's click would; deselecting raises nothing.
    bool option1() const { return option1_; }
    bool option2() const { return option2_; }
    void setOption1(bool selected);
    void setOption2(bool selected);

    bool frame2Enabled() const { return frame2Enabled_; }
    void setFrame2Enabled(bool enabled);

    // The output folder box. A change of text raises text1Changed (the change event).
    QString text1() const { return text1_; }
    void setText1(const QString& text);

    OutputFormat outputFormat() const override
    {
        return optAVI() ? OutputFormat::Avi : OutputFormat::Mpeg;
    }
    SaveLocation saveLocation() const override
    {
        return option1_   ? SaveLocation::Folder
               : option2_ ? SaveLocation::BesideInput
                          : SaveLocation::None;
    }
    QString outputFolder() const override { return text1_; }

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
    void optionsChanged();
    void option1Clicked();
    void option2Clicked();
    void frame2EnabledChanged(bool enabled);
    void text1Changed(const QString& text);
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
    bool optMPG_ = true;
    bool option1_ = true;
    bool option2_ = false;
    bool frame2Enabled_ = true;
    QString text1_;
    double progressValue_ = 0.0;
    QString progressText_ = QStringLiteral("Progress Bar");
    bool skinColours_ = false;
    bool converting_ = false;
};
