#include "TreeCommands.h"

#include "CQVTListView.h"
#include "CQVTTreeView.h"

#include "app/CQVTApp.h"
#include "app/CQVTDoc.h"
#include "app/UserPrompts.h"
#include "db/diag.h"
#include "db/operations.h"
#include "db/queries.h"
#include "dialogs/CDialogMove.h"
#include "dialogs/CDialogSatEdit.h"
#include "dialogs/DialogTpEdit.h"
#include "text/gbk.h"

#include <QDialog>

#include <algorithm>
#include <bitset>
#include <memory>

namespace {

constexpr const char *kModule = "QVTTreeView";

QString tpItemLabel(unsigned position, const TpRecord &tp)
{
    return gbk::decode(formatTpLabel(position, tp));
}

uint32_t nodeTpCount(const SatTreeNode &node)
{
    return static_cast<uint32_t>(std::min<std::size_t>(node.sat.u32NumTp, node.tps.size()));
}

// The stored transponder that makes rec a duplicate, by the rule of isDuplicateTp, or -1.
int duplicateTpRow(const UserDb &db, const EditState &es, const TpRecord &rec)
{
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        if (t.u16Freq != rec.u16Freq || t.u16SymbolRate != rec.u16SymbolRate
            || t.u16SatIndex != rec.u16SatIndex || t.u8Pol != rec.u8Pol)
            continue;
        if (es.u8EditMode == EditMode::EditTp && t.u16TpIndex == rec.u16TpIndex)
            continue;
        return r;
    }
    return -1;
}

void reportDuplicate(const UserDb &db, const EditState &es, const TpRecord &rec)
{
    const int row = duplicateTpRow(db, es, rec);
    if (row < 0)
        return;
    const TpRecord &t = db.tps[static_cast<std::size_t>(row)];
    diag(kModule, __LINE__,
         "duplicate transponder: %u/%u/%s on satellite %u is already TP %u (row %d)\n",
         unsigned(rec.u16Freq), unsigned(rec.u16SymbolRate), polarizationName(rec.u8Pol),
         unsigned(rec.u16SatIndex), unsigned(t.u16TpIndex), row);
}

// Runs one dialog modally through the prompts; true when it ended with OK.
bool runDialog(CQVTApp &app, QDialog &dialog)
{
    return app.prompts().execDialog(dialog) == QDialog::Accepted;
}

} // namespace

TreeCommands::TreeCommands(CQVTApp &app, CQVTTreeView &tree, CQVTListView *list,
                           QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_tree(tree)
    , m_list(list)
{
    setObjectName(QStringLiteral("treeCommands"));
}

void TreeCommands::OnTreeCommand(int id)
{
    int result = 1;
    switch (id & 0xffff) {
    case CQVTTreeView::AddSat:
        result = OnAddSat();
        break;
    case CQVTTreeView::DeleteSat:
        result = OnDeleteSat();
        break;
    case CQVTTreeView::EditSat:
        result = OnEditSat();
        break;
    case CQVTTreeView::MoveSat:
        result = OnMoveSat();
        break;
    case CQVTTreeView::AddTp:
        result = OnAddTp();
        break;
    case CQVTTreeView::DeleteTp:
        result = OnDeleteTp();
        break;
    case CQVTTreeView::EditTp:
        result = OnEditTp();
        break;
    case CQVTTreeView::MoveTp:
        result = OnMoveTp();
        break;
    default:
        return;
    }
    if (result == 0)
        m_app.prompts().message(&m_tree, QStringLiteral("Notice"),
                                QStringLiteral("Error Occurred!"));
}

int TreeCommands::OnAddSat()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::AddSat;
    const int i = selectedSatRow();
    const QTreeWidgetItem *current = m_tree.currentItem();
    const bool onRoot = current && current->isSelected() && current == m_tree.rootItem();
    if (i < 0 && !onRoot)
        return 1;
    // Refused before the dialog: a record typed in vain, or a tree item without a row,
    // would be worse than saying so at once.
    if (db.counts.iNumNet >= kMaxSat) {
        refuseFull(QStringLiteral("The satellite table is full: a channel list holds at most "
                                  "%1 satellites.\nDelete a satellite before adding another.")
                       .arg(kMaxSat));
        return 1;
    }
    es.u32CurIndex = static_cast<uint32_t>(std::max(i, 0));
    CDialogSatEdit dialog(db, es, m_app.prompts(), &m_tree);
    if (!runDialog(m_app, dialog))
        return 1;

    // New satellites always go to the end, whichever satellite was right-clicked.
    const int n = db.counts.iNumNet;
    SatRecord rec = dialog.m_satRecord;
    rec.u16SatIndex = static_cast<uint16_t>(n);
    db.sats[static_cast<std::size_t>(n)] = rec;
    db.counts.iNumNet = n + 1;

    auto *item = new QTreeWidgetItem(QStringList{gbk::decodeField(rec.acName)});
    m_tree.rootItem()->addChild(item);
    SatTreeNode &node = m_tree.satTreeNodes[static_cast<std::size_t>(n)];
    node.sat = TreeItemRef{item, static_cast<uint32_t>(n), static_cast<uint32_t>(n), 0};
    node.tps.clear();
    m_tree.rootItem()->setExpanded(true);
    m_tree.scrollToItem(item);

    changed();
    // The satellite counter changed.
    refill();
    return 1;
}

