/*
 * Holds the rows in a QStringList and announces each change by signal, and every removal keeps the
 * selection on the same row or clears it.
 */
#include "filelist/inputqueue.h"

void InputQueue::endBatch()
{
    // Only the close of the outermost batch emits batchEnded; an end without an open batch is
    // ignored.
    if (batches_ > 0 && --batches_ == 0)
        emit batchEnded();
}

void InputQueue::setText(int row, const QString& text)
{
    rows_[row] = text;
    emit rowChanged(row);
}

void InputQueue::addPath(const QString& path)
{
    rows_.append(path);
    emit appended();
}

void InputQueue::removeAt(int row)
{
    emit aboutToRemove(row);
    rows_.removeAt(row);
    emit removed(row);
    if (selected_ == row) {
        selected_ = NoRow;
        emit selectedChanged(NoRow);
    } else if (selected_ > row) {
        // With row 5 selected, removing row 2 makes it 4.
        --selected_;
        emit selectedChanged(selected_);
    }
}

void InputQueue::removeSelected()
{
    if (isRow(selected_))
        removeAt(selected_);
}

void InputQueue::clearAll()
{
    emit aboutToClear();
    rows_.clear();
    rows_.squeeze();
    emit cleared();
    if (selected_ != NoRow) {
        selected_ = NoRow;
        emit selectedChanged(NoRow);
    }
}

void InputQueue::setSelected(int row)
{
    if (!isRow(row))
        row = NoRow;
    if (row == selected_)
        return;
    selected_ = row;
    emit selectedChanged(row);
}
