#pragma once

#include <QTreeView>

class Form1;
class QHelpEvent;

// The list control: a one-column report view over the list model that forwards key, mouse,
// double-click and drag-and-drop events to Form1.
class FileView : public QTreeView
{
    Q_OBJECT
  public:
    static constexpr const char* ToolTipText =
        QT_TRANSLATE_NOOP("FileView", "Drag and drop files here. Double-click item to remove it. "
                                      "Move | line to right and out of window to reveal full "
                                      "names.");

    explicit FileView(Form1& form, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showToolTip(const QHelpEvent* event, QWidget* over);
    // Shows the list model; the queue keeps its own selection while rows come and go.
    void showModel();
    void setUpView();
    int rowAt(const QPoint& viewportPos) const;
    void applyColumn();
    void showSelected(int row);
    void takeSelection();
    void updateCarryPointer();

    Form1& form_;
    int modelChanging_ = 0;
    bool showing_ = false;
};
