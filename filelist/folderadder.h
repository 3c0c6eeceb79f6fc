#pragma once

#include "platform/formcontext.h"

#include <QString>
#include <QStringList>

class FileList;
class GuardedRoutine;

// "Add All FLV File(s) In Folder": queues every file of one extension in a folder tree.
class FolderAdder
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton3_Click ";

    explicit FolderAdder(FormContext& form) : form_(form) {}
    void PushButton3_Click();

  private:
    // (120..136) Queues the matching files of every folder of the walk list.
    void queueFiles(GuardedRoutine& guard, FileList& list, const QStringList& walkList,
                    const QString& pattern);

    FormContext& form_;
};
