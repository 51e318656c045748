/*
 * Shows a second list for copying from: a tree of satellites and transponders above a table of
 * programs, with type and find filters between them. The current tree row and the filters decide
 * what the table holds, and refill() applies them together. What the user picks becomes a
 * CopyRequest, which leaves either through chosen() or as a drag that sourcedrag packs into bytes
 * and unpacks again at the drop. m_used remembers whether the tree or the table was used last, and
 * chosen() answers from that one. Both models read m_shown, so it has to be filled before they are
 * reloaded.
 */
#include "SourceListPanel.h"

#include "DragLabel.h"
#include "ProgListModel.h"
#include "SatTreeModel.h"

#include "text/FileNames.h"
#include "text/gbk.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// ---- drags --------------------------------------------------------------------------------

namespace sourcedrag {

namespace {

constexpr quint32 kMagic = 0x51565443; // "QVTC"
constexpr quint32 kVersion = 1;

// Writes the count as 32 bits and then each value as 64 bits, whatever T is, so readList() can
// check a value's range before narrowing it. The two functions must keep the same layout.
template <typename T>
void writeList(QDataStream &out, const std::vector<T> &values)
{
    out << static_cast<quint32>(values.size());
    for (const T v : values)
        out << static_cast<qint64>(v);
}

// A list of at most `limit` values, each in [0, maxValue]; false for anything else.
template <typename T>
bool readList(QDataStream &in, std::vector<T> &values, quint32 limit, qint64 maxValue)
{
    quint32 n = 0;
    in >> n;
    // The count is checked before reserve(), so a damaged count cannot ask for a huge allocation.
    if (in.status() != QDataStream::Ok || n > limit)
        return false;
    values.reserve(n);
    for (quint32 i = 0; i < n; ++i) {
        qint64 v = -1;
        in >> v;
        // The range check comes before the cast: with maxValue 0xffff, a stored 70000 is refused
        // here instead of wrapping to 4464 in a 16-bit type. On false, `values` may already hold
        // the entries read so far, so the caller has to drop it.
        if (in.status() != QDataStream::Ok || v < 0 || v > maxValue)
            return false;
        values.push_back(static_cast<T>(v));
    }
    return true;
}

} // namespace

QString mimeType()
{
    return QStringLiteral("application/x-velorin-source-records");
}

// Packs the request in a fixed order: magic, version, process id, list id, then satellite rows,
// transponder indexes and program keys. read() takes the fields in this same order, so a change to
// either needs the other changed too, and a new kVersion. The caller owns the returned object.
QMimeData *make(quint64 listId, const CopyRequest &request)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kMagic << kVersion << static_cast<qint64>(QCoreApplication::applicationPid())
        << listId;
    writeList(out, request.satRows);
    writeList(out, request.tpIndexes);
    writeList(out, request.progKeys);
    auto *data = new QMimeData;
    data->setData(mimeType(), bytes);
    return data;
}

// Unpacks a drag made by make(), or returns nothing unless it comes from this process and from the
// list `listId`. The numbers in a request mean something only within the list they were taken
// from, so a drag begun before the source list was replaced has to be refused.
std::optional<CopyRequest> read(const QMimeData *data, quint64 listId)
{
    if (!data || !data->hasFormat(mimeType()))
        return std::nullopt;
    const QByteArray bytes = data->data(mimeType());
    QDataStream in(bytes);
    quint32 magic = 0;
    quint32 version = 0;
    qint64 pid = 0;
    quint64 id = 0;
    in >> magic >> version >> pid >> id;
    // List ids start at 1 in each process, so the id alone would match a drag from another running
    // copy of the program; the process id tells them apart. A listId of 0 stands for no list and
    // matches nothing, not even a drag that carries 0.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion
        || pid != QCoreApplication::applicationPid() || id != listId || listId == 0)
        return std::nullopt;
    CopyRequest request;
    // Satellites are given by table row, so they must lie below kMaxSat, while transponder indexes
    // and program keys may be any 16-bit value. Bytes left over after the third list make the
    // whole drag invalid.
    if (!readList(in, request.satRows, kMaxSat, kMaxSat - 1)
        || !readList(in, request.tpIndexes, kMaxTp, 0xffff)
        || !readList(in, request.progKeys, kMaxProg, 0xffff) || !in.atEnd())
        return std::nullopt;
    return request;
}

} // namespace sourcedrag

