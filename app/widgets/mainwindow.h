#pragma once

#include "app/pointercues.h"
#include "app/widgets/controlplaces.h"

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
    static constexpr const char* StopToolTip =
        QT_TRANSLATE_NOOP("MainWindow", "Converting. Press Esc to stop.");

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
    QWidget* makeControl(const ControlPlace& place, QWidget* parent);
    void setTabOrders();
    void wireState();
    void wireActions();
    void watchPointerMoves();
    template <typename T> QList<T*> controlsOf(ControlKind kind) const;

    void syncCaption();
    void syncPointer();
    void syncOptions();
    void syncOutputFolderBox();
    void syncOutputFolder();
    void syncProgress();
    void applyColours();
    bool toolkitDecorates() const;

    Form1& form_;
    // The controls the window's state shows in; the others are found by their object name.
    FileView* fileList_ = nullptr;
    TextProgressBar* progressBar_ = nullptr;
    QRadioButton* mpegOption_ = nullptr;
    QRadioButton* aviOption_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QGroupBox* outputFolderBox_ = nullptr;
    QLineEdit* outputFolderEdit_ = nullptr;
    QRadioButton* saveToFolderOption_ = nullptr;
    QRadioButton* saveBesideInputOption_ = nullptr;
    FocusMark* focusMark_ = nullptr;
    TitleBar* titleBar_ = nullptr;

    // Which cue each control gives; no value for controls that have none.
    QHash<const QWidget*, std::optional<CueElement>> cues_;
    std::unique_ptr<FrameStyle> frameStyle_;
    QByteArray handImage_;
    qreal handRatio_ = 1.0;
    std::optional<QCursor> handCursor_;
};
