#include "SatTreeModel.h"

#include "db/queries.h"
#include "text/gbk.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// Which row an index is, in its internal id: the root, a satellite, or a transponder of
// satellite (id - kFirstTpParent).
constexpr quintptr kRootId = 0;
constexpr quintptr kSatId = 1;
constexpr quintptr kFirstTpParent = 2;

// What a transponder row shows: frequency, polarization and symbol rate first, then the
// name, so the pane's width shows what tells transponders apart.
QString tpShownLabel(const TpRecord &tp)
{
    const char pol[] = {'V', 'H', 'L', 'R'};
    const QString polText = tp.u8Pol < 4 ? QString(QLatin1Char(pol[tp.u8Pol]))
                                         : QStringLiteral("?");
    const QString name = gbk::decodeField(tp.acName).trimmed();
    QString shown = QStringLiteral("%1 %2 %3").arg(tp.u16Freq).arg(polText).arg(tp.u16SymbolRate);
    if (!name.isEmpty())
        shown += QStringLiteral("  ") + name;
    return shown;
}

} // namespace

SatTreeModel::SatTreeModel(const UserDb &db, QObject *parent)
    : QAbstractItemModel(parent)
    , m_db(db)
{
}

// ---- rows and records ---------------------------------------------------------------------

QModelIndex SatTreeModel::rootItem() const
{
    if (!m_loaded)
        return {};
    return createIndex(0, 0, kRootId);
}

QModelIndex SatTreeModel::satItem(int sat) const
{
    if (sat < 0 || sat >= m_satCount)
        return {};
    return createIndex(sat, 0, kSatId);
}

QModelIndex SatTreeModel::tpItem(int sat, int pos) const
{
    if (pos < 0 || pos >= tpCount(sat))
        return {};
    return createIndex(pos, 0, kFirstTpParent + static_cast<quintptr>(sat));
}

QModelIndex SatTreeModel::tpItemById(int tpIndex) const
{
    for (int s = 0; s < m_satCount; ++s) {
        const auto &tps = m_tps[static_cast<std::size_t>(s)];
        for (std::size_t k = 0; k < tps.size(); ++k) {
            if (tps[k].id == tpIndex)
                return tpItem(s, static_cast<int>(k));
        }
    }
    return {};
}

int SatTreeModel::tpCount(int sat) const
{
    if (sat < 0 || sat >= m_satCount)
        return 0;
    return static_cast<int>(m_tps[static_cast<std::size_t>(sat)].size());
}

SatTreeModel::Kind SatTreeModel::kind(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return Kind::None;
    switch (index.internalId()) {
    case kRootId:
        return Kind::Root;
    case kSatId:
        return Kind::Satellite;
    default:
        return Kind::Transponder;
    }
}

int SatTreeModel::satRow(const QModelIndex &index) const
{
    switch (kind(index)) {
    case Kind::Satellite:
        return index.row();
    case Kind::Transponder:
        return static_cast<int>(index.internalId() - kFirstTpParent);
    default:
        return -1;
    }
}

int SatTreeModel::tpId(const QModelIndex &index) const
{
    if (kind(index) != Kind::Transponder)
        return -1;
    return tpRef(index).id;
}

QByteArray SatTreeModel::shownSatName(int sat) const
{
    if (sat < 0 || sat >= m_satCount)
        return {};
    const auto &name = m_satNames[static_cast<std::size_t>(sat)];
    return QByteArray(name.data(), static_cast<qsizetype>(strnlen(name.data(), name.size())));
}

const SatTreeModel::TpRef &SatTreeModel::tpRef(const QModelIndex &index) const
{
    return m_tps[static_cast<std::size_t>(satRow(index))][static_cast<std::size_t>(index.row())];
}

const TpRecord &SatTreeModel::tpRecord(const QModelIndex &index) const
{
    return m_db.tps[static_cast<std::size_t>(tpRef(index).row)];
}

// ---- refills ------------------------------------------------------------------------------

void SatTreeModel::readTps(TpLists &lists, int nTp) const
{
    // One pass over the transponders sorts them under their satellites.
    for (auto &list : lists)
        list.clear();
    for (int t = 0; t < nTp; ++t) {
        const TpRecord &tp = m_db.tps[static_cast<std::size_t>(t)];
        if (tp.u16SatIndex < m_satCount) {
            auto &list = lists[tp.u16SatIndex];
            list.push_back(TpRef{t, tp.u16TpIndex, static_cast<int>(list.size())});
        }
    }
}

void SatTreeModel::readSatNames()
{
    for (int s = 0; s < m_satCount; ++s)
        std::memcpy(m_satNames[static_cast<std::size_t>(s)].data(),
                    m_db.sats[static_cast<std::size_t>(s)].acName, sizeof(SatRecord::acName));
}

void SatTreeModel::reload(int nSat, int nTp)
{
    beginResetModel();
    m_loaded = true;
    m_satCount = std::clamp(nSat, 0, kMaxSat);
    readTps(m_tps, std::clamp(nTp, 0, kMaxTp));
    readSatNames();
    endResetModel();
}

