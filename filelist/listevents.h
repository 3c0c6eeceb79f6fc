#pragma once

#include "platform/formcontext.h"

// The list's own events: removal by key and double-click, "Clear List", and carrying a row
// up or down with the mouse.
class ListEvents
{
public:
    explicit ListEvents(FormContext& form) : form_(form) {}

    void ListView1_KeyDown(int keyCode);
    void ListView1_DblClick();
    void PushButton7_Click();
    void ListView1_MouseDown();
    void ListView1_ItemClick();
    // x, y within the list; targetRow is the row under the pointer (1-based, 0 for none).
    void ListView1_MouseMove(int targetRow);
    void ListView1_MouseUp();

private:
    FormContext& form_;
};
