#include "app/listevents.h"

#include "app/carryscroll.h"
#include "app/formstate.h"
#include "app/listmodel.h"
#include "app/pointerimage.h"
#include "filelist/inputqueue.h"
#include "platform/cursorposition.h"
#include "platform/pathhelpers.h"

#include <exception>

namespace
{

const QString DragPointerFile = QStringLiteral("drag.ico");

} // namespace

ListEvents::ListEvents(InputQueue& queue, ListModel& model, FormState& state,
                       CursorPosition& cursor, QString programFolder)
    : queue_(queue), model_(model), state_(state), cursor_(cursor),
      programFolder_(std::move(programFolder)), carried_(InputQueue::NoRow)
{
    // The carried item follows its row like a reference would: rows taken out above it move
    // it up, and taking out the row itself (or clearing) forgets it. Rows are only ever
    // appended, below it.
    connections_ << QObject::connect(&queue_, &InputQueue::removed, &queue_,
                                     [this](int row) { rowRemoved(row); });
    connections_ << QObject::connect(&queue_, &InputQueue::cleared, &queue_,
                                     [this] { carried_ = InputQueue::NoRow; });
}

ListEvents::~ListEvents()
{
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
}

void ListEvents::rowRemoved(int row)
{
    if (carried_ == row)
        carried_ = InputQueue::NoRow;
    else if (carried_ > row)
        --carried_;
}

void ListEvents::removeSelectedRow()
{
    // Conversion and folder walks let events through; they show the busy pointer meanwhile.
    if (state_.isBusy())
        return;
    queue_.removeSelected();
}

void ListEvents::keyPressed(int key)
{
    if (key == Qt::Key_Delete)
        removeSelectedRow();
}

void ListEvents::clearList()
{
    if (!state_.isBusy())
        queue_.clearAll();
}

void ListEvents::press(int row)
{
    // A press on a row selects it; one on the empty space below clears the selection, so a
    // double click there removes nothing.
    queue_.setSelected(row);
    startCarrying();
    if (queue_.isRow(row))
        pickUpSelected();
}

void ListEvents::startCarrying()
{
    carrying_ = true;
}

void ListEvents::pickUpSelected()
{
    if (state_.dragCursorImage().isEmpty()) {
        // A missing or unreadable file leaves the list's fallback pointer; nothing is shown.
        try {
            state_.setDragCursorImage(ReadPointerImage(JoinPath(programFolder_, DragPointerFile)));
        } catch (const std::exception&) {
        }
    }
    state_.setListCarryPointer(true);
    carried_ = queue_.selected();
}

void ListEvents::carryTo(int row)
{
    // The list's pointer cue: it ends the hand that the buttons show on hover.
    if (!state_.isBusy())
        state_.setPointer(Pointer::Arrow);
    if (!carrying_ || !queue_.isRow(row) || !queue_.isRow(carried_))
        return;
    // Equal texts never trade places (this also covers the carried row itself).
    if (queue_.text(row) == queue_.text(carried_))
        return;
    swapCarriedWith(row);
}

void ListEvents::swapCarriedWith(int target)
{
    const QString carriedText = queue_.text(carried_);
    queue_.setText(carried_, queue_.text(target));
    queue_.setText(target, carriedText);
    queue_.setSelected(target);
    carried_ = target;

    const int scrollTo = CarryScrollRow(cursor_.screenPos().y(), target, queue_.count());
    if (scrollTo != NoScrollRow)
        model_.ensureVisible(scrollTo);
}

void ListEvents::endCarrying()
{
    carrying_ = false;
    state_.setListCarryPointer(false);
}
