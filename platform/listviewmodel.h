#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QTimer>
#include <QVector>

// The list control's rows: one text per row, addressed 1..count as the logic counts them,
// with at most one selected row. A model, so a view shows 100,000 rows without a widget
// per row; appending is constant time.
//
// Bulk adding runs in a batch: rows appended meanwhile count and read at once, but the views
// are told of them together, at most every ShowIntervalMs while the batch lasts and at its
// end. A tree view lays its whole list out again after every insert it is told of, so a
// batch that lets the window have turns would otherwise grow slower with every row.
class ListViewModel : public QAbstractListModel
{
    Q_OBJECT
  public:
    static constexpr const char* ColumnTitle = "FLV File(s)";
    static constexpr int ShowIntervalMs = 100;

    explicit ListViewModel(QObject* parent = nullptr);

    // Opens a batch for its lifetime; batches may nest.
    class Batch
    {
      public:
        explicit Batch(ListViewModel& model) : model_(model) { model_.beginBatch(); }
        ~Batch() { model_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        ListViewModel& model_;
    };
    void beginBatch() { ++batches_; }
    void endBatch();

    // Qt model interface (0-based).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows, 1-based: every row, also those the views have not been told of yet.
    int count() const { return int(rows_.size()); }
    const QString& text(int position) const { return rows_[position - 1]; }
    void setText(int position, const QString& text);
    void append(const QString& text);
    void removeAt(int position);
    void clear();
    // Reserve room ahead of a known batch.
    void reserve(int rows) { rows_.reserve(rows); }
    const QVector<QString>& rows() const { return rows_; }

    // The selected row (1-based), 0 when none.
    int selected() const { return selected_; }
    void setSelected(int position);

    // The column set-up of the load step.
    void addColumn(const QString& title);
    void setColumnWidthTwips(int column, int twips);
    QString columnTitle() const { return columnTitle_; }
    int columnWidthTwips() const { return columnWidthTwips_; }
    int columnCount() const { return columnTitle_.isEmpty() ? 0 : 1; }

    // Asks the view to scroll the row (1-based) into view.
    void ensureVisible(int position);

  signals:
    void selectedChanged(int position);
    void ensureVisibleRequested(int position);
    void columnChanged();

  private:
    // Tells the views of the rows appended since they last heard.
    void showPending();

    QVector<QString> rows_;
    int shown_ = 0; // rows the views know of
    int batches_ = 0;
    QTimer showTimer_;
    int selected_ = 0;
    QString columnTitle_;
    int columnWidthTwips_ = 0;
};
