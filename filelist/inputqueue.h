#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The queue of input files: one path per row, addressed 1..count in the order of adding,
// with at most one selected row. Appending is constant time, so it holds 100,000 rows.
//
// Bulk adding runs in a batch: rows appended meanwhile count and read at once, but whoever
// shows them may wait for the batch's end (or show them in bunches) instead of after each.
class InputQueue : public QObject
{
    Q_OBJECT
  public:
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

    // Rows, 1-based.
    int count() const { return int(rows_.size()); }
    const QString& text(int position) const { return rows_[position - 1]; }
    const QStringList& rows() const { return rows_; }
    void setText(int position, const QString& text);
    // Reserve room ahead of a known batch.
    void reserve(int rows) { rows_.reserve(rows); }

    // Appends one row holding path exactly as given; nothing is compared.
    void AddPath(const QString& path);
    // True when some row's text equals path exactly (case-sensitive).
    bool ContainsPath(const QString& path) const { return rows_.contains(path); }
    // Takes row `position` out.
    void removeAt(int position);
    // Takes the selected row out; nothing on an empty list or without a selection.
    void RemoveSelected();
    // Takes every row out.
    void ClearAll();

    // The selected row (1-based), 0 when none.
    int selected() const { return selected_; }
    void setSelected(int position);

  signals:
    void appended();
    void rowChanged(int position);
    void aboutToRemove(int position);
    void removed(int position);
    void aboutToClear();
    void cleared();
    void batchEnded();
    void selectedChanged(int position);

  private:
    QStringList rows_;
    int batches_ = 0;
    int selected_ = 0;
};
