#include "ProgListModel.h"

#include "db/progsort.h"
#include "db/queries.h"
#include "text/gbk.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDataStream>
#include <QFont>
#include <QIODevice>

#include <algorithm>

namespace {

// The core names the columns, the program types and the audio track in English. The same
// texts here tell lupdate about them; the model translates them in the context ProgListModel
// (a title the core renames shows untranslated until it is added here).
[[maybe_unused]] constexpr const char *kCoreTexts[] = {
    QT_TRANSLATE_NOOP("ProgListModel", "Index"),
    QT_TRANSLATE_NOOP("ProgListModel", "Service Name"),
    QT_TRANSLATE_NOOP("ProgListModel", "TvRadioType"),
    QT_TRANSLATE_NOOP("ProgListModel", "Tp Index"),
    QT_TRANSLATE_NOOP("ProgListModel", "Service ID"),
    QT_TRANSLATE_NOOP("ProgListModel", "TS ID"),
    QT_TRANSLATE_NOOP("ProgListModel", "Original Net ID"),
    QT_TRANSLATE_NOOP("ProgListModel", "Service Type"),
    QT_TRANSLATE_NOOP("ProgListModel", "Video PID"),
    QT_TRANSLATE_NOOP("ProgListModel", "Audio1 PID"),
    QT_TRANSLATE_NOOP("ProgListModel", "Audio1 PID Track"),
    QT_TRANSLATE_NOOP("ProgListModel", "Audio2 PID"),
    QT_TRANSLATE_NOOP("ProgListModel", "PCR PID"),
    QT_TRANSLATE_NOOP("ProgListModel", "PMT PID"),
    QT_TRANSLATE_NOOP("ProgListModel", "CA System ID"),
    QT_TRANSLATE_NOOP("ProgListModel", "Program Num"),
    QT_TRANSLATE_NOOP("ProgListModel", "Service Reserved"),
    //: A program's type in the list
    QT_TRANSLATE_NOOP("ProgListModel", "TV"),
    //: A program's type in the list
    QT_TRANSLATE_NOOP("ProgListModel", "Radio"),
    //: A program's type in the list: neither TV nor radio
    QT_TRANSLATE_NOOP("ProgListModel", "Unknow"),
    //: The audio track in the list
    QT_TRANSLATE_NOOP("ProgListModel", "Stereo"),
};

QString translated(const char *coreText)
{
    return QCoreApplication::translate("ProgListModel", coreText);
}

} // namespace

ProgRowsMimeData::ProgRowsMimeData(const ProgListModel *source, quint64 fill,
                                   std::vector<int> rows)
    : m_source(source)
    , m_fill(fill)
    , m_rows(std::move(rows))
{
    // The same rows as bytes, for anything that asks for the format by name.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << m_fill << static_cast<quint32>(m_rows.size());
    for (const int r : m_rows)
        out << static_cast<qint32>(r);
    setData(mimeType(), bytes);
}

ProgListModel::ProgListModel(const UserDb &db, QObject *parent)
    : QAbstractTableModel(parent)
    , m_db(db)
{
}

void ProgListModel::fill(uint8_t typeMask, uint32_t satId, uint32_t tpId,
                         const ProgSearch &search)
{
    beginResetModel();
    ++m_fillSerial;
    m_rows.clear();
    // The same rows the program commands count (ProgView).
    const ProgMatcher matcher(m_db, search);
    const int n = m_db.numProgs();
    for (int i = 0; i < n && i < kMaxProg; ++i) {
        const ProgRecord &p = m_db.progs[static_cast<std::size_t>(i)];
        if (inView(p, typeMask, satId, tpId) && matcher.matches(p))
            m_rows.push_back(i);
    }
    m_channelRow.clear();
    applySort();
    endResetModel();
}

void ProgListModel::sortBy(int column, Qt::SortOrder order)
{
    beginResetModel();
    // Back to channel order first: the rows of a sorted view are not in table order.
    if (!m_channelRow.empty()) {
        std::vector<int> channel(m_rows.size());
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            channel[static_cast<std::size_t>(m_channelRow[r])] = m_rows[r];
        m_rows = std::move(channel);
        m_channelRow.clear();
    }
    m_sortColumn = column >= 0 && column < kProgColumnCount ? column : -1;
    m_sortOrder = order;
    applySort();
    endResetModel();
}

