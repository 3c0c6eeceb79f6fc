// A Qt generic plugin that ends the program once its main window has been painted and the
// event loop is idle, the way closing the window ends it (_exit(0), no teardown the user
// never waits for). Started with
//   QT_PLUGIN_PATH=<build>/plugins QT_QPA_GENERIC_PLUGINS=quorvanequitwhenidle
// it lets the benchmarks time a start of the shipped program, and tests see the program start
// and end, without a hook in the program itself.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace
{

class EndAfterFirstPaint : public QObject
{
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The main window only: a report shown during the load is painted first, and the
        // start is not over until the window is up.
        if (event->type() == QEvent::Paint && !armed_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->inherits("MainWindow")) {
            armed_ = true;
            QTimer::singleShot(0, qApp, [] { ::_exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool armed_ = false;
};

} // namespace

class QuitWhenIdlePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quitwhenidle.json")

  public:
    // Qt creates the plugin's object while the application object is being built.
    QObject* create(const QString&, const QString&) override
    {
        auto* filter = new EndAfterFirstPaint;
        qApp->installEventFilter(filter);
        return filter;
    }
};

#include "quitwhenidle.moc"
