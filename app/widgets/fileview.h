#pragma once

#include <QTreeView>

class Form1;

// The list control: a one-column report view over the list model that forwards key, mouse,
// double-click and drag-and-drop events to Form1.
class FileView : public QTreeView
{
    Q_OBJECT
public:
    explicit FileView(Form1& form, QWidget* parent = nullptr);

private:
    Form1& form_;
};
