/*
 * Mirrors the input queue for Qt views, with shown_ counting the queue rows the views have been
 * told of; rows past it are in the queue but not yet in the model. Queue signals drive every
 * change. An append outside a batch is shown at once, and one inside a batch waits for the timer
 * or the batch end. A row change, removal or selection change first flushes the waiting rows
 * through showPending, so the row it names already exists in the views.
 */
#include "app/listmodel.h"

#include "filelist/inputqueue.h"
#include "platform/displaytext.h"

ListModel::ListModel(InputQueue& queue, QObject* parent) : QAbstractListModel(parent), queue_(queue)
{
    // Single-shot: appended starts it only while it is idle, and showPending stops it, so the next
    // batch append after a flush starts it again.
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(ShowIntervalMs);
    connect(&showTimer_, &QTimer::timeout, this, &ListModel::showPending);
    connect(&queue_, &InputQueue::appended, this, &ListModel::appended);
    connect(&queue_, &InputQueue::batchEnded, this, &ListModel::showPending);
    connect(&queue_, &InputQueue::rowChanged, this, [this](int row) {
        showPending();
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {Qt::DisplayRole});
    });
    connect(&queue_, &InputQueue::aboutToRemove, this, [this](int row) {
        // The rows before it are shown first, so the view's count stays right.
        showPending();
        beginRemoveRows(QModelIndex(), row, row);
    });
    connect(&queue_, &InputQueue::removed, this, [this] {
        // Safe to count down: aboutToRemove flushed first, so the removed row was among the shown
        // ones.
        --shown_;
        endRemoveRows();
    });
    connect(&queue_, &InputQueue::aboutToClear, this, [this] {
        showTimer_.stop();
        beginResetModel();
    });
    connect(&queue_, &InputQueue::cleared, this, [this] {
        // The reset tells the views to read the count afresh, so nothing is inserted here.
        shown_ = 0;
        endResetModel();
    });
    connect(&queue_, &InputQueue::selectedChanged, this, [this](int row) {
        showPending();
        emit selectedChanged(row);
    });
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: no index has children.
    return parent.isValid() ? 0 : shown_;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // Rows still waiting in the queue give no data until they are shown.
    if (!index.isValid() || index.row() >= shown_)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return DisplayText(queue_.rows()[index.row()]);
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return columnTitle_;
    return {};
}

void ListModel::appended()
{
    if (!queue_.inBatch())
        showPending();
    else if (!showTimer_.isActive())
        showTimer_.start();
}

void ListModel::showPending()
{
    showTimer_.stop();
    // Example: shown_ 3 and count 7 insert rows 3 to 6 and make shown_ 7; with count 3, last is 2
    // and nothing is told.
    const int last = queue_.count() - 1;
    if (shown_ > last)
        return;
    beginInsertRows(QModelIndex(), shown_, last);
    shown_ = last + 1;
    endInsertRows();
}

void ListModel::addColumn(const QString& title)
{
    columnTitle_ = title;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    emit columnChanged();
}

void ListModel::setColumnWidth(int pixels)
{
    columnWidth_ = pixels;
    emit columnChanged();
}

void ListModel::ensureVisible(int row)
{
    // Flushes first, so the row to scroll to exists in the view.
    showPending();
    emit ensureVisibleRequested(row);
}
