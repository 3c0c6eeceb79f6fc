#pragma once

#include "app/pointercues.h"

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class FileView;
class FrameStyle;
class Form1;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextProgressBar;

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

    // Which cue each control gives; no value for controls that have none.
    QHash<const QWidget*, std::optional<CueElement>> cues_;
    std::unique_ptr<FrameStyle> frameStyle_;
    QByteArray handImage_;
    std::optional<QCursor> handCursor_;
};