// ---- models -------------------------------------------------------------------------------

namespace {

using DragMaker = std::function<QMimeData *(const QModelIndexList &)>;

// The source's rows, over either of the editor's models: dragged as copies, no drops taken.
template <class Model>
class SourceModel : public Model
{
public:
    SourceModel(const UserDb &db, DragMaker makeDrag, QObject *parent)
        : Model(db, parent)
        , m_makeDrag(std::move(makeDrag))
    {
    }
    QStringList mimeTypes() const override { return {sourcedrag::mimeType()}; }
    // The panel builds the drag, since a request needs the list id that the model does not know.
    // The result is null when the indexes name no record.
    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        return m_makeDrag(indexes);
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }

private:
    DragMaker m_makeDrag;
};

using SourceTreeModel = SourceModel<SatTreeModel>;

// The source's program rows are never a drop place either.
class SourceProgModel : public SourceModel<ProgListModel>
{
public:
    using SourceModel<ProgListModel>::SourceModel;
    // The flags leave out Qt::ItemIsDropEnabled, and an invalid index, which stands for the space
    // outside the rows, gets no flags at all.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
            | Qt::ItemIsDragEnabled;
    }
};

// A view of the source that drags its records with a small label beside the pointer (what
// is dragged, in words), so the place the user aims at in the own list stays in sight.
template <class View>
class LabelledDragView : public View
{
public:
    using Label = std::function<QString(const QModelIndexList &)>;
    LabelledDragView(Label label, QWidget *parent)
        : View(parent)
        , m_label(std::move(label))
    {
    }

protected:
    // Takes the place of the view's own drag start. The actions passed in are ignored and a copy
    // is always offered. With only the tree's root row selected, mimeData() gives null and no drag
    // starts.
    void startDrag(Qt::DropActions) override
    {
        const QModelIndexList chosen = this->selectedIndexes();
        QMimeData *data = this->model()->mimeData(chosen);
        if (data)
            runLabelledDrag(this, data, m_label(chosen), Qt::CopyAction, Qt::CopyAction);
    }

private:
    Label m_label;
};

// Each list shown gets an id of its own for the whole run.
quint64 nextListId()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace

// ---- the panel ----------------------------------------------------------------------------

