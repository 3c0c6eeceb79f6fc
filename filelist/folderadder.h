#pragma once

#include <QString>

class BusyPointer;
class Dialogs;
class EventPump;
class InputQueue;
class Settings;

// "Add All FLV File(s) In Folder": queues every file of one extension in a folder tree.
class FolderAdder
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton3_Click ";

    FolderAdder(Dialogs& dialogs, Settings& settings, EventPump& events, BusyPointer& busy,
                InputQueue& queue, QString appTitle)
        : dialogs_(dialogs), settings_(settings), events_(events), busy_(busy), queue_(queue),
          appTitle_(std::move(appTitle))
    {
    }

    // Asks for an extension and a folder, then queues every matching file below it.
    void addFolderTree();

    // The extension question, over two lines.
    static QString extensionPrompt();

  private:
    Dialogs& dialogs_;
    Settings& settings_;
    EventPump& events_;
    BusyPointer& busy_;
    InputQueue& queue_;
    QString appTitle_;
};
