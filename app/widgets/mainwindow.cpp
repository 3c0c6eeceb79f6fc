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
    syncOutputFolderBox();
    syncOutputFolder();
    syncProgress();
    fitCaptions();
    focusMark_ = new FocusMark(this);
    applyColours();
    // Where the focus is when the window first becomes active.
    fileList_->setFocus();
}

template <typename T> QList<T*> MainWindow::controlsOf(ControlKind kind) const
{
    QList<T*> controls;
    for (const ControlPlace& place : ControlPlaces)
        if (place.kind == kind)
            controls.append(findChild<T*>(QLatin1String(place.name)));
    return controls;
}

QWidget* MainWindow::makeControl(const ControlPlace& place, QWidget* parent)
{
    const QString caption = place.caption ? tr(place.caption) : QString();
    switch (place.kind) {
    case ControlKind::List: {
        auto* list = new FileView(form_, parent);
        list->setAccessibleName(QCoreApplication::translate("ListModel", ListModel::ColumnTitle));
        list->setAccessibleDescription(tr(FileView::ToolTipText));
        cues_.insert(list->viewport(), CueElement::List);
        cues_.insert(list, CueElement::List);
        return list;
    }
    case ControlKind::Progress: {
        auto* bar = new TextProgressBar(parent);
        cues_.insert(bar, std::nullopt);
        return bar;
    }
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(caption, parent);
        frame->setStyle(frameStyle_.get());
        cues_.insert(frame, CueElement::Frame);
        return frame;
    }
    case ControlKind::Button: {
        QFont buttonFont = font();
        buttonFont.setPointSizeF(11.25);
        auto* button = new QPushButton(caption, parent);
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        cues_.insert(button, CueElement::Button);
        return button;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(parent);
        cues_.insert(box, CueElement::TextBox);
        return box;
    }
    case ControlKind::Option:
    case ControlKind::FormatOption: {
        auto* option = new QRadioButton(caption, parent);
        cues_.insert(option, place.kind == ControlKind::Option
                                 ? std::optional<CueElement>(CueElement::Option)
                                 : std::nullopt);
        return option;
    }
    }
    return nullptr;
}

void MainWindow::buildControls()
{
    cues_.insert(this, CueElement::Background);
    for (const ControlPlace& place : ControlPlaces) {
        QWidget* parent = this;
        if (objectName() != QLatin1String(place.container))
            parent = findChild<QWidget*>(QLatin1String(place.container));
        QWidget* control = makeControl(place, parent);
        control->setObjectName(QLatin1String(place.name));
        if (place.accessibleName)
            control->setAccessibleName(tr(place.accessibleName));
        if (place.accessibleDescription)
            control->setAccessibleDescription(tr(place.accessibleDescription));
        control->setGeometry(PixelsOfTwips(place.left), PixelsOfTwips(place.top),
                             PixelsOfTwips(place.width), PixelsOfTwips(place.height));
    }
    const auto named = [this]<typename T>(T*& member, const char* name) {
        member = findChild<T*>(QLatin1String(name));
        Q_ASSERT(member);
    };
    named(fileList_, "ListView1");
    named(progressBar_, "ProgressBar1");
    named(mpegOption_, "optMPG");
    named(aviOption_, "optAVI");
    named(startButton_, "PushButton2");
    named(outputFolderBox_, "Frame2");
    named(outputFolderEdit_, "Text1");
    named(saveToFolderOption_, "Option1");
    named(saveBesideInputOption_, "Option2");
}

namespace
{

// A control of the table, not a helper such as the focus ring.
bool isPlaced(const QWidget* widget)
{
    for (const ControlPlace& place : ControlPlaces)
        if (widget->objectName() == QLatin1String(place.name))
            return true;
    return false;
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Frame && kind != ControlKind::Progress;
}

bool isOption(ControlKind kind)
{
    return kind == ControlKind::Option || kind == ControlKind::FormatOption;
}

} // namespace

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
    // wider font does not fit, the box grows to its caption, stopping a gutter short of its
    // container's edge and of the next control on its row. A caption that still does not
    // fit needs a shorter wording, never a control over its neighbour.
    const int gutter = PixelsOfTwips(120);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const int wanted = CaptionWidth(button);
        if (wanted <= button->width())
            continue;
        int room = button->parentWidget()->width() - gutter - button->x();
        const QRect box = button->geometry();
        for (const QObject* child : button->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(child);
            if (!neighbour || neighbour == button || !isPlaced(neighbour))
                continue;
            const QRect other = neighbour->geometry();
            const bool sameRow = other.top() <= box.bottom() && box.top() <= other.bottom();
            if (sameRow && other.left() > box.right())
                room = qMin(room, other.left() - gutter - box.left());
        }
        button->resize(qMax(button->width(), qMin(wanted, room)), button->height());
    }
}

