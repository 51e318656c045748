#pragma once
// The tree's rows: one root row "All Service", under it the satellites in table order, and
// under each satellite its transponders in table order (a transponder whose satellite is
// not in use is not shown).
//
// The model keeps only which table row each transponder row shows, with the transponder's
// index and place, and the satellites' names as last shown; every label is read from the tables when
// it is drawn. The kept indexes and names are what lets a refill after an edit tell which
// rows are still the same records: reload() starts over (a model reset), update() patches
// the transponders of the satellites whose transponders changed (rows removed and
// inserted), so whatever stays keeps its place in the view.

#include "db/userdb.h"

#include <QAbstractItemModel>
#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

class SatTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum class Kind { None, Root, Satellite, Transponder };
    // The text a transponder row shows in the pane (its key facts first); the display
    // role keeps the whole label, which the tooltip and assistive tools read.
    static constexpr int ShownLabelRole = Qt::UserRole + 1;

    explicit SatTreeModel(const UserDb &db, QObject *parent = nullptr);

public: // rows and records
    // The root row "All Service"; invalid before the first reload.
    QModelIndex rootItem() const;
    // The row of satellite row sat, or an invalid index.
    QModelIndex satItem(int sat) const;
    // The row of the transponder at place pos under satellite row sat, or invalid.
    QModelIndex tpItem(int sat, int pos) const;
    // The row of the transponder with this index (u16TpIndex), or invalid.
    QModelIndex tpItemById(int tpIndex) const;
    int satCount() const { return m_satCount; }
    // How many transponders satellite row sat shows.
    int tpCount(int sat) const;
    Kind kind(const QModelIndex &index) const;
    // The satellite row of a satellite row, or of a transponder row's satellite; else -1.
    int satRow(const QModelIndex &index) const;
    // The transponder index (u16TpIndex) a transponder row stands for, else -1.
    int tpId(const QModelIndex &index) const;
    // The name bytes of satellite row sat as last read from the table.
    QByteArray shownSatName(int sat) const;

public: // refills
    // Reads the first nSat satellites and nTp transponders afresh (a model reset).
    void reload(int nSat, int nTp);
    // Reads the transponder table again while the satellites stay in their rows: the
    // transponder rows of each satellite whose list changed are removed and inserted where
    // they differ; every label is drawn again. Falls back to reload() when the satellite
    // count changed.
    void update();

public: // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // One transponder row: where its record is, which transponder it is, and the place
    // its label shows (brought up to date after the rows around it have moved).
    struct TpRef
    {
        int row = 0;
        uint16_t id = 0;
        int place = 0;
    };
    using TpLists = std::array<std::vector<TpRef>, kMaxSat>;

    void readTps(TpLists &lists, int nTp) const;
    void readSatNames();
    // Brings the rows of one satellite from its old list to `want`.
    void patchSat(int sat, const std::vector<TpRef> &want);
    // A transponder row's entry and record.
    const TpRef &tpRef(const QModelIndex &index) const;
    const TpRecord &tpRecord(const QModelIndex &index) const;

    const UserDb &m_db;
    // Before the first reload the tree shows nothing, not even the root.
    bool m_loaded = false;
    int m_satCount = 0;
    TpLists m_tps;
    std::array<std::array<char, sizeof(SatRecord::acName)>, kMaxSat> m_satNames{};
};
