#include "platform/listviewmodel.h"

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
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
    rows_[position - 1] = text;
    const QModelIndex i = index(position - 1);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ListViewModel::append(const QString& text)
{
    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.append(text);
    endInsertRows();
}

void ListViewModel::removeAt(int position)
{
    beginRemoveRows(QModelIndex(), position - 1, position - 1);
    rows_.removeAt(position - 1);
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
    beginResetModel();
    rows_.clear();
    rows_.squeeze();
    endResetModel();
    if (selected_ != 0) {
        selected_ = 0;
        emit selectedChanged(0);
    }
}

void ListViewModel::setSelected(int position)
{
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
    emit ensureVisibleRequested(position);
}
