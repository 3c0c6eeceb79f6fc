#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The queue of input files: one path per row, addressed 0..count-1 in the order of adding,
// with at most one selected row. Appending is constant time, so it holds 100,000 rows.
//
// Bulk adding runs in a batch: rows appended meanwhile count and read at once, but whoever
// shows them may wait for the batch's end (or show them in bunches) instead of after each.
class InputQueue : public QObject
{
    Q_OBJECT
  public:
    // The row number that names no row.
    static constexpr int NoRow = -1;

    using QObject::QObject;

    // Opens a batch for its lifetime; batches may nest.
    class Batch
    {
      public:
        explicit Batch(InputQueue& queue) : queue_(queue) { queue_.beginBatch(); }
        ~Batch() { queue_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        InputQueue& queue_;
    };
    void beginBatch() { ++batches_; }
    void endBatch();
    bool inBatch() const { return batches_ > 0; }

    int count() const { return int(rows_.size()); }
    bool isRow(int row) const { return row >= 0 && row < count(); }
    const QString& text(int row) const { return rows_[row]; }
    const QStringList& rows() const { return rows_; }
    void setText(int row, const QString& text);

    // Appends one row holding path exactly as given; nothing is compared.
    void addPath(const QString& path);
    // True when some row's text equals path exactly (case-sensitive).
    bool containsPath(const QString& path) const { return rows_.contains(path); }
    // Takes the row out.
    void removeAt(int row);
    // Takes the selected row out; nothing without a selection.
    void removeSelected();
    // Takes every row out.
    void clearAll();

    // The selected row, NoRow when none.
    int selected() const { return selected_; }
    // Any number that names no row clears the selection.
    void setSelected(int row);

  signals:
    void appended();
    void rowChanged(int row);
    void aboutToRemove(int row);
    void removed(int row);
    void aboutToClear();
    void cleared();
    void batchEnded();
    void selectedChanged(int row);

  private:
    QStringList rows_;
    int batches_ = 0;
    int selected_ = NoRow;
};