int TreeCommands::OnEditSat()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::EditSat;
    const int i = selectedSatRow();
    if (i < 0)
        return 1;
    es.u32CurIndex = static_cast<uint32_t>(i);
    CDialogSatEdit dialog(db, es, m_app.prompts(), &m_tree);
    if (!runDialog(m_app, dialog))
        return 1;

    SatRecord rec = dialog.m_satRecord;
    // A satellite's index is its row; the references of its transponders rely on it.
    rec.u16SatIndex = static_cast<uint16_t>(i);
    db.sats[static_cast<std::size_t>(i)] = rec;
    m_tree.satTreeNodes[static_cast<std::size_t>(i)].sat.hItem->setText(
        0, gbk::decodeField(rec.acName));
    changed();
    return 1;
}

int TreeCommands::OnDeleteSat()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::DeleteSat;
    const int i = selectedSatRow();
    if (i < 0)
        return 1;
    es.u32CurIndex = static_cast<uint32_t>(i);
    const uint32_t satId = static_cast<uint32_t>(i);

    // Where the list filter stands after the delete: a filter on the satellite, or on one
    // of its transponders, names nothing any more; a later satellite moves up one row.
    bool filterGone = false;
    if (es.u32FilterTpId != kFilterAll) {
        const int tpRow = findTpRow(db, static_cast<int>(es.u32FilterTpId));
        filterGone = tpRow >= 0 && db.tps[static_cast<std::size_t>(tpRow)].u16SatIndex == satId;
    }
    if (es.u32FilterSatId != kFilterAll) {
        if (es.u32FilterSatId == satId)
            filterGone = true;
        else if (es.u32FilterSatId > satId)
            --es.u32FilterSatId;
    }

    // The node array follows the tables: later nodes move down one row and take their new
    // row as satellite id.
    const int n = std::min(db.counts.iNumNet, kMaxSat);
    auto &nodes = m_tree.satTreeNodes;
    QTreeWidgetItem *item = nodes[static_cast<std::size_t>(i)].sat.hItem;
    std::move(nodes.begin() + i + 1, nodes.begin() + n, nodes.begin() + i);
    for (int k = i; k < n - 1; ++k) {
        nodes[static_cast<std::size_t>(k)].sat.u32Pos = static_cast<uint32_t>(k);
        nodes[static_cast<std::size_t>(k)].sat.u32Id = static_cast<uint32_t>(k);
    }
    nodes[static_cast<std::size_t>(n - 1)] = SatTreeNode{};
    delete item;

    deleteSat(db, i);
    // Removing programs leaves gaps in the keys; the list shows keys as positions.
    renumberPrograms(db);

    changed();
    if (filterGone)
        showAll();
    else
        refill();
    return 1;
}

