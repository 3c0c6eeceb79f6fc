#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

class CursorPosition;
class FormState;
class InputQueue;
class ListModel;

// The list's own events: removal by key and double-click, "Clear List", and carrying a row
// up or down with the mouse.
class ListEvents
{
  public:
    ListEvents(InputQueue& queue, ListModel& model, FormState& state, CursorPosition& cursor,
               QString programFolder);
    ~ListEvents();
    ListEvents(const ListEvents&) = delete;
    ListEvents& operator=(const ListEvents&) = delete;

    // A key (Qt::Key) pressed over the list: Delete removes the selected row, whatever the
    // modifiers; every other key does nothing.
    void keyPressed(int key);
    // Removes the selected row unless long work shows the busy pointer.
    void removeSelectedRow();
    // "Clear List".
    void clearList();
    // A press over the list (any button): `row` is the row under the pointer, or
    // InputQueue::NoRow. It selects that row and picks it up to carry.
    void press(int row);
    // A press anywhere over the list starts carrying.
    void startCarrying();
    // A click on a row; the clicked row is already the selected one.
    void pickUpSelected();
    // The pointer moved over `row` (InputQueue::NoRow for none).
    void carryTo(int row);
    void endCarrying();

  private:
    void rowRemoved(int row);
    void swapCarriedWith(int target);

    InputQueue& queue_;
    ListModel& model_;
    FormState& state_;
    CursorPosition& cursor_;
    QString programFolder_;
    bool carrying_ = false;
    int carried_;
    QList<QMetaObject::Connection> connections_;
};