SourceListPanel::SourceListPanel(QWidget *parent)
    : QWidget(parent)
    , m_shown(std::make_unique<UserDb>())
{
    setObjectName(QStringLiteral("sourcePanel"));
    setAccessibleName(tr("Source list"));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("sourceTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_close = new QPushButton(tr("Close Source List"), this);
    m_close->setObjectName(QStringLiteral("sourceClose"));
    m_close->setToolTip(tr("Stop showing the source list; the list you edit stays as it is"));
    connect(m_close, &QPushButton::clicked, this, &SourceListPanel::closeRequested);

    // Serves both models and tells them apart by the model of the first index. It reads the
    // members when a drag starts, not when it is created, so it can be handed to the tree model
    // before m_listModel exists.
    const auto makeDrag = [this](const QModelIndexList &indexes) -> QMimeData * {
        CopyRequest request;
        if (!indexes.isEmpty() && indexes.front().model() == m_treeModel) {
            for (const QModelIndex &i : indexes) {
                const CopyRequest r = treeItemRecords(i);
                request.satRows.insert(request.satRows.end(), r.satRows.begin(),
                                       r.satRows.end());
                request.tpIndexes.insert(request.tpIndexes.end(), r.tpIndexes.begin(),
                                         r.tpIndexes.end());
            }
        } else {
            std::vector<int> rows;
            for (const QModelIndex &i : indexes)
                rows.push_back(i.row());
            // A selected table row arrives as one index per column, so its row number repeats.
            // Rows 4, 4, 2, 2 become 2, 4, which gives each program once and in the order shown.
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
            for (const int r : rows)
                request.progKeys.push_back(m_listModel->progKey(r));
        }
        if (request.satRows.empty() && request.tpIndexes.empty() && request.progKeys.empty())
            return nullptr;
        return sourcedrag::make(m_listId, request);
    };

    // The models keep a reference to the UserDb that m_shown points to. A new list must therefore
    // be copied into that object, as setList() does; replacing the pointer would leave both models
    // reading freed memory.
    m_treeModel = new SourceTreeModel(*m_shown, makeDrag, this);
    m_tree = new LabelledDragView<QTreeView>(
        [](const QModelIndexList &chosen) {
            return chosen.isEmpty() ? QString() : chosen.first().data().toString();
        },
        this);
    m_tree->setObjectName(QStringLiteral("sourceTree"));
    m_tree->setAccessibleName(tr("Source satellites and transponders"));
    m_tree->setModel(m_treeModel);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setDefaultDropAction(Qt::CopyAction);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->installEventFilter(this);

    m_tv = new QRadioButton(tr("TV"), this);
    m_tv->setObjectName(QStringLiteral("sourceTv"));
    m_radio = new QRadioButton(tr("Radio"), this);
    m_radio->setObjectName(QStringLiteral("sourceRadio"));
    m_tvRadio = new QRadioButton(tr("TV/Radio"), this);
    m_tvRadio->setObjectName(QStringLiteral("sourceTvRadio"));
    m_tv->setAccessibleName(tr("Source: TV programs"));
    m_radio->setAccessibleName(tr("Source: radio programs"));
    m_tvRadio->setAccessibleName(tr("Source: TV and radio programs"));
    // The button ids are the type mask itself: 1 for TV, 2 for radio, and 3, both bits together,
    // for either.
    auto *types = new QButtonGroup(this);
    types->addButton(m_tv, 1);
    types->addButton(m_radio, 2);
    types->addButton(m_tvRadio, 3);
    m_tvRadio->setChecked(true);
    // idClicked follows clicks, not setChecked(), so setTypeMask() can check a button without
    // being called again.
    connect(types, &QButtonGroup::idClicked, this,
            [this](int id) { setTypeMask(static_cast<uint8_t>(id)); });

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("sourceFind"));
    m_find->setPlaceholderText(tr("Find in the source list"));
    m_find->setAccessibleName(tr("Find programs in the source list"));
    m_find->setClearButtonEnabled(true);
    connect(m_find, &QLineEdit::textChanged, this, &SourceListPanel::refill);

    m_listModel = new SourceProgModel(*m_shown, makeDrag, this);
    m_list = new LabelledDragView<QTableView>(
        [](const QModelIndexList &chosen) {
            QSet<int> rows;
            for (const QModelIndex &i : chosen)
                rows.insert(i.row());
            //: The label beside the pointer while programs are dragged
            return rows.size() == 1 ? tr("1 program") : tr("%1 programs").arg(rows.size());
        },
        this);
    m_list->setObjectName(QStringLiteral("sourceList"));
    m_list->setAccessibleName(tr("Source programs"));
    m_list->setModel(m_listModel);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next widget instead of stepping through its cells, which
    // the focus order set below relies on.
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    m_list->setDefaultDropAction(Qt::CopyAction);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addWidget(m_title, 1);
    top->addWidget(m_close);
    auto *filters = new QHBoxLayout;
    filters->addWidget(m_tv);
    filters->addWidget(m_radio);
    filters->addWidget(m_tvRadio);
    filters->addWidget(m_find, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_tree, 2);
    layout->addLayout(filters);
    layout->addWidget(m_list, 3);

    // Focus goes the way the eye reads the panel: tree, type, find, programs, close.
    setTabOrder(m_tree, m_tv);
    setTabOrder(m_tv, m_radio);
    setTabOrder(m_radio, m_tvRadio);
    setTabOrder(m_tvRadio, m_find);
    setTabOrder(m_find, m_list);
    setTabOrder(m_list, m_close);
    setFocusProxy(m_tree);

    // A satellite row sets only the satellite filter and a transponder row only the transponder
    // filter. satRow() also answers for a transponder, hence the test on tp: satellite row 2 gives
    // m_satId 2, but transponder 57 under it gives m_tpId 57 with m_satId at kFilterAll. The root
    // row leaves both at kFilterAll, so programs of any satellite are listed.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                m_used = Used::Tree;
                const int sat = m_treeModel->satRow(current);
                const int tp = m_treeModel->tpId(current);
                m_satId = tp < 0 && sat >= 0 ? static_cast<uint32_t>(sat) : kFilterAll;
                m_tpId = tp >= 0 ? static_cast<uint32_t>(tp) : kFilterAll;
                refill();
                emit chosenChanged();
            });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_used = Used::List;
        emit chosenChanged();
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex at = m_tree->indexAt(pos);
        // A click on empty space falls back to the current row. If there is none either, the index
        // is invalid and the menu opens without changing the choice.
        rightClickTree(at.isValid() ? at : m_tree->currentIndex(),
                       m_tree->viewport()->mapToGlobal(pos));
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex at = m_list->indexAt(pos);
        rightClickList(at.isValid() ? at.row() : m_list->currentIndex().row(),
                       m_list->viewport()->mapToGlobal(pos));
    });
    // Comes last because it uses the title, the find field and both models, which must exist by
    // then.
    clear();
}

