#include "app/widgets/mainwindow.h"

#include "app/form1.h"
#include "app/twips.h"
#include "app/widgets/contrast.h"
#include "app/widgets/controlplaces.h"
#include "app/widgets/fileview.h"
#include "app/widgets/focusmark.h"
#include "app/widgets/framestyle.h"
#include "app/widgets/pointerimages.h"
#include "app/widgets/textprogressbar.h"
#include "app/widgets/titlebar.h"
#include "app/widgets/windowfont.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace
{

// A plain top-level widget reads as a filler to screen readers; this one is the window.
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object)
{
    if (className == QLatin1String("MainWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// A background always comes with the text colour that goes on it, so whatever the desktop's
// palette, nothing is drawn in its own colour's neighbour. Disabled text is a softer mix of
// the two.
void setColours(QWidget* widget, const QColor& background, const QColor& text, bool fill)
{
    // Buttons (option buttons too) paint their background in the button role.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(widget->backgroundRole(), background);
    const QColor softer = QColor::fromRgbF(0.5 * (text.redF() + background.redF()),
                                           0.5 * (text.greenF() + background.greenF()),
                                           0.5 * (text.blueF() + background.blueF()));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, widget->foregroundRole()}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, softer);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(fill);
}

// An option's circle is filled in the base colour with a dot in the text colour, and
// outlined a shade darker than the window colour, which vanishes on a dark background: the
// circle takes the option's own background, and its outline the text colour there.
void showCircle(QRadioButton* option)
{
    QPalette palette = option->palette();
    const QColor around = palette.color(option->backgroundRole());
    palette.setColor(QPalette::Base, around);
    if (ContrastRatio(around, Qt::black) < ContrastRatio(around, Qt::white))
        palette.setColor(QPalette::Window, palette.color(option->foregroundRole()));
    option->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent)
    : QWidget(parent), form_(form), frameStyle_(std::make_unique<FrameStyle>())
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(accessibleMainWindow);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    // The program gives the application its icon before the window is made; decoding the
    // images again would only slow the start.
    const QIcon icon =
        QApplication::windowIcon().isNull() ? applicationIcon() : QApplication::windowIcon();
    if (!icon.isNull())
        setWindowIcon(icon);

    setFont(WindowFont());

    buildControls();
    setTabOrders();
    wireState();
    wireActions();
    watchPointerMoves();

    syncCaption();
    syncPointer();
    syncOptions();
    syncFrame2();
    syncText1();
    syncProgress();
    fitCaptions();
    focusMark_ = new FocusMark(this);
    applyColours();
    // Where the focus is when the window first becomes active.
    listView1_->setFocus();
}

void MainWindow::placeControls()
{
    for (const ControlPlace& place : ControlPlaces) {
        auto* widget = findChild<QWidget*>(QLatin1String(place.name));
        widget->setGeometry(PixelsOfTwips(place.left), PixelsOfTwips(place.top),
                            PixelsOfTwips(place.width), PixelsOfTwips(place.height));
    }
}

QPushButton* MainWindow::button(QWidget* parent, const char* name, const QString& caption)
{
    QFont buttonFont = font();
    buttonFont.setPointSizeF(11.25);
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(buttonFont);
    b->setAutoDefault(false);
    cues_.insert(b, CueElement::Button);
    return b;
}

QGroupBox* MainWindow::frame(QWidget* parent, const char* name, const QString& title)
{
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(QLatin1String(name));
    f->setStyle(frameStyle_.get());
    cues_.insert(f, CueElement::Frame);
    return f;
}

QRadioButton* MainWindow::option(QWidget* parent, const char* name, const QString& caption,
                                 std::optional<CueElement> cue)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QLatin1String(name));
    cues_.insert(o, cue);
    return o;
}