void MainWindow::setTabOrders()
{
    // Frames and the progress bar take no focus; the rest follow the table's order.
    QWidget* previous = nullptr;
    for (const ControlPlace& place : ControlPlaces) {
        auto* w = findChild<QWidget*>(QLatin1String(place.name));
        if (!takesFocus(place.kind)) {
            w->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        w->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The tabled order, with each option group (the options of one container) as one stop at
    // its selected option (its first when none is selected), as arrow keys then move within
    // the group.
    QList<QList<QWidget*>> stops;
    const ControlPlace* previous = nullptr;
    for (const ControlPlace& place : ControlPlaces) {
        if (!takesFocus(place.kind))
            continue;
        auto* w = findChild<QWidget*>(QLatin1String(place.name));
        if (previous && isOption(place.kind) && isOption(previous->kind) &&
            qstrcmp(previous->container, place.container) == 0)
            stops.last().append(w);
        else
            stops.append(QList<QWidget*>{w});
        previous = &place;
    }
    const auto target = [](const QList<QWidget*>& stop) {
        for (QWidget* w : stop)
            if (auto* option = qobject_cast<QRadioButton*>(w); option && option->isChecked())
                return w;
        return stop.first();
    };
    const auto stopOf = [&](QWidget* w) -> qsizetype {
        for (; w && w != this; w = w->parentWidget())
            for (qsizetype i = 0; i < stops.size(); ++i)
                if (stops[i].contains(w))
                    return i;
        return -1;
    };
    const qsizetype current = stopOf(QApplication::focusWidget());
    if (current < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype n = stops.size();
    for (qsizetype step = 1; step < n; ++step) {
        QWidget* candidate = target(stops[((next ? current + step : current - step) % n + n) % n]);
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
    connect(&c, &FormState::folderBoxEnabledChanged, this, &MainWindow::syncOutputFolderBox);
    connect(&c, &FormState::outputFolderChanged, this, &MainWindow::syncOutputFolder);
    connect(&c, &FormState::progressChanged, this, &MainWindow::syncProgress);
    connect(&c, &FormState::skinColoursChanged, this, &MainWindow::applyColours);
    connect(&c, &FormState::convertingChanged, this, [this](bool converting) {
        startButton_->setToolTip(converting ? tr(StopToolTip) : QString());
    });
}

void MainWindow::wireActions()
{
    for (const ControlPlace& place : ControlPlaces) {
        auto* w = findChild<QWidget*>(QLatin1String(place.name));
        // The handlers hold their action as a std::function: a lambda that holds a member
        // pointer itself trips AddressSanitizer inside Qt's slot call (GCC 12).
        const std::function<void()> clicked =
            place.clicked ? std::function<void()>(std::bind(place.clicked, &form_)) : nullptr;
        if (auto* option = qobject_cast<QRadioButton*>(w); option && clicked) {
            // Clicks, arrow keys and a screen reader's toggle all check the option; whatever
            // checked it, the logic hears of it once, and its state decides what shows.
            connect(option, &QRadioButton::toggled, this, [this, clicked](bool checked) {
                if (!checked)
                    return;
                clicked();
                syncOptions();
            });
        } else if (auto* button = qobject_cast<QPushButton*>(w); button && clicked) {
            connect(button, &QPushButton::clicked, this, [clicked] { clicked(); });
        }
        if (auto* box = qobject_cast<QLineEdit*>(w); box && place.edited) {
            const std::function<void(const QString&)> edited =
                std::bind(place.edited, &form_, std::placeholders::_1);
            connect(box, &QLineEdit::textEdited, this,
                    [edited](const QString& text) { edited(text); });
        }
    }
    // Whether the user is at the program (this window or one of its dialogs).
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                form_.windowActivated(state == Qt::ApplicationActive);
            });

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
    show(mpegOption_, c.formatSelected(OutputFormat::Mpeg), aviOption_,
         c.formatSelected(OutputFormat::Avi));
    show(saveToFolderOption_, c.locationSelected(SaveLocation::Folder), saveBesideInputOption_,
         c.locationSelected(SaveLocation::BesideInput));
}

void MainWindow::syncOutputFolderBox()
{
    outputFolderBox_->setEnabled(form_.controls().folderBoxEnabled());
}

void MainWindow::syncOutputFolder()
{
    const QString text = form_.controls().outputFolder();
    if (outputFolderEdit_->text() != text)
        outputFolderEdit_->setText(text);
}

void MainWindow::syncProgress()
{
    const FormState& c = form_.controls();
    progressBar_->setValue(qRound(c.progressValue()));
    progressBar_->setBarText(c.progressText());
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
    for (QGroupBox* frame : controlsOf<QGroupBox>(ControlKind::Frame))
        setColours(frame, face, text, true);
    // An option painted in its container's colour is left clear, so the frame line that an
    // option overlaps stays whole.
    const QList<QRadioButton*> options = controlsOf<QRadioButton>(ControlKind::Option);
    for (QRadioButton* o : options)
        setColours(o, face, text, false);
    const QColor format = skin ? face : system.color(QPalette::HighlightedText);
    const QColor formatText =
        format == face
            ? text
            : ColourAgainst(format, {system.color(QPalette::Highlight), text}, TextContrast);
    const QList<QRadioButton*> formatOptions = controlsOf<QRadioButton>(ControlKind::FormatOption);
    for (QRadioButton* o : formatOptions)
        setColours(o, format, formatText, format != face);
    for (QRadioButton* o : options + formatOptions)
        showCircle(o);

    for (QPushButton* b : controlsOf<QPushButton>(ControlKind::Button)) {
        QPalette palette = b->palette();
        palette.setColor(QPalette::Button, system.color(QPalette::Base));
        palette.setColor(QPalette::ButtonText, system.color(QPalette::Text));
        b->setPalette(palette);
    }
    // The skin marks the focused control itself.
    focusMark_->setWanted(!skin);
}
