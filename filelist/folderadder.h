#pragma once

#include <QString>

class BusyPointer;
class Dialogs;
class Settings;
class WalkRunner;

// "Add All FLV File(s) In Folder": queues every file of one extension in a folder tree.
class FolderAdder
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton3_Click ";

    FolderAdder(Dialogs& dialogs, Settings& settings, WalkRunner& walks, BusyPointer& busy,
                QString appTitle)
        : dialogs_(dialogs), settings_(settings), walks_(walks), busy_(busy),
          appTitle_(std::move(appTitle))
    {
    }

    // Asks for an extension and a folder, then queues every matching file below it. The walk
    // runs on after this returns, under the busy pointer, until its last row is queued.
    void addFolderTree();

    // The extension question, over two lines.
    static QString extensionPrompt();

  private:
    Dialogs& dialogs_;
    Settings& settings_;
    WalkRunner& walks_;
    BusyPointer& busy_;
    QString appTitle_;
};
