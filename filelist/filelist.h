#pragma once

#include "platform/formcontext.h"
#include "platform/formcontrols.h"
#include "platform/listviewmodel.h"

#include <QString>

// The queue of input files: the operations every adder, the list's own events and the
// conversion run use on the list control. Cheap to make on the spot: it only refers to the
// window's list and controls.
class FileList
{
  public:
    FileList(ListViewModel& rows, FormControls& controls) : rows_(rows), controls_(controls) {}
    explicit FileList(FormContext& form) : FileList(form.list, form.controls) {}

    // Appends one row holding path exactly as given; constant time, nothing is compared.
    void AddPath(const QString& path) { rows_.append(path); }
    int count() const { return rows_.count(); }
    // 1-based.
    const QString& text(int position) const { return rows_.text(position); }
    // True when some row's text equals path exactly (case-sensitive).
    bool ContainsPath(const QString& path) const;
    // Takes the selected row out; nothing while busy, on an empty list or without a selection.
    void RemoveSelected();
    // Takes every row out; nothing while busy.
    void ClearAll();

    ListViewModel& rows() { return rows_; }

  private:
    ListViewModel& rows_;
    FormControls& controls_;
};
