#include "filelist/listevents.h"

#include "filelist/carryscroll.h"
#include "filelist/filelist.h"
#include "platform/filereader.h"
#include "platform/guardedroutine.h"

#include <exception>

namespace
{

const QString ClearLocation = QStringLiteral("in Kelvardo2021/08/31.Form1.PushButton7_Click ");
constexpr int ClearLine = 100;

const QString DragPointerFile = QStringLiteral("/drag.ico");
// A pointer image is a few kilobytes; anything this big is not one.
constexpr qint64 MaxDragPointerBytes = 16 * 1024 * 1024;

} // namespace

ListEvents::ListEvents(FormContext& form) : form_(form)
{
    // The carried item follows its row like a reference would: rows taken out above it move
    // it up, and taking out the row itself (or clearing) forgets it.
    ListViewModel& list = form_.list;
    connections_ << QObject::connect(
        &list, &QAbstractItemModel::rowsInserted, &list,
        [this](const QModelIndex&, int first, int last) { rowsInserted(first + 1, last + 1); });
    connections_ << QObject::connect(
        &list, &QAbstractItemModel::rowsRemoved, &list,
        [this](const QModelIndex&, int first, int last) { rowsRemoved(first + 1, last + 1); });
    connections_ << QObject::connect(&list, &QAbstractItemModel::modelReset, &list,
                                     [this] { carried_ = 0; });
}

ListEvents::~ListEvents()
{
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
}

void ListEvents::rowsInserted(int first, int last)
{
    if (carried_ >= first)
        carried_ += last - first + 1;
}

void ListEvents::rowsRemoved(int first, int last)
{
    if (carried_ >= first && carried_ <= last)
        carried_ = 0;
    else if (carried_ > last)
        carried_ -= last - first + 1;
}

void ListEvents::ListView1_KeyDown(int keyCode)
{
    if (keyCode == KeyDelete)
        FileList(form_).RemoveSelected();
}

void ListEvents::ListView1_DblClick()
{
    FileList(form_).RemoveSelected();
}

void ListEvents::PushButton7_Click()
{
    GuardedRoutine routine(form_.services.dialogs, ClearLocation);
    routine.step(ClearLine, [&] { FileList(form_).ClearAll(); });
}

void ListEvents::ListView1_MouseDown()
{
    carrying_ = true;
}

void ListEvents::ListView1_ItemClick()
{
    FormControls& controls = form_.controls;
    if (controls.dragCursorImage().isEmpty()) {
        // A missing or unreadable file leaves the list's fallback pointer; nothing is shown.
        // Read like the hand pointer: a FIFO or a huge file in its place cannot hold the list.
        try {
            if (const auto bytes =
                    ReadRegularFile(form_.programFolder + DragPointerFile, MaxDragPointerBytes))
                controls.setDragCursorImage(*bytes);
        } catch (const std::exception&) {
        }
    }
    controls.setListCarryPointer(true);
    carried_ = form_.list.selected();
}

void ListEvents::ListView1_MouseMove(int targetRow)
{
    FormControls& controls = form_.controls;
    ListViewModel& list = form_.list;

    // The list's pointer cue: it ends the hand that the buttons show on hover.
    if (!controls.isBusy())
        controls.setPointer(FormControls::PointerArrow);
    if (!carrying_)
        return;
    const int target = targetRow;
    if (target < 1 || target > list.count() || carried_ < 1 || carried_ > list.count())
        return;
    // Equal texts never trade places (this also covers the carried row itself).
    if (list.text(target) == list.text(carried_))
        return;

    const QString carriedText = list.text(carried_);
    list.setText(carried_, list.text(target));
    list.setText(target, carriedText);
    list.setSelected(target);
    carried_ = target;

    const int scrollTo =
        CarryScrollRow(form_.services.cursor.screenPos().y(), target, list.count());
    if (scrollTo != 0)
        list.ensureVisible(scrollTo);
}

void ListEvents::ListView1_MouseUp()
{
    carrying_ = false;
    form_.controls.setListCarryPointer(false);
}