int TreeCommands::OnMoveSat()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::MoveSat;
    const int i = selectedSatRow();
    if (i < 0)
        return 1;
    es.u32CurIndex = static_cast<uint32_t>(i);
    CDialogMove dialog(db, es, m_app.prompts(), &m_tree);
    if (!runDialog(m_app, dialog))
        return 1;
    const uint32_t t = dialog.m_u32MoveTo;
    if (t == 0 || t > static_cast<uint32_t>(db.counts.iNumNet))
        return 0;
    const int d = static_cast<int>(t) - 1;
    if (d == i)
        return 1;

    if (!moveSat(db, i, d))
        return 0;
    // The sort by satellite reorders the programs; keys are shown as positions.
    renumberPrograms(db);

    // The list filter follows the satellite it named to its new row.
    const uint32_t f = es.u32FilterSatId;
    if (f != kFilterAll && f < static_cast<uint32_t>(db.counts.iNumNet)) {
        const int s = static_cast<int>(f);
        int row = s;
        if (s == i)
            row = d;
        else if (i < d && s > i && s <= d)
            row = s - 1;
        else if (d < i && s >= d && s < i)
            row = s + 1;
        es.u32FilterSatId = static_cast<uint32_t>(row);
    }

    // What a rebuild would show, without rebuilding 2600 items: the satellite's item moves
    // with its transponder items, whose order and labels moveSat does not change, and the
    // nodes between take their new rows as ids. Open satellites stay open.
    auto &nodes = m_tree.satTreeNodes;
    if (i < d)
        std::rotate(nodes.begin() + i, nodes.begin() + i + 1, nodes.begin() + d + 1);
    else
        std::rotate(nodes.begin() + d, nodes.begin() + i, nodes.begin() + i + 1);
    for (int k = std::min(i, d); k <= std::max(i, d); ++k) {
        nodes[static_cast<std::size_t>(k)].sat.u32Id = static_cast<uint32_t>(k);
        nodes[static_cast<std::size_t>(k)].sat.u32Pos = static_cast<uint32_t>(k);
    }
    QTreeWidgetItem *root = m_tree.rootItem();
    QTreeWidgetItem *moved = nodes[static_cast<std::size_t>(d)].sat.hItem;
    const bool expanded = moved->isExpanded();
    root->removeChild(moved);
    root->insertChild(d, moved);
    moved->setExpanded(expanded);
    m_tree.setCurrentItem(moved);
    m_tree.scrollToItem(moved);

    changed();
    refill();
    return 1;
}

int TreeCommands::OnAddTp()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::AddTp;
    const int clicked = selectedOrParentSatRow();
    if (clicked < 0)
        return 1;
    if (db.counts.iNumTp >= kMaxTp) {
        refuseFull(QStringLiteral("The transponder table is full: a channel list holds at "
                                  "most %1 transponders.\nDelete a transponder before adding "
                                  "another.")
                       .arg(kMaxTp));
        return 1;
    }
    ensureFreeNextTpId();
    DialogTpEdit dialog(db, es, m_app.prompts(), &m_tree);
    // The dialog starts on the satellite the user right-clicked.
    dialog.selectSatellite(clicked);
    if (!runDialog(m_app, dialog))
        return 1;

    // The satellite chosen in the dialog is the one the transponder belongs to: the
    // duplicate test, the stored record and the tree all use it.
    TpRecord rec = dialog.m_tpRecord;
    if (isDuplicateTp(db, es, rec)) {
        reportDuplicate(db, es, rec);
        return 0;
    }
    const int s = rec.u16SatIndex;
    if (s >= std::min(db.counts.iNumNet, kMaxSat))
        return 0;
    const uint32_t id = rec.u16TpIndex;
    db.tps[static_cast<std::size_t>(db.counts.iNumTp)] = rec;
    ++db.counts.iNumTp;
    es.u32NextTpId = id + 1;

    // The new row is the last of the table, so it is the satellite's last transponder.
    SatTreeNode &node = m_tree.satTreeNodes[static_cast<std::size_t>(s)];
    const uint32_t p = nodeTpCount(node);
    node.tps.resize(p);
    auto *item = new QTreeWidgetItem(QStringList{tpItemLabel(p, rec)});
    node.sat.hItem->addChild(item);
    node.tps.push_back(TreeItemRef{item, id, p, 0});
    node.sat.u32NumTp = p + 1;
    node.sat.hItem->setExpanded(true);
    m_tree.scrollToItem(item);

    changed();
    // The transponder counter changed.
    refill();
    return 1;
}

