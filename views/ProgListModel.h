#pragma once
// The program list's rows: the programs of the last fill, in program-table order (the
// channel order) or sorted by a column. The model keeps only their table rows and reads
// every cell from the tables when it is shown, so a fill costs one pass over the program
// table whatever the number of columns; a sort costs one key per row.
//
// Rows can be dragged within the list: the drag carries the row numbers of the fill it
// started in (never the records), and a drop hands them to the drop handler, which does the
// move through the document. Rows of another fill, another list or another program are
// refused. Programs marked for a move (cut) are drawn greyed and slanted.

#include "db/userdb.h"

#include <QAbstractTableModel>
#include <QMimeData>

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

class ProgListModel;

// The rows of one list drag: their row numbers in the fill the drag started in.
class ProgRowsMimeData : public QMimeData
{
    Q_OBJECT

public:
    static QString mimeType() { return QStringLiteral("application/x-velorin-program-rows"); }

    ProgRowsMimeData(const ProgListModel *source, quint64 fill, std::vector<int> rows);
    const ProgListModel *source() const { return m_source; }
    quint64 fill() const { return m_fill; }
    // Ascending, each row once.
    const std::vector<int> &rows() const { return m_rows; }

private:
    const ProgListModel *m_source;
    quint64 m_fill;
    std::vector<int> m_rows;
};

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
    // Counts the fills: rows of one fill name other programs in the next.
    quint64 fillSerial() const { return m_fillSerial; }

public: // reordering
    // Handles a drop of list rows (ascending) before list row `before` (rowCount(): after
    // the last); true when the rows moved.
    using DropHandler = std::function<bool(const std::vector<int> &rows, int before)>;
    void setDropHandler(DropHandler handler) { m_dropHandler = std::move(handler); }
    // Whether rows can be dragged and dropped at all (not while the view shows another
    // order than the table's).
    void setReorderEnabled(bool on);
    bool reorderEnabled() const { return m_reorderEnabled; }
    // The row numbers a drag of these rows carries, when `mime` is one of this model's
    // drags from the current fill; else empty.
    std::vector<int> draggedRows(const QMimeData *mime) const;
    // Drops of data that is not one of the list's own drags (records of another list):
    // checks (apply false) or does (apply true) a drop before list row `before`
    // (rowCount(): after the last). They are taken whatever order the rows show.
    using ForeignDropHandler =
        std::function<bool(const QMimeData *data, int before, bool apply)>;
    void setForeignDropHandler(ForeignDropHandler handler)
    {
        m_foreignDrop = std::move(handler);
    }
    // The programs (by key) marked for a move; drawn greyed.
    void setMarkedKeys(const std::vector<uint32_t> &keys);
    bool hasMarkedKeys() const { return m_markedCount > 0; }

public: // QAbstractTableModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

private:
    void applySort();

    const UserDb &m_db;
    std::vector<int> m_rows;
    // Sorted: the channel-order position of each shown row (empty in channel order).
    std::vector<int> m_channelRow;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    quint64 m_fillSerial = 0;
    DropHandler m_dropHandler;
    ForeignDropHandler m_foreignDrop;
    bool m_reorderEnabled = true;
    std::bitset<0x10000> m_marked;
    std::size_t m_markedCount = 0;
};