void MainWindow::buildControls()
{
    cues_.insert(this, CueElement::Background);

    listView1_ = new FileView(form_, this);
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->setAccessibleName(QLatin1String(ListModel::ColumnTitle));
    listView1_->setAccessibleDescription(QLatin1String(FileView::ToolTipText));
    cues_.insert(listView1_, CueElement::List);
    cues_.insert(listView1_->viewport(), CueElement::List);

    progressBar1_ = new TextProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    cues_.insert(progressBar1_, std::nullopt);

    frame1_ = frame(this, "Frame1", QStringLiteral("Output Options"));
    optMPG_ = option(frame1_, "optMPG", QStringLiteral("Convert To MPEG"), std::nullopt);
    optAVI_ = option(frame1_, "optAVI", QStringLiteral("Convert To AVI"), std::nullopt);

    pushButton1_ = button(this, "PushButton1", QStringLiteral("Add FLV File(s)"));
    pushButton3_ = button(this, "PushButton3", QStringLiteral("Add All FLV File(s) In Folder"));
    pushButton2_ = button(this, "PushButton2", QStringLiteral("Start Converting"));
    pushButton7_ = button(this, "PushButton7", QStringLiteral("Clear List"));
    pushButton8_ = button(this, "PushButton8", QStringLiteral("Load Sample/Example Files"));

    buildSaveOptions();
    placeControls();
}

void MainWindow::buildSaveOptions()
{
    frame3_ = frame(this, "Frame3", QStringLiteral("Save Option"));
    frame2_ = frame(frame3_, "Frame2", QString());
    frame2_->setAccessibleName(QStringLiteral("Output folder"));
    text1_ = new QLineEdit(frame2_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Output folder"));
    cues_.insert(text1_, CueElement::TextBox);
    pushButton4_ = button(frame2_, "PushButton4", QStringLiteral("..."));
    pushButton4_->setAccessibleDescription(QStringLiteral("Choose the output folder"));
    option1_ = option(frame3_, "Option1", QStringLiteral("Save results to this folder:"),
                      CueElement::Option);
    option2_ = option(frame3_, "Option2", QStringLiteral("Save results in folder of original file"),
                      CueElement::Option);
}

int MainWindow::CaptionWidth(const QAbstractButton* button)
{
    // A push button's caption wants its text and a little air at each side; an option's,
    // what the style reserves for its circle and the text.
    if (qobject_cast<const QRadioButton*>(button))
        return button->sizeHint().width();
    return button->fontMetrics().horizontalAdvance(button->text()) + 2 * CaptionAir;
}

void MainWindow::fitCaptions()
{
    // The boxes are sized for Arial's metrics (Liberation Sans has the same ones); where a
    // wider font does not fit, the box grows to its caption as far as its container allows.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const int wanted = CaptionWidth(button);
        if (wanted <= button->width())
            continue;
        const int room = button->parentWidget()->width() - button->x();
        button->resize(qMax(button->width(), qMin(wanted, room)), button->height());
    }
}