int TreeCommands::OnEditTp()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::EditTp;
    int oldSat = -1;
    int pos = -1;
    if (!selectedTp(oldSat, pos))
        return 1;
    const uint32_t id = es.u32CurIndex;
    DialogTpEdit dialog(db, es, m_app.prompts(), &m_tree);
    if (!runDialog(m_app, dialog))
        return 1;

    TpRecord rec = dialog.m_tpRecord;
    if (isDuplicateTp(db, es, rec)) {
        reportDuplicate(db, es, rec);
        return 0;
    }
    const int row = findTpRow(db, static_cast<int>(id));
    const int newSat = rec.u16SatIndex;
    if (row < 0 || newSat >= std::min(db.counts.iNumNet, kMaxSat))
        return 0;
    if (!replaceTp(db, static_cast<int>(id), rec))
        return 0;
    changed();

    auto &nodes = m_tree.satTreeNodes;
    if (newSat == oldSat) {
        const SatTreeNode &node = nodes[static_cast<std::size_t>(oldSat)];
        node.tps[static_cast<std::size_t>(pos)].hItem->setText(
            0, tpItemLabel(static_cast<unsigned>(pos), rec));
    } else {
        // The programs of the transponder belong to its satellite.
        const int nProg = db.numProgs();
        for (int r = 0; r < nProg; ++r) {
            ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
            if (p.u16TpIndex == id)
                p.u16SatIndex = static_cast<uint16_t>(newSat);
        }

        // Out of the old satellite's node and item...
        SatTreeNode &from = nodes[static_cast<std::size_t>(oldSat)];
        from.tps.resize(nodeTpCount(from));
        TreeItemRef ref = from.tps[static_cast<std::size_t>(pos)];
        from.tps.erase(from.tps.begin() + pos);
        from.sat.u32NumTp = static_cast<uint32_t>(from.tps.size());
        from.sat.hItem->removeChild(ref.hItem);
        m_tree.relabelSatTps(&from);

        // ...and into the new one, at its place in table order, as a rebuild would show it.
        SatTreeNode &to = nodes[static_cast<std::size_t>(newSat)];
        to.tps.resize(nodeTpCount(to));
        std::size_t k = 0;
        while (k < to.tps.size()
               && findTpRow(db, static_cast<int>(to.tps[k].u32Id)) < row)
            ++k;
        to.tps.insert(to.tps.begin() + static_cast<std::ptrdiff_t>(k), ref);
        to.sat.u32NumTp = static_cast<uint32_t>(to.tps.size());
        to.sat.hItem->insertChild(static_cast<int>(k), ref.hItem);
        m_tree.relabelSatTps(&to);
        to.sat.hItem->setExpanded(true);
        m_tree.setCurrentItem(ref.hItem);
        m_tree.scrollToItem(ref.hItem);
    }
    // The list shows each program's transponder text, and a satellite view may gain or
    // lose the transponder's programs.
    refill();
    return 1;
}

int TreeCommands::OnDeleteTp()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::DeleteTp;
    int s = -1;
    int pos = -1;
    if (!selectedTp(s, pos))
        return 1;
    const uint32_t id = es.u32CurIndex;
    // The item goes only with its transponder.
    if (!deleteTp(db, static_cast<int>(id)))
        return 0;
    renumberPrograms(db);
    changed();

    SatTreeNode &node = m_tree.satTreeNodes[static_cast<std::size_t>(s)];
    node.tps.resize(nodeTpCount(node));
    QTreeWidgetItem *item = node.tps[static_cast<std::size_t>(pos)].hItem;
    node.tps.erase(node.tps.begin() + pos);
    node.sat.u32NumTp = static_cast<uint32_t>(node.tps.size());
    delete item;
    // The labels show positions, which the move dialog asks for: keep them true.
    m_tree.relabelSatTps(&node);

    if (es.u32FilterTpId == id)
        showAll();
    else
        refill();
    return 1;
}

