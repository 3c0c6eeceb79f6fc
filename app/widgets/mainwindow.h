#pragma once

#include "app/pointercues.h"

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class FileView;
class QAbstractButton;
class FocusMark;
class FrameStyle;
class Form1;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextProgressBar;
class TitleBar;

// The main window: lays out the controls, mirrors Form1's state and forwards the user's
// actions to Form1's entry points. No logic lives here.
class MainWindow : public QWidget
{
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 536;
    static constexpr int ClientHeight = 520;
    // The tool tip of "Start Converting" while a run goes.
    static constexpr const char* StopToolTip = "Converting. Press Esc to stop.";

    explicit MainWindow(Form1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The space around a push button's caption that counts as fitting.
    static constexpr int CaptionAir = 4;
    // The width a button's or option's caption needs.
    static int CaptionWidth(const QAbstractButton* button);
    // Grows a button or option whose caption does not fit its box.
    void fitCaptions();

    // Shows the window's own title bar above the client area in place of the toolkit's
    // decoration; the client area keeps its size and its controls their places in it.
    void useOwnTitleBar();
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void buildControls();
    void setTabOrders();
    void wireState();
    void wireActions();
    void watchPointerMoves();
    void buildSaveOptions();
    void placeControls();
    QPushButton* button(QWidget* parent, const char* name, const QString& caption);
    QGroupBox* frame(QWidget* parent, const char* name, const QString& title);
    QRadioButton* option(QWidget* parent, const char* name, const QString& caption,
                         std::optional<CueElement> cue);

    void syncCaption();
    void syncPointer();
    void syncOptions();
    void syncFrame2();
    void syncText1();
    void syncProgress();
    void applyColours();
    bool toolkitDecorates() const;

    Form1& form_;
    FileView* listView1_ = nullptr;
    TextProgressBar* progressBar1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* optMPG_ = nullptr;
    QRadioButton* optAVI_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton3_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QPushButton* pushButton7_ = nullptr;
    QPushButton* pushButton8_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* pushButton4_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    FocusMark* focusMark_ = nullptr;
    TitleBar* titleBar_ = nullptr;

    // Which cue each control gives; no value for controls that have none.
    QHash<const QWidget*, std::optional<CueElement>> cues_;
    std::unique_ptr<FrameStyle> frameStyle_;
    QByteArray handImage_;
    qreal handRatio_ = 1.0;
    std::optional<QCursor> handCursor_;
};