void SatTreeModel::update()
{
    const int nSat = std::clamp(m_db.counts.iNumNet, 0, kMaxSat);
    const int nTp = std::clamp(m_db.counts.iNumTp, 0, kMaxTp);
    if (nSat != m_satCount) {
        reload(nSat, nTp);
        return;
    }
    TpLists want;
    readTps(want, nTp);
    // Rows that stay read their records where these are now, before any row moves, so
    // every row shows its own record while the rows change.
    std::vector<int> newRow(0x10000, -1);
    for (const auto &list : want) {
        for (const TpRef &ref : list)
            newRow[ref.id] = ref.row;
    }
    for (int s = 0; s < m_satCount; ++s) {
        for (TpRef &ref : m_tps[static_cast<std::size_t>(s)]) {
            if (newRow[ref.id] >= 0)
                ref.row = newRow[ref.id];
        }
    }
    for (int s = 0; s < m_satCount; ++s)
        patchSat(s, want[static_cast<std::size_t>(s)]);
    m_tps = std::move(want); // the same records in the same rows, now with their places
    readSatNames();
    // Names, frequencies and places may have changed anywhere: every row is drawn again
    // (the rows took their new places with the lists above).
    if (m_satCount > 0) {
        emit dataChanged(satItem(0), satItem(m_satCount - 1));
        for (int s = 0; s < m_satCount; ++s) {
            if (tpCount(s) > 0)
                emit dataChanged(tpItem(s, 0), tpItem(s, tpCount(s) - 1));
        }
    }
}

void SatTreeModel::patchSat(int sat, const std::vector<TpRef> &want)
{
    std::vector<TpRef> &have = m_tps[static_cast<std::size_t>(sat)];
    const auto sameId = [](const TpRef &a, const TpRef &b) { return a.id == b.id; };
    if (std::equal(have.begin(), have.end(), want.begin(), want.end(), sameId))
        return;
    // Only the run between the common start and the common end changes, so an added, a
    // deleted or a moved transponder leaves the rows around it in place.
    const std::size_t common = std::min(have.size(), want.size());
    std::size_t head = 0;
    while (head < common && have[head].id == want[head].id)
        ++head;
    std::size_t tail = 0;
    while (tail < common - head
           && have[have.size() - 1 - tail].id == want[want.size() - 1 - tail].id)
        ++tail;
    const QModelIndex parent = satItem(sat);
    const int oldEnd = static_cast<int>(have.size() - tail);
    const int newEnd = static_cast<int>(want.size() - tail);
    const int first = static_cast<int>(head);
    // A transponder moved within the run keeps its row object: one move, not a removal.
    if (oldEnd - first >= 2 && oldEnd == newEnd) {
        const auto runHave = have.begin() + first;
        const auto runWant = want.begin() + first;
        const std::size_t n = static_cast<std::size_t>(oldEnd - first);
        // Down: the first of the run went to its end; up: the last went to its start.
        const bool down = sameId(runHave[0], runWant[n - 1])
                       && std::equal(runHave + 1, runHave + n, runWant, sameId);
        const bool up = sameId(runHave[n - 1], runWant[0])
                     && std::equal(runHave, runHave + n - 1, runWant + 1, sameId);
        if (down || up) {
            const int from = down ? first : oldEnd - 1;
            const int to = down ? oldEnd : first;
            beginMoveRows(parent, from, from, parent, to);
            if (down)
                std::rotate(runHave, runHave + 1, runHave + static_cast<std::ptrdiff_t>(n));
            else
                std::rotate(runHave, runHave + static_cast<std::ptrdiff_t>(n - 1),
                            runHave + static_cast<std::ptrdiff_t>(n));
            endMoveRows();
            return;
        }
    }
    if (oldEnd > first) {
        beginRemoveRows(parent, first, oldEnd - 1);
        have.erase(have.begin() + first, have.begin() + oldEnd);
        endRemoveRows();
    }
    if (newEnd > first) {
        beginInsertRows(parent, first, newEnd - 1);
        have.insert(have.begin() + first, want.begin() + first, want.begin() + newEnd);
        endInsertRows();
    }
}

// ---- QAbstractItemModel -------------------------------------------------------------------

QModelIndex SatTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    switch (kind(parent)) {
    case Kind::None:
        return row == 0 && !parent.isValid() ? rootItem() : QModelIndex();
    case Kind::Root:
        return satItem(row);
    case Kind::Satellite:
        return tpItem(parent.row(), row);
    case Kind::Transponder:
        return {};
    }
    return {};
}

QModelIndex SatTreeModel::parent(const QModelIndex &child) const
{
    switch (kind(child)) {
    case Kind::Satellite:
        return rootItem();
    case Kind::Transponder:
        return satItem(satRow(child));
    default:
        return {};
    }
}

int SatTreeModel::rowCount(const QModelIndex &parent) const
{
    switch (kind(parent)) {
    case Kind::None:
        return parent.isValid() || !m_loaded ? 0 : 1;
    case Kind::Root:
        return m_satCount;
    case Kind::Satellite:
        return tpCount(parent.row());
    case Kind::Transponder:
        return 0;
    }
    return 0;
}

int SatTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SatTreeModel::data(const QModelIndex &index, int role) const
{
    const Kind k = kind(index);
    if (k == Kind::None || index.column() != 0)
        return {};
    if (k == Kind::Root) {
        //: The tree's root: every satellite, and the list of all programs
        return role == Qt::DisplayRole
                   ? QVariant(QCoreApplication::translate("CQVTTreeView", "All Service"))
                   : QVariant();
    }
    if (k == Kind::Satellite) {
        return role == Qt::DisplayRole
                   ? QVariant(gbk::decodeField(m_db.sats[static_cast<std::size_t>(index.row())]
                                                   .acName))
                   : QVariant();
    }
    const TpRecord &tp = tpRecord(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Places show in the label, as the move dialog asks for them.
        return gbk::decode(formatTpLabel(static_cast<unsigned>(tpRef(index).place), tp));
    case ShownLabelRole:
        return tpShownLabel(tp);
    default:
        return {};
    }
}

Qt::ItemFlags SatTreeModel::flags(const QModelIndex &index) const
{
    switch (kind(index)) {
    case Kind::None:
        return Qt::NoItemFlags;
    case Kind::Root:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    default:
        // Satellites and transponders are dragged to a new place.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    }
}
