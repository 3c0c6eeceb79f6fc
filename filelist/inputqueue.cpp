#include "filelist/inputqueue.h"

void InputQueue::endBatch()
{
    if (batches_ > 0 && --batches_ == 0)
        emit batchEnded();
}

void InputQueue::setText(int position, const QString& text)
{
    rows_[position - 1] = text;
    emit rowChanged(position);
}

void InputQueue::AddPath(const QString& path)
{
    rows_.append(path);
    emit appended();
}

void InputQueue::removeAt(int position)
{
    emit aboutToRemove(position);
    rows_.removeAt(position - 1);
    emit removed(position);
    if (selected_ == position) {
        selected_ = 0;
        emit selectedChanged(0);
    } else if (selected_ > position) {
        --selected_;
        emit selectedChanged(selected_);
    }
}

void InputQueue::RemoveSelected()
{
    if (rows_.isEmpty())
        return;
    if (selected_ < 1 || selected_ > count())
        return;
    removeAt(selected_);
}

void InputQueue::ClearAll()
{
    emit aboutToClear();
    rows_.clear();
    rows_.squeeze();
    emit cleared();
    if (selected_ != 0) {
        selected_ = 0;
        emit selectedChanged(0);
    }
}

void InputQueue::setSelected(int position)
{
    if (position < 0 || position > count())
        position = 0;
    if (position == selected_)
        return;
    selected_ = position;
    emit selectedChanged(position);
}