void MainWindow::setTabOrders()
{
    // Frames and the progress bar take no focus; the rest follow the window's tab order.
    const QList<QWidget*> order{listView1_,   optMPG_,      optAVI_,      pushButton1_,
                                pushButton3_, pushButton2_, pushButton7_, pushButton8_,
                                text1_,       pushButton4_, option1_,     option2_};
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(progressBar1_), static_cast<QWidget*>(frame1_),
                       static_cast<QWidget*>(frame2_), static_cast<QWidget*>(frame3_)})
        w->setFocusPolicy(Qt::NoFocus);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The tabled order, with each option group as one stop at its selected option (its
    // first when none is selected), as arrow keys then move within the group.
    const auto groupStop = [](QRadioButton* first, QRadioButton* second) -> QWidget* {
        return second->isChecked() && !first->isChecked() ? second : first;
    };
    const QList<QWidget*> stops{listView1_,   groupStop(optMPG_, optAVI_),
                                pushButton1_, pushButton3_,
                                pushButton2_, pushButton7_,
                                pushButton8_, text1_,
                                pushButton4_, groupStop(option1_, option2_)};
    const auto stopOf = [&](QWidget* w) -> qsizetype {
        for (; w && w != this; w = w->parentWidget()) {
            if (w == optMPG_ || w == optAVI_)
                return 1;
            if (w == option1_ || w == option2_)
                return stops.size() - 1;
            if (const qsizetype i = stops.indexOf(w); i >= 0)
                return i;
        }
        return -1;
    };
    const qsizetype current = stopOf(QApplication::focusWidget());
    if (current < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype n = stops.size();
    for (qsizetype step = 1; step < n; ++step) {
        QWidget* candidate = stops[((next ? current + step : current - step) % n + n) % n];
        if (candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void MainWindow::wireState()
{
    FormState& c = form_.controls();
    connect(&c, &FormState::captionChanged, this, &MainWindow::syncCaption);
    connect(&c, &FormState::pointerChanged, this, &MainWindow::syncPointer);
    connect(&c, &FormState::cursorImagesChanged, this, &MainWindow::syncPointer);
    connect(&c, &FormState::formatChanged, this, &MainWindow::syncOptions);
    connect(&c, &FormState::saveLocationChanged, this, &MainWindow::syncOptions);
    connect(&c, &FormState::folderBoxEnabledChanged, this, &MainWindow::syncFrame2);
    connect(&c, &FormState::outputFolderChanged, this, &MainWindow::syncText1);
    connect(&c, &FormState::progressChanged, this, &MainWindow::syncProgress);
    connect(&c, &FormState::skinColoursChanged, this, &MainWindow::applyColours);
    connect(&c, &FormState::convertingChanged, this, [this](bool converting) {
        pushButton2_->setToolTip(converting ? QLatin1String(StopToolTip) : QString());
    });
}

void MainWindow::wireActions()
{
    connect(pushButton1_, &QPushButton::clicked, this, [this] { form_.PushButton1_Click(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { form_.PushButton2_Click(); });
    connect(pushButton3_, &QPushButton::clicked, this, [this] { form_.PushButton3_Click(); });
    connect(pushButton4_, &QPushButton::clicked, this, [this] { form_.PushButton4_Click(); });
    connect(pushButton7_, &QPushButton::clicked, this, [this] { form_.PushButton7_Click(); });
    connect(pushButton8_, &QPushButton::clicked, this, [this] { form_.PushButton8_Click(); });
    // Whether the user is at the program (this window or one of its dialogs).
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                form_.windowActivated(state == Qt::ApplicationActive);
            });

    connect(text1_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.Text1_Change(text); });

    // Clicks, arrow keys and a screen reader's toggle all check the button; whatever checked
    // it, the logic hears of it once, and its state decides what shows.
    const auto onChecked = [this](QRadioButton* button, std::function<void()> click) {
        connect(button, &QRadioButton::toggled, this,
                [this, click = std::move(click)](bool checked) {
                    if (!checked)
                        return;
                    click();
                    syncOptions();
                });
    };
    onChecked(option1_, [this] { form_.Option1_Click(); });
    onChecked(option2_, [this] { form_.Option2_Click(); });
    onChecked(optMPG_, [this] { form_.optMPG_Click(); });
    onChecked(optAVI_, [this] { form_.optAVI_Click(); });

    // Escape stops a run, wherever the focus is in the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { form_.Form_Escape(); });
}

void MainWindow::watchPointerMoves()
{
    setMouseTracking(true);
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool MainWindow::toolkitDecorates() const
{
    // Asked on every paint: elsewhere than on Wayland, not even the margins are looked up.
    const QString platform = QGuiApplication::platformName();
    if (!windowHandle() || !platform.startsWith(QLatin1String("wayland")))
        return false;
    return WantsOwnTitleBar(platform, windowHandle()->frameMargins(), windowFlags());
}

void MainWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Qt's Wayland decoration is made as the window is shown, before anything is drawn:
    // replaced now, it never shows.
    if (visible && !titleBar_ && toolkitDecorates())
        useOwnTitleBar();
}

void MainWindow::useOwnTitleBar()
{
    if (titleBar_)
        return;
    const bool shown = isVisible();
    titleBar_ = new TitleBar(this);
    const QPoint below(0, titleBar_->height());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != titleBar_)
            child->move(child->pos() + below);
    setFixedSize(ClientWidth, ClientHeight + below.y());
    // Qt keeps the frameless hint only without the customize hint; the buttons' hints stay.
    setWindowFlags((windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
    titleBar_->show();
    if (shown)
        show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A compositor that settles the decoration only after the first show: the switch then
    // waits for the paint to end.
    if (watched == this && event->type() == QEvent::Paint && !titleBar_ && toolkitDecorates())
        QTimer::singleShot(0, this, &MainWindow::useOwnTitleBar);
    if (event->type() == QEvent::MouseMove) {
        // A move the control does not take goes on to its parents; act only where it
        // arrives first, at the control under the pointer.
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        QWidget* under = childAt(mapFromGlobal(global));
        if (!under)
            under = this;
        if (watched == under) {
            // Disabled controls pass their moves on to their container.
            for (QWidget* w = under; w; w = w == this ? nullptr : w->parentWidget()) {
                if (!w->isEnabled())
                    continue;
                const auto it = cues_.constFind(w);
                if (it == cues_.constEnd())
                    continue;
                if (it->has_value())
                    form_.pointerMoved(**it);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

MainWindow::~MainWindow()
{
    // The frames use frameStyle_, so they go before it does.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    form_.Form_Unload();
    event->accept();
}

void MainWindow::syncCaption()
{
    setWindowTitle(form_.controls().caption());
}

void MainWindow::syncPointer()
{
    const FormState& c = form_.controls();
    switch (c.pointer()) {
    case Pointer::Busy:
        setCursor(Qt::WaitCursor);
        break;
    case Pointer::Hand:
        // The cue sets the hand on every move over a button; decode the image once for
        // each screen density.
        if (!handCursor_ || handImage_ != c.handCursorImage() ||
            handRatio_ != devicePixelRatioF()) {
            handImage_ = c.handCursorImage();
            handRatio_ = devicePixelRatioF();
            handCursor_ = cursorFromImage(handImage_, handRatio_);
        }
        setCursor(*handCursor_);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void MainWindow::syncOptions()
{
    const FormState& c = form_.controls();
    // An exclusive group refuses to lose its selected button, yet stored values may leave
    // neither option selected: drop exclusivity for that moment only.
    const auto show = [](QRadioButton* first, bool firstSelected, QRadioButton* second,
                         bool secondSelected) {
        if (firstSelected)
            first->setChecked(true);
        else if (secondSelected)
            second->setChecked(true);
        else {
            first->setAutoExclusive(false);
            second->setAutoExclusive(false);
            first->setChecked(false);
            second->setChecked(false);
            first->setAutoExclusive(true);
            second->setAutoExclusive(true);
        }
    };
    show(optMPG_, c.formatSelected(OutputFormat::Mpeg), optAVI_,
         c.formatSelected(OutputFormat::Avi));
    show(option1_, c.locationSelected(SaveLocation::Folder), option2_,
         c.locationSelected(SaveLocation::BesideInput));
}

void MainWindow::syncFrame2()
{
    frame2_->setEnabled(form_.controls().folderBoxEnabled());
}

void MainWindow::syncText1()
{
    const QString text = form_.controls().outputFolder();
    if (text1_->text() != text)
        text1_->setText(text);
}

void MainWindow::syncProgress()
{
    const FormState& c = form_.controls();
    progressBar1_->setValue(qRound(c.progressValue()));
    progressBar1_->setBarText(c.progressText());
}

void MainWindow::applyColours()
{
    // Without the skin the window is in the palette's base colour (white in a light one) with
    // its text colour; with the skin the window, frames and options take the button face and
    // its text colour.
    const QPalette system = QApplication::palette();
    const bool skin = form_.controls().skinColours();
    const QColor face = system.color(skin ? QPalette::Button : QPalette::Base);
    const QColor text = system.color(skin ? QPalette::ButtonText : QPalette::Text);
    setColours(this, face, text, true);
    for (QGroupBox* frame : {frame1_, frame2_, frame3_})
        setColours(frame, face, text, true);
    // An option painted in its container's colour is left clear, so the frame line that
    // Option1 overlaps stays whole.
    setColours(option1_, face, text, false);
    setColours(option2_, face, text, false);
    const QColor format = skin ? face : system.color(QPalette::HighlightedText);
    const QColor formatText =
        format == face
            ? text
            : ColourAgainst(format, {system.color(QPalette::Highlight), text}, TextContrast);
    setColours(optMPG_, format, formatText, format != face);
    setColours(optAVI_, format, formatText, format != face);
    for (QRadioButton* o : {option1_, option2_, optMPG_, optAVI_})
        showCircle(o);

    for (QPushButton* b :
         {pushButton1_, pushButton2_, pushButton3_, pushButton4_, pushButton7_, pushButton8_}) {
        QPalette palette = b->palette();
        palette.setColor(QPalette::Button, system.color(QPalette::Base));
        palette.setColor(QPalette::ButtonText, system.color(QPalette::Text));
        b->setPalette(palette);
    }
    // The skin marks the focused control itself.
    focusMark_->setWanted(!skin);
}