int TreeCommands::OnMoveTp()
{
    EditState &es = m_app.editState();
    UserDb &db = m_app.db();
    es.u8EditMode = EditMode::MoveTp;
    int s = -1;
    int pos = -1;
    if (!selectedTp(s, pos))
        return 1;
    const uint32_t id = es.u32CurIndex;
    SatTreeNode &node = m_tree.satTreeNodes[static_cast<std::size_t>(s)];
    node.tps.resize(nodeTpCount(node));
    const uint32_t j = static_cast<uint32_t>(pos);
    const uint32_t n = static_cast<uint32_t>(node.tps.size());

    CDialogMove dialog(db, es, m_app.prompts(), &m_tree);
    if (!runDialog(m_app, dialog))
        return 1;
    const uint32_t t = dialog.m_u32MoveTo;
    if (t == j || t >= n)
        return 0;
    if (!moveTp(db, static_cast<int>(id), static_cast<int>(node.tps[t].u32Id)))
        return 0;
    changed();

    // The item moves with its reference; taken out at j and put in at t, it lands after
    // the reference that stood at t - 1 (moving up) or at t (moving down).
    TreeItemRef ref = node.tps[j];
    node.tps.erase(node.tps.begin() + j);
    node.tps.insert(node.tps.begin() + t, ref);
    QTreeWidgetItem *satItem = node.sat.hItem;
    satItem->removeChild(ref.hItem);
    satItem->insertChild(static_cast<int>(t), ref.hItem);
    m_tree.relabelSatTps(&node);
    m_tree.setCurrentItem(ref.hItem);
    m_tree.scrollToItem(ref.hItem);
    return 1;
}

int TreeCommands::selectedSatRow() const
{
    QTreeWidgetItem *item = m_tree.currentItem();
    if (!item || !item->isSelected())
        return -1;
    return m_tree.findSatNode(item);
}

int TreeCommands::selectedOrParentSatRow() const
{
    QTreeWidgetItem *item = m_tree.currentItem();
    if (!item || !item->isSelected())
        return -1;
    const int s = m_tree.findSatNode(item);
    return s >= 0 ? s : m_tree.findSatNode(item->parent());
}

bool TreeCommands::selectedTp(int &satRow, int &pos)
{
    TreeItemRef ref;
    // Also sets u32CurIndex and u32CurTpCount for the dialogs.
    if (!m_tree.findSelectedTp(&ref))
        return false;
    satRow = m_tree.findSatNode(m_tree.currentItem()->parent());
    const SatTreeNode &node = m_tree.satTreeNodes[static_cast<std::size_t>(satRow)];
    const auto end = node.tps.begin() + nodeTpCount(node);
    const auto it = std::find_if(node.tps.begin(), end,
                                 [&ref](const TreeItemRef &r) { return r.hItem == ref.hItem; });
    pos = static_cast<int>(it - node.tps.begin());
    return it != end;
}

void TreeCommands::ensureFreeNextTpId()
{
    const UserDb &db = m_app.db();
    EditState &es = m_app.editState();
    // TP ids are 16 bits and name one transponder each; after many adds and deletes the
    // next id could run past 16 bits or (wrapped) meet one in use.
    std::bitset<0x10000> used;
    uint32_t maxId = 0;
    bool any = false;
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const uint32_t x = db.tps[static_cast<std::size_t>(r)].u16TpIndex;
        used.set(x);
        maxId = std::max(maxId, x);
        any = true;
    }
    if (es.u32NextTpId <= 0xffff && !used.test(es.u32NextTpId))
        return;
    if (!any || maxId < 0xffff) {
        es.u32NextTpId = any ? maxId + 1 : 0;
        return;
    }
    uint32_t x = 0;
    while (used.test(x))
        ++x;
    es.u32NextTpId = x;
}

void TreeCommands::refuseFull(const QString &what)
{
    m_app.prompts().message(&m_tree, QStringLiteral("Notice"), what);
}

void TreeCommands::showAll()
{
    EditState &es = m_app.editState();
    es.u32FilterSatId = kFilterAll;
    es.u32FilterTpId = kFilterAll;
    if (QTreeWidgetItem *root = m_tree.rootItem()) {
        m_tree.setCurrentItem(root);
        m_tree.scrollToItem(root);
    }
    refill();
}

void TreeCommands::refill()
{
    if (m_list)
        m_list->refillList();
}

void TreeCommands::changed()
{
    m_app.doc().setModified(true);
}
