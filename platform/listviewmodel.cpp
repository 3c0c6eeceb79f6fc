/*
 * Holds every row in rows_ but shows views only the first shown_ rows. showPending() announces the
 * rest with one insert: at once outside a batch, from the single-shot timer during a batch, and
 * when the outermost batch ends. Methods that change existing rows, the selection or the scrolling
 * first announce pending rows, so the views' row numbers match rows_ before the change.
 */
#include "platform/listviewmodel.h"

ListViewModel::ListViewModel(QObject* parent) : QAbstractListModel(parent)
{
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(ShowIntervalMs);
    connect(&showTimer_, &QTimer::timeout, this, &ListViewModel::showPending);
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shown_)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return rows_[index.row()];
    return {};
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return columnTitle_;
    return {};
}

void ListViewModel::setText(int position, const QString& text)
{
    showPending();
    rows_[position - 1] = text;
    const QModelIndex i = index(position - 1);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ListViewModel::append(const QString& text)
{
    rows_.append(text);
    if (batches_ == 0)
        showPending();
    else if (!showTimer_.isActive())
        showTimer_.start();
}

void ListViewModel::endBatch()
{
    // An unmatched endBatch leaves the count at zero rather than negative.
    if (batches_ > 0 && --batches_ == 0)
        showPending();
}

void ListViewModel::showPending()
{
    showTimer_.stop();
    const int last = int(rows_.size()) - 1;
    if (shown_ > last)
        return;
    beginInsertRows(QModelIndex(), shown_, last);
    shown_ = last + 1;
    endInsertRows();
}

void ListViewModel::removeAt(int position)
{
    // Announcing pending rows first means the removed row is one the views know of, and shown_
    // still equals rows_.size() after the decrement.
    showPending();
    beginRemoveRows(QModelIndex(), position - 1, position - 1);
    rows_.removeAt(position - 1);
    --shown_;
    endRemoveRows();
    if (selected_ == position) {
        selected_ = 0;
        emit selectedChanged(0);
    } else if (selected_ > position) {
        --selected_;
        emit selectedChanged(selected_);
    }
}

void ListViewModel::clear()
{
    showTimer_.stop();
    beginResetModel();
    rows_.clear();
    rows_.squeeze();
    shown_ = 0;
    endResetModel();
    if (selected_ != 0) {
        selected_ = 0;
        emit selectedChanged(0);
    }
}

void ListViewModel::setSelected(int position)
{
    showPending();
    // A negative position or one beyond count() clears the selection.
    if (position < 0 || position > count())
        position = 0;
    if (position == selected_)
        return;
    selected_ = position;
    emit selectedChanged(position);
}

void ListViewModel::addColumn(const QString& title)
{
    columnTitle_ = title;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    emit columnChanged();
}

void ListViewModel::setColumnWidthTwips(int column, int twips)
{
    if (column != 1)
        return;
    columnWidthTwips_ = twips;
    emit columnChanged();
}

void ListViewModel::ensureVisible(int position)
{
    showPending();
    emit ensureVisibleRequested(position);
}