void ProgListModel::applySort()
{
    if (m_sortColumn < 0)
        return;
    m_channelRow = columnOrder(m_db, m_rows, m_sortColumn, m_sortOrder == Qt::DescendingOrder);
    std::vector<int> sorted;
    sorted.reserve(m_rows.size());
    for (const int position : m_channelRow)
        sorted.push_back(m_rows[static_cast<std::size_t>(position)]);
    m_rows = std::move(sorted);
}

uint32_t ProgListModel::progKey(int r) const
{
    return m_db.progs[static_cast<std::size_t>(tableRow(r))].u16ProgIndex;
}

int ProgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ProgListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kProgColumnCount;
}

QVariant ProgListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto column = static_cast<ProgColumn>(index.column());
    // Names are GBK bytes from the file; every other cell is ASCII made by the core.
    const bool isName = column == ProgColumn::ServiceName || column == ProgColumn::TpIndex;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The name columns are narrow: their tooltip shows the whole text.
        if (role == Qt::ToolTipRole && !isName)
            return {};
        const ProgRecord &p = m_db.progs[static_cast<std::size_t>(tableRow(index.row()))];
        const std::string text = progCellText(m_db, p, index.column(), channelRow(index.row()));
        if (isName)
            return gbk::decode(text);
        if (column == ProgColumn::TvRadioType || column == ProgColumn::Audio1Track)
            return translated(text.c_str());
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (m_markedCount == 0 || !m_marked.test(progKey(index.row())))
            return {};
        // Marked to move: greyed, and slanted so the mark does not rest on colour alone.
        if (role == Qt::ForegroundRole)
            return QBrush(QColor(208, 208, 192));
        QFont font;
        font.setItalic(true);
        return font;
    }
    default:
        return {};
    }
}

QVariant ProgListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kProgColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return translated(progColumnTitle(section));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags ProgListModel::flags(const QModelIndex &index) const
{
    // Drops land between rows, never on one: only the list as a whole takes them.
    if (!index.isValid())
        return m_reorderEnabled || m_foreignDrop ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_reorderEnabled)
        f |= Qt::ItemIsDragEnabled;
    return f;
}

void ProgListModel::setReorderEnabled(bool on)
{
    m_reorderEnabled = on;
}

void ProgListModel::setMarkedKeys(const std::vector<uint32_t> &keys)
{
    const bool hadMarks = m_markedCount > 0;
    m_marked.reset();
    for (const uint32_t k : keys) {
        if (k <= 0xffff)
            m_marked.set(k);
    }
    m_markedCount = m_marked.count();
    if ((hadMarks || m_markedCount > 0) && !m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::ForegroundRole, Qt::FontRole});
}

QStringList ProgListModel::mimeTypes() const
{
    return {ProgRowsMimeData::mimeType()};
}

QMimeData *ProgListModel::mimeData(const QModelIndexList &indexes) const
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(indexes.size()));
    for (const QModelIndex &i : indexes) {
        if (i.isValid() && i.model() == this)
            rows.push_back(i.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return nullptr;
    return new ProgRowsMimeData(this, m_fillSerial, std::move(rows));
}

Qt::DropActions ProgListModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions ProgListModel::supportedDropActions() const
{
    // Records of another list come in as copies.
    return m_foreignDrop ? Qt::MoveAction | Qt::CopyAction : Qt::MoveAction;
}

std::vector<int> ProgListModel::draggedRows(const QMimeData *mime) const
{
    // Only this model's own drags qualify: a drag from another program or another window
    // carries bytes that name nothing here, and rows of an earlier fill name other
    // programs now.
    const auto *own = qobject_cast<const ProgRowsMimeData *>(mime);
    if (!own || own->source() != this || own->fill() != m_fillSerial)
        return {};
    const std::vector<int> &rows = own->rows();
    if (rows.empty() || rows.front() < 0 || rows.back() >= rowCount())
        return {};
    return rows;
}

bool ProgListModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int,
                                    int, const QModelIndex &parent) const
{
    if (parent.isValid())
        return false;
    if (!draggedRows(data).empty())
        return m_reorderEnabled && action == Qt::MoveAction;
    return m_foreignDrop && action == Qt::CopyAction && m_foreignDrop(data, rowCount(), false);
}

bool ProgListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                 int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Below the last row (or on the empty space under it) means after the last row.
    const int before = row < 0 || row > rowCount() ? rowCount() : row;
    if (action == Qt::CopyAction)
        return m_foreignDrop(data, before, true);
    return m_dropHandler && m_dropHandler(draggedRows(data), before);
}