SourceListPanel::~SourceListPanel() = default;

QString SourceListPanel::title() const
{
    if (!m_db)
        return tr("Source List");
    //: The source list's panel title; %1 its file name
    return tr("Source: %1").arg(FileNames::shown(QFileInfo(m_path).fileName()));
}

// Shows a list, or empties the panel when `db` is null. Each call takes a new list id, even for
// the same list, so drags begun earlier no longer match.
void SourceListPanel::setList(std::shared_ptr<const UserDb> db, const QString &path)
{
    if (!db) {
        clear();
        return;
    }
    m_db = std::move(db);
    m_path = path;
    m_listId = nextListId();
    *m_shown = *m_db;
    // Resetting a model drops the view's current row without a currentChanged signal, so the
    // filters of the former list have to be cleared by hand and refill() called below.
    m_satId = kFilterAll;
    m_tpId = kFilterAll;
    m_used = Used::List;
    m_treeModel->reload(m_shown->counts.iNumNet, m_shown->counts.iNumTp);
    m_tree->expand(m_treeModel->rootItem());
    {
        // Without the blocker, clearing the text would already run refill() through textChanged,
        // and the table would be filled twice.
        const QSignalBlocker quiet(m_find);
        m_find->clear();
    }
    refill();
    m_title->setText(title());
    m_title->setAccessibleName(title());
    m_tree->setEnabled(true);
    m_list->setEnabled(true);
    emit titleChanged(title());
    emit chosenChanged();
}

// Leaves the tree with its root row but no satellites, since reload() marks the model as loaded
// even for zero counts. The constructor uses it to set the starting state.
void SourceListPanel::clear()
{
    m_db.reset();
    m_path.clear();
    m_listId = 0;
    m_shown->clear();
    m_satId = kFilterAll;
    m_tpId = kFilterAll;
    m_treeModel->reload(0, 0);
    refill();
    m_title->setText(title());
    m_title->setAccessibleName(title());
    emit titleChanged(title());
    emit chosenChanged();
}

// Ignores a mask outside 1 to 3. The matching button is checked here as well, so a call from code
// and a click leave the panel in the same state.
void SourceListPanel::setTypeMask(uint8_t mask)
{
    if (mask < 1 || mask > 3)
        return;
    m_typeMask = mask;
    QRadioButton *button = mask == 1 ? m_tv : mask == 2 ? m_radio : m_tvRadio;
    button->setChecked(true);
    refill();
}

void SourceListPanel::showTreeItem(const QModelIndex &item)
{
    if (!item.isValid())
        return;
    m_tree->scrollTo(item);
    // The current row change fills the list; choosing the row already current fills too.
    if (m_tree->currentIndex() == item) {
        // Setting the same current row again would send no currentChanged, so the steps that
        // signal triggers for the table are done here.
        m_used = Used::Tree;
        refill();
        return;
    }
    m_tree->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
}

