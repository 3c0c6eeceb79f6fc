#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

class CursorPosition;
class Dialogs;
class FormState;
class InputQueue;
class ListModel;

// The list's own events: removal by key and double-click, "Clear List", and carrying a row
// up or down with the mouse.
class ListEvents
{
  public:
    // The classic key code of the Delete key.
    static constexpr int KeyDelete = 46;

    ListEvents(InputQueue& queue, ListModel& model, FormState& state, Dialogs& dialogs,
               CursorPosition& cursor, QString programFolder);
    ~ListEvents();
    ListEvents(const ListEvents&) = delete;
    ListEvents& operator=(const ListEvents&) = delete;

    // Delete removes the selected row, whatever the modifiers; every other key does nothing.
    void ListView1_KeyDown(int keyCode);
    void ListView1_DblClick();
    void PushButton7_Click();
    // A press anywhere over the list (any button, on a row or not).
    void ListView1_MouseDown();
    // A click on a row; the clicked row is already the selected one.
    void ListView1_ItemClick();
    // targetRow is the row under the pointer (1-based, 0 for none).
    void ListView1_MouseMove(int targetRow);
    void ListView1_MouseUp();

  private:
    void rowRemoved(int position);
    // Taking rows out waits while long work shows the busy pointer.
    void removeSelected();

    InputQueue& queue_;
    ListModel& model_;
    FormState& state_;
    Dialogs& dialogs_;
    CursorPosition& cursor_;
    QString programFolder_;
    bool carrying_ = false;
    int carried_ = 0;
    QList<QMetaObject::Connection> connections_;
};
