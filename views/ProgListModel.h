#pragma once
// The program list's rows: the programs of the last fill, in program-table order (the
// channel order) or sorted by a column. The model keeps only their table rows and reads
// every cell from the tables when it is shown, so a fill costs one pass over the program
// table whatever the number of columns; a sort costs one key per row.

#include "db/userdb.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

class ProgListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ProgListModel(const UserDb &db, QObject *parent = nullptr);

public: // fills
    // Lists the programs whose type shares a bit with typeMask and that belong to the
    // transponder tpId (when not 0xffff), else to the satellite satId (when not 0xffff),
    // else all, and that the search finds. Resets the model; the sort stays in force.
    void fill(uint8_t typeMask, uint32_t satId, uint32_t tpId, const ProgSearch &search = {});
    // Shows the rows sorted by a column (ProgColumn), or in channel order for -1. Resets
    // the model.
    void sortBy(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

public: // queries
    // The table row of list row r.
    int tableRow(int r) const { return m_rows[static_cast<std::size_t>(r)]; }
    // The row r would have in channel order (what the "Index" column shows, less one).
    int channelRow(int r) const
    {
        return m_channelRow.empty() ? r : m_channelRow[static_cast<std::size_t>(r)];
    }
    // The program key ("Program Num") of list row r.
    uint32_t progKey(int r) const;
    // The table rows in the order shown.
    const std::vector<int> &tableRows() const { return m_rows; }

public: // QAbstractTableModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void applySort();

    const UserDb &m_db;
    std::vector<int> m_rows;
    // Sorted: the channel-order position of each shown row (empty in channel order).
    std::vector<int> m_channelRow;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