void SourceListPanel::refill()
{
    ProgSearch search;
    const QString text = m_find->text();
    // GBK needs at most two bytes per character, so this limit leaves room for the whole text: 5
    // characters allow 12 bytes.
    const QByteArray bytes = gbk::encodeCut(text, static_cast<int>(text.size()) * 2 + 2);
    search.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    search.unencodable = gbk::firstUnencodable(text).has_value();
    m_listModel->fill(m_typeMask, m_satId, m_tpId, search);
}

CopyRequest SourceListPanel::selectedPrograms() const
{
    CopyRequest request;
    if (!m_db)
        return request;
    QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // selectedRows() need not follow the order on screen. Sorting makes the keys run from top to
    // bottom, so picking row 7 and then row 3 still gives row 3 first.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &i : rows)
        request.progKeys.push_back(m_listModel->progKey(i.row()));
    return request;
}

// A satellite is named by its table row, a transponder by its index (u16TpIndex) rather than its
// row. The root row, an invalid item or an index of another model gives an empty request.
CopyRequest SourceListPanel::treeItemRecords(const QModelIndex &item) const
{
    CopyRequest request;
    if (!m_db || !item.isValid() || item.model() != m_treeModel)
        return request;
    switch (m_treeModel->kind(item)) {
    case SatTreeModel::Kind::Satellite:
        request.satRows.push_back(m_treeModel->satRow(item));
        break;
    case SatTreeModel::Kind::Transponder:
        request.tpIndexes.push_back(m_treeModel->tpId(item));
        break;
    default:
        break;
    }
    return request;
}

CopyRequest SourceListPanel::chosen() const
{
    if (m_used == Used::Tree)
        return treeItemRecords(m_tree->currentIndex());
    return selectedPrograms();
}

void SourceListPanel::rightClickTree(const QModelIndex &item, const QPoint &globalPos)
{
    if (item.isValid())
        showTreeItem(item);
    // Set here too because an invalid item skips showTreeItem(). It has to be right before the
    // menu opens, as chosen() depends on it.
    m_used = Used::Tree;
    runMenu(globalPos);
}

void SourceListPanel::rightClickList(int row, const QPoint &globalPos)
{
    if (row >= 0 && row < m_listModel->rowCount()) {
        const QModelIndex index = m_listModel->index(row, 0);
        // A right click inside a selection of several rows keeps it, so the menu applies to all of
        // them; a click on another row selects just that row. Row -1, from an invalid index,
        // changes nothing.
        if (!m_list->selectionModel()->isRowSelected(row, {})) {
            m_list->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    m_used = Used::List;
    runMenu(globalPos);
}

void SourceListPanel::runMenu(const QPoint &globalPos)
{
    // Sent before m_menuActions is read, so a directly connected receiver can still bring the
    // actions up to date for this menu.
    emit menuAboutToOpen();
    if (m_menuActions.isEmpty())
        return;
    std::unique_ptr<QMenu> menu =
        makeContextMenu(this, QStringLiteral("sourceMenu"), m_menuActions);
    // The menu is destroyed when this function returns, so the runner must be finished with it by
    // then.
    m_menuRunner(*menu, globalPos + QPoint(kMenuOffsetX, 0));
}

// Watches the tree and the table, so a watched object that is not m_tree is taken to be m_list.
// Focus events are noted and passed on; Shift+F10 opens the menu at the middle of the current row
// and is consumed, so the view does not handle the key as well.
bool SourceListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The copy key takes what the view the user is in shows as chosen.
        m_used = watched == m_tree ? Used::Tree : Used::List;
        emit chosenChanged();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            if (watched == m_tree) {
                const QModelIndex current = m_tree->currentIndex();
                rightClickTree(current, m_tree->viewport()->mapToGlobal(
                                            m_tree->visualRect(current).center()));
            } else {
                const int row = m_list->currentIndex().row();
                rightClickList(row, m_list->viewport()->mapToGlobal(
                                        m_list->visualRect(m_list->currentIndex()).center()));
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
