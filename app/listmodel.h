#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QTimer>

class InputQueue;

// Shows the input queue in the list view: one column, no widget per row. A row shows its path
// escaped as messages quote it (see DisplayText); the queue keeps the real path.
//
// Rows appended during a batch are told to the views together, at most every ShowIntervalMs
// while the batch lasts and at its end. A tree view lays its whole list out again after every
// insert it is told of, so a batch that lets the window have turns would otherwise grow
// slower with every row.
class ListModel : public QAbstractListModel
{
    Q_OBJECT
  public:
    static constexpr const char* ColumnTitle = QT_TRANSLATE_NOOP("ListModel", "FLV File(s)");
    static constexpr int ShowIntervalMs = 100;

    explicit ListModel(InputQueue& queue, QObject* parent = nullptr);

    // Qt model interface.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The column set-up of the load step.
    void addColumn(const QString& title);
    void setColumnWidth(int pixels);
    QString columnTitle() const { return columnTitle_; }
    int columnWidth() const { return columnWidth_; }

    // Asks the view to scroll the row into view.
    void ensureVisible(int row);

  signals:
    void selectedChanged(int row);
    void ensureVisibleRequested(int row);
    void columnChanged();

  private:
    // Tells the views of the rows appended since they last heard.
    void showPending();
    void appended();

    InputQueue& queue_;
    int shown_ = 0; // rows the views know of
    QTimer showTimer_;
    QString columnTitle_;
    int columnWidth_ = 0; // pixels
};
