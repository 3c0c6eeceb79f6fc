// A minimal Qt window program, the yardstick of the program's start: Qt's "Hello world", a
// window of the main window's size that shows one line of text (drawing text is what loads
// the fonts, which any window with a caption or a label pays for). Once the window has been
// painted and the event loop is idle, the process ends at once, as the program itself does
// when its window closes, so both are timed to the same point.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdlib>

namespace
{

class ExitAfterFirstPaint : public QObject
{
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool armed_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello world!"));
    window.resize(536, 520);
    ExitAfterFirstPaint exitWhenIdle;
    window.installEventFilter(&exitWhenIdle);
    window.show();
    return QApplication::exec();
}
