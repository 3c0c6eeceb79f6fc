#include "app/listevents.h"

#include "app/formstate.h"
#include "app/listmodel.h"
#include "app/pointerimage.h"
#include "filelist/carryscroll.h"
#include "filelist/inputqueue.h"
#include "platform/cursorposition.h"
#include "platform/guardedroutine.h"

#include <exception>

namespace
{

const QString ClearLocation = QStringLiteral("in Kelvardo2021/08/31.Form1.PushButton7_Click ");
// The one step of "Clear List" that the error report quotes.
constexpr int ClearLine = 100;

const QString DragPointerFile = QStringLiteral("/drag.ico");

} // namespace

ListEvents::ListEvents(InputQueue& queue, ListModel& model, FormState& state, Dialogs& dialogs,
                       CursorPosition& cursor, QString programFolder)
    : queue_(queue), model_(model), state_(state), dialogs_(dialogs), cursor_(cursor),
      programFolder_(std::move(programFolder))
{
    // The carried item follows its row like a reference would: rows taken out above it move
    // it up, and taking out the row itself (or clearing) forgets it. Rows are only ever
    // appended, below it.
    connections_ << QObject::connect(&queue_, &InputQueue::removed, &queue_,
                                     [this](int position) { rowRemoved(position); });
    connections_ << QObject::connect(&queue_, &InputQueue::cleared, &queue_,
                                     [this] { carried_ = 0; });
}

ListEvents::~ListEvents()
{
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
}

void ListEvents::rowRemoved(int position)
{
    if (carried_ == position)
        carried_ = 0;
    else if (carried_ > position)
        --carried_;
}

void ListEvents::removeSelected()
{
    // Conversion and folder walks let events through; they show the busy pointer meanwhile.
    if (state_.isBusy())
        return;
    queue_.RemoveSelected();
}

void ListEvents::ListView1_KeyDown(int keyCode)
{
    if (keyCode == KeyDelete)
        removeSelected();
}

void ListEvents::ListView1_DblClick()
{
    removeSelected();
}

void ListEvents::PushButton7_Click()
{
    GuardedRoutine routine(dialogs_, ClearLocation);
    routine.step(ClearLine, [&] {
        if (!state_.isBusy())
            queue_.ClearAll();
    });
}

void ListEvents::ListView1_MouseDown()
{
    carrying_ = true;
}

void ListEvents::ListView1_ItemClick()
{
    if (state_.dragCursorImage().isEmpty()) {
        // A missing or unreadable file leaves the list's fallback pointer; nothing is shown.
        try {
            state_.setDragCursorImage(ReadPointerImage(programFolder_ + DragPointerFile));
        } catch (const std::exception&) {
        }
    }
    state_.setListCarryPointer(true);
    carried_ = queue_.selected();
}

void ListEvents::ListView1_MouseMove(int targetRow)
{
    // The list's pointer cue: it ends the hand that the buttons show on hover.
    if (!state_.isBusy())
        state_.setPointer(Pointer::Arrow);
    if (!carrying_)
        return;
    const int target = targetRow;
    if (target < 1 || target > queue_.count() || carried_ < 1 || carried_ > queue_.count())
        return;
    // Equal texts never trade places (this also covers the carried row itself).
    if (queue_.text(target) == queue_.text(carried_))
        return;

    const QString carriedText = queue_.text(carried_);
    queue_.setText(carried_, queue_.text(target));
    queue_.setText(target, carriedText);
    queue_.setSelected(target);
    carried_ = target;

    const int scrollTo = CarryScrollRow(cursor_.screenPos().y(), target, queue_.count());
    if (scrollTo != 0)
        model_.ensureVisible(scrollTo);
}

void ListEvents::ListView1_MouseUp()
{
    carrying_ = false;
    state_.setListCarryPointer(false);
}
