#include "app/widgets/fileview.h"

#include "app/droppedpaths.h"
#include "app/form1.h"
#include "app/widgets/pointerimages.h"
#include "app/widgets/tooltipplacement.h"
#include "app/widgets/windowfont.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QToolTip>

FileView::FileView(Form1& form, QWidget* parent) : QTreeView(parent), form_(form)
{
    showModel();
    setUpView();

    ListModel& list = form_.list();
    connect(&list, &ListModel::columnChanged, this, &FileView::applyColumn);
    connect(&list, &ListModel::selectedChanged, this, &FileView::showSelected);
    connect(&list, &ListModel::ensureVisibleRequested, this, [this](int row) {
        scrollTo(model()->index(row, 0), QAbstractItemView::EnsureVisible);
    });
    FormState& controls = form_.controls();
    connect(&controls, &FormState::listCarryPointerChanged, this, &FileView::updateCarryPointer);
    connect(&controls, &FormState::cursorImagesChanged, this, &FileView::updateCarryPointer);
    showSelected(form_.selectedRow());
}

void FileView::showModel()
{
    ListModel& list = form_.list();
    // While rows come and go the selection model shifts its rows on its own, and the queue
    // settles its selection itself afterwards. These guards run before the selection model
    // sees the change (connected before it exists) and end after it (connected after).
    const auto hold = [this] { ++modelChanging_; };
    connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, this, hold);
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this, hold);
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, hold);
    setModel(&list);
    const auto release = [this] { --modelChanging_; };
    connect(&list, &QAbstractItemModel::rowsInserted, this, release);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, release);
    connect(&list, &QAbstractItemModel::modelReset, this, release);
    // Whatever changes the shown selection (a Ctrl+click that deselects, keys, assistive
    // tools), the queue's selection follows, so Delete acts only on a highlighted row.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (modelChanging_ == 0 && !showing_)
            takeSelection();
    });
}

void FileView::setUpView()
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Rows are never dragged out; files are dropped in.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Every pointer move counts, not only those with a button held.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    setFont(WindowFont());
    setToolTip(tr(ToolTipText));
    header()->setToolTip(tr(ToolTipText));
    header()->viewport()->installEventFilter(this);

    // The divider at the header's right end may be dragged past the list's edge to read long
    // paths; the list then scrolls sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSectionsMovable(false);
    applyColumn();
}

int FileView::rowAt(const QPoint& viewportPos) const
{
    // While a button is held the pointer's moves come here from anywhere on the screen; a
    // point above or below the viewport would name a row scrolled out of sight.
    if (!viewport()->rect().contains(viewportPos))
        return InputQueue::NoRow;
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? index.row() : InputQueue::NoRow;
}

void FileView::applyColumn()
{
    const int width = form_.list().columnWidth();
    if (width > 0)
        header()->resizeSection(0, width);
}

void FileView::showSelected(int row)
{
    const QScopedValueRollback<bool> showing(showing_, true);
    QItemSelectionModel* selection = selectionModel();
    if (row < 0 || row >= model()->rowCount()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Keyboard moves go on from the selected row; only the logic decides what scrolls.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

// The user changed the view's selection (click, arrow keys): the model follows.
void FileView::takeSelection()
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    form_.ListView1_SelectionChanged(rows.isEmpty() ? InputQueue::NoRow : rows.first().row());
}

void FileView::updateCarryPointer()
{
    const FormState& controls = form_.controls();
    if (!controls.listCarryPointer()) {
        viewport()->unsetCursor();
        return;
    }
    const QCursor carrying = cursorFromImage(controls.dragCursorImage(), devicePixelRatioF());
    viewport()->setCursor(carrying.shape() == Qt::BitmapCursor ? carrying
                                                               : QCursor(Qt::DragMoveCursor));
}

void FileView::keyPressEvent(QKeyEvent* event)
{
    form_.ListView1_KeyDown(event->key());
    QTreeView::keyPressEvent(event);
    takeSelection();
}

void FileView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    form_.ListView1_MouseDown(rowAt(event->position().toPoint()));
}

void FileView::mouseMoveEvent(QMouseEvent* event)
{
    // With a button held the view would drag its selection along and scroll on its own;
    // carrying does both its own way.
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
    form_.ListView1_MouseMove(rowAt(event->position().toPoint()));
}

void FileView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    form_.ListView1_MouseUp();
}

void FileView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no new press: it only removes.
    event->accept();
    form_.ListView1_DblClick();
}

void FileView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void FileView::dragMoveEvent(QDragMoveEvent* event)
{
    if (form_.ListView1_OLEDragOver(HasDroppedLocalPaths(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileView::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedLocalPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    form_.ListView1_OLEDragDrop(paths);
}

bool FileView::viewportEvent(QEvent* event)
{
    // Rows carry no tip of their own: the list's tip shows everywhere over it.
    if (event->type() == QEvent::ToolTip) {
        showToolTip(static_cast<QHelpEvent*>(event), viewport());
        return true;
    }
    return QTreeView::viewportEvent(event);
}

bool FileView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header()->viewport() && event->type() == QEvent::ToolTip) {
        showToolTip(static_cast<QHelpEvent*>(event), header()->viewport());
        return true;
    }
    return QTreeView::eventFilter(watched, event);
}

void FileView::showToolTip(const QHelpEvent* event, QWidget* over)
{
    // The long tip is broken into lines and kept on the window, so it stays on the screen
    // where the window does, also where the platform does not move a tip back onto it.
    const QWidget* top = window();
    const ToolTipPlacement tip = PlaceToolTip(toolTip(), QToolTip::font(), event->globalPos(),
                                              QRect(top->mapToGlobal(QPoint(0, 0)), top->size()));
    QToolTip::showText(tip.position, tip.text, over);
}
