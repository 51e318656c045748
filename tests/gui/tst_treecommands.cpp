// The tree's context-menu commands, driven through the real menus and dialogs: what the
// tree, the program list and the counters show afterwards, and what the tables hold.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"

#include "db/diag.h"
#include "db/queries.h"

#include <QtTest>

#include <cstdio>
#include <cstring>

using answers::chooseValue;
using answers::field;
using answers::type;

namespace {

// Three satellites whose transponders and programs are interleaved in the tables, as after
// edits on a receiver. TP ids equal the rows:
//   transponders: 0 A1 (Astra)  1 H1 (Hotbird)  2 A2 (Astra)  3 H2 (Hotbird)  4 C1 (中星6B)
//                 5 H3 (Hotbird)  6 H4 (Hotbird)
//   programs:     a1tv a1r (A1)  h1tv (H1)  a2tv (A2)  c1tv (C1)  h3r (H3)  c1r (C1)
DbBuilder threeSats()
{
    // Tests name these records by row, for example "tp 3" for H2 and "tp 5" for H3, so adding or
    // reordering a call here shifts the expected rows, places and lists in the data functions
    // below.
    DbBuilder b;
    const int astra = b.sat(u"Astra"_qs);
    const int hotbird = b.sat(u"Hotbird"_qs);
    const int china = b.sat(u"中星6B"_qs);
    const int a1 = b.tp(astra, u"A1"_qs, 11747, 27500, 1);
    const int h1 = b.tp(hotbird, u"H1"_qs, 10971, 27500, 0);
    const int a2 = b.tp(astra, u"A2"_qs, 12188, 27500, 0);
    // H2 and H4 carry no program, so their return values are not needed. A move or delete that
    // touches only them leaves every program list as it was.
    b.tp(hotbird, u"H2"_qs, 11034, 27500, 1);
    const int c1 = b.tp(china, u"C1"_qs, 3840, 27500, 1);
    const int h3 = b.tp(hotbird, u"H3"_qs, 11258, 27500, 0);
    b.tp(hotbird, u"H4"_qs, 11470, 27500, 1);
    // The last argument tells the tv programs (1) from the radio ones (2): four of the first kind,
    // three of the second. The counters expected in deleteTransponder follow from these numbers.
    b.prog(a1, u"a1tv"_qs, 1);
    b.prog(a1, u"a1r"_qs, 2);
    b.prog(h1, u"h1tv"_qs, 1);
    b.prog(a2, u"a2tv"_qs, 1);
    b.prog(c1, u"c1tv"_qs, 1);
    b.prog(h3, u"h3r"_qs, 2);
    b.prog(c1, u"c1r"_qs, 2);
    return b;
}

// In row order, so a name's position here is the satellite's row before any command. Tests derive
// the expected order from it by appending or removing a name.
const QStringList kSatNames = qsl({"Astra", "Hotbird", "中星6B"});

// The tree must show exactly what a rebuild from the tables would show, with the node
// array tying every item to its row and every label showing its true position. Returns
// the first difference, or an empty string.
QString treeMismatch(const MainRoad &r)
{
    // Walks the satellites by row and scans the whole transponder table for each one, counting its
    // own records in k. That count is the place the tree must show: for Hotbird, rows 1, 3, 5 and
    // 6 become places 0, 1, 2 and 3.
    const UserDb &db = r.db();
    const CQVTTreeView *tree = r.tree();
    const QModelIndex root = tree->rootItem();
    // Checked first, because the loop below asks for item i of every satellite record and needs
    // that item to exist.
    if (r.tree()->model()->rowCount(root) != db.counts.iNumNet)
        return QStringLiteral("%1 satellite items for %2 satellites")
            .arg(r.tree()->model()->rowCount(root))
            .arg(db.counts.iNumNet);
    for (int i = 0; i < db.counts.iNumNet; ++i) {
        const QModelIndex satItem = r.tree()->model()->index(i, 0, root);
        const SatRecord &sat = db.sats[static_cast<std::size_t>(i)];
        // A satellite's index must equal its row, since the transponder scan below compares
        // u16SatIndex with the row i.
        if (sat.u16SatIndex != i)
            return QStringLiteral("satellite row %1 has index %2").arg(i).arg(sat.u16SatIndex);
        // Checks the tie in both directions: row to item through satItem, and item back to row
        // through satRow. The two can disagree when only one side is updated after a delete or a
        // move.
        if (tree->satItem(i) != satItem || tree->treeModel().satRow(satItem) != i)
            return QStringLiteral("node %1 does not tie item %1").arg(i);
        if (satItem.data().toString() != gbk::decodeField(sat.acName))
            return QStringLiteral("satellite item %1 reads %2").arg(i).arg(satItem.data().toString());
        int k = 0;
        for (int t = 0; t < db.counts.iNumTp; ++t) {
            const TpRecord &tp = db.tps[static_cast<std::size_t>(t)];
            if (tp.u16SatIndex != i)
                continue;
            // Too few nodes or items are caught here, before place k is looked up in either of
            // them.
            if (k >= tree->treeModel().tpCount(i) || k >= r.tree()->model()->rowCount(satItem))
                return QStringLiteral("satellite %1 lacks transponder row %2").arg(i).arg(t);
            const QModelIndex item = tree->tpItem(i, k);
            // The node must hold the transponder's id, not its table row t. The two start out
            // equal but part after a delete: with row 5 gone, H4 sits in row 5 and still has id 6.
            if (item != r.tree()->model()->index(k, 0, satItem) || tree->treeModel().tpId(item) != tp.u16TpIndex)
                return QStringLiteral("satellite %1, place %2: node does not tie row %3")
                    .arg(i)
                    .arg(k)
                    .arg(t);
            // The label is formatted afresh with place k, so an item that kept its old position
            // number after a neighbour was moved or deleted is reported.
            const QString label = gbk::decode(formatTpLabel(unsigned(k), tp));
            if (r.tree()->model()->index(k, 0, satItem).data().toString() != label)
                return QStringLiteral("item reads %1, not %2").arg(r.tree()->model()->index(k, 0, satItem).data().toString(),
                                                                   label);
            ++k;
        }
        // The scan only proves that each record has an item. This comparison finds the reverse, an
        // item or node left over with no record behind it.
        if (k != tree->treeModel().tpCount(i) || k != r.tree()->model()->rowCount(satItem))
            return QStringLiteral("satellite %1 shows %2 transponders, has %3")
                .arg(i)
                .arg(r.tree()->model()->rowCount(satItem))
                .arg(k);
    }
    return {};
}

// Every program belongs to its transponder's satellite, and its key is its position.
QString tableMismatch(const UserDb &db)
{
    // Stops at the first difference, so a failure names the lowest bad row. With no programs the
    // loop does not run and the tables count as matching.
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        if (p.u16ProgIndex != r)
            return QStringLiteral("program row %1 has key %2").arg(r).arg(p.u16ProgIndex);
        // A program refers to its transponder by id, so the row has to be looked up; a negative
        // result means that no transponder has that id.
        const int tp = findTpRow(db, p.u16TpIndex);
        if (tp < 0)
            return QStringLiteral("program row %1 has no transponder").arg(r);
        if (db.tps[static_cast<std::size_t>(tp)].u16SatIndex != p.u16SatIndex)
            return QStringLiteral("program row %1 names satellite %2, its transponder %3")
                .arg(r)
                .arg(p.u16SatIndex)
                .arg(db.tps[static_cast<std::size_t>(tp)].u16SatIndex);
    }
    return {};
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: this way a
// difference ends the test itself and is reported at the test's own line. The do-while makes it a
// single statement.
#define VERIFY_VIEWS(r)                                                                      \
    do {                                                                                     \
        const QString treeDiff = treeMismatch(r);                                            \
        QVERIFY2(treeDiff.isEmpty(), qPrintable(treeDiff));                                  \
        const QString tableDiff = tableMismatch((r).db());                                   \
        QVERIFY2(tableDiff.isEmpty(), qPrintable(tableDiff));                                \
    } while (0)

QStringList childTexts(const QModelIndex &item)
{
    // The item must be valid, as an invalid index has no model to ask. The top level is therefore
    // read through rootItem(), which is an item of its own.
    QStringList texts;
    for (int i = 0; i < item.model()->rowCount(item); ++i)
        texts << item.model()->index(i, 0, item).data().toString();
    return texts;
}

// The transponder names under a satellite item, as the labels show them.
QStringList tpNames(const QModelIndex &satItem)
{
    QStringList names;
    // Splitting "[position:2   ]-[index:7   ]-[New one         ]-[12345]..." at "]-[" gives the
    // position as part 0, the index as part 1 and the name as part 2. Trimming removes the blanks
    // that pad the name.
    for (const QString &label : childTexts(satItem))
        names << label.section(u"]-["_qs, 2, 2).trimmed();
    return names;
}

QStringList messageTexts(const FakePrompts &p)
{
    // Caption and text are joined as "Notice: ...", in the order the messages were shown, so one
    // comparison covers the number of messages, their order and their wording.
    QStringList texts;
    for (const auto &m : p.messages)
        texts << m.caption + u": "_qs + m.text;
    return texts;
}

// Right-clicks item and picks the menu entry with this objectName.
void choose(MainRoad &r, QModelIndex item, const char *action)
{
    // The pick has to be set before the click, because the menu opens and is answered during it.
    // For the same reason a test queues its dialog answer before it calls choose().
    r.pickFromNextMenu(QString::fromLatin1(action));
    r.clickTree(item, Qt::RightButton);
}

// What a user can see or the file would hold, to show that nothing changed.
struct Snapshot
{
    QByteArray tables;
    QStringList tree;
    QStringList names;
    QStringList counters;

    static Snapshot of(const MainRoad &r)
    {
        Snapshot s;
        const UserDb &db = r.db();
        // QByteArray copies the bytes, so the snapshot keeps the earlier state while the tables go
        // on changing. Comparing the raw structure also catches a change in a field that no other
        // check reads.
        s.tables = QByteArray(reinterpret_cast<const char *>(&db), sizeof db);
        s.tree = r.treeTexts();
        s.names = r.names();
        s.counters = r.counters();
        return s;
    }
};

void compareSnapshots(const Snapshot &a, const Snapshot &b)
{
    // What the user sees is compared first, since QCOMPARE prints the differing values, while the
    // byte comparison at the end can only say that something changed. A failure here returns from
    // this function only: the calling test is marked failed but runs on.
    QCOMPARE(a.tree, b.tree);
    QCOMPARE(a.names, b.names);
    QCOMPARE(a.counters, b.counters);
    QVERIFY2(a.tables == b.tables, "the tables changed");
}

// Collects the diagnostics while it lives.
class DiagLines
{
public:
    DiagLines()
    {
        // The sink keeps a pointer to this object, so it must be replaced before the object is
        // gone; the destructor does that.
        setDiagSink([this](std::string_view text) {
            lines << QString::fromUtf8(text.data(), qsizetype(text.size()));
        });
    }
    ~DiagLines()
    {
        // Sends the diagnostics to standard output from here on; the sink that was set before this
        // object is not remembered. The length is passed on because a string_view need not end in
        // a null character.
        setDiagSink([](std::string_view text) {
            std::fwrite(text.data(), 1, text.size(), stdout);
        });
    }
    QStringList lines;
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, running the test once for each row added there. Every run builds its own MainRoad and
// opens its own tables, so no test relies on what another left in the document.
class TestTreeCommands : public QObject
{
    Q_OBJECT

private slots:
    void addSatellite_data();
    void addSatellite();
    void firstSatelliteOfAnEmptyList();
    void addRefusedWhenTableFull_data();
    void addRefusedWhenTableFull();
    void editSatellite();
    void deleteSatellite_data();
    void deleteSatellite();
    void moveSatellite_data();
    void moveSatellite();
    void addTransponder_data();
    void addTransponder();
    void addTransponderTakesAFreeId_data();
    void addTransponderTakesAFreeId();
    void duplicateTransponder_data();
    void duplicateTransponder();
    void editTransponder_data();
    void editTransponder();
    void deleteTransponder_data();
    void deleteTransponder();
    void deleteTransponderThatIsGoneKeepsItsItem();
    void moveTransponder_data();
    void moveTransponder();
    void moveRefused_data();
    void moveRefused();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void laterSatelliteAfterADelete();
};

void TestTreeCommands::addSatellite_data()
{
    // The clicked satellite varies while the expected place does not: the new satellite goes to
    // the end whichever one was clicked.
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("name");
    QTest::newRow("on the first") << 0 << u"Thor 5"_qs;
    QTest::newRow("on the middle, Chinese name") << 1 << u"亚太7号"_qs;
    QTest::newRow("on the last") << 2 << u"Eutelsat 7"_qs;
}

void TestTreeCommands::addSatellite()
{
    QFETCH(int, clicked);
    QFETCH(QString, name);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // Collapsed beforehand, so that the isExpanded check after the command shows that the command
    // itself opened the root.
    r.tree()->setExpanded(r.tree()->rootItem(), false);
    QString shownName;
    // The handler runs while the dialog is open, inside choose(), so the locals it captures by
    // reference are still alive. It reads the name before typing over it, which leaves the
    // dialog's own preset in shownName.
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        shownName = field<QLineEdit>(d, "nameEdit")->text();
        type(d, "nameEdit", name);
    }));

    choose(r, r.satItem(clicked), "actionAddSat");

    QCOMPARE(shownName, u"New Satellite"_qs); // the dialog opened for a new satellite
    QCOMPARE(childTexts(r.tree()->rootItem()), kSatNames + QStringList{name});
    QVERIFY(r.tree()->isExpanded(r.tree()->rootItem()));
    QCOMPARE(r.db().counts.iNumNet, 4);
    QCOMPARE(gbk::decodeField(r.db().sats[3].acName), name);
    QCOMPARE(r.db().sats[3].u16SatIndex, uint16_t(3));
    // The first counter is the number of satellites; the last one, used in later tests, is the
    // number of transponders.
    QCOMPARE(r.counters().first(), u"4"_qs);
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(r.app->doc().isModified());
    VERIFY_VIEWS(r);

    // The new satellite takes transponders like any other.
    r.prompts.dialogHandlers.enqueue(
        answers::ok([](QDialog &d) { type(d, "freqEdit", u"12000"_qs); }));
    // Only the frequency was typed, so the transponder keeps the name the dialog proposes, and
    // that is the "New Tp" read back from its label.
    choose(r, r.satItem(3), "actionAddTpToSat");
    QCOMPARE(tpNames(r.satItem(3)), QStringList{u"New Tp"_qs});
    VERIFY_VIEWS(r);
}

void TestTreeCommands::firstSatelliteOfAnEmptyList()
{
    MainRoad r;
    DbBuilder empty;
    QVERIFY(r.openBuilt(empty));
    r.prompts.dialogHandlers.enqueue(
        answers::ok([](QDialog &d) { type(d, "nameEdit", u"Thor 5"_qs); }));

    // There is no satellite item to click yet, so the menu is opened on the root item.
    choose(r, r.tree()->rootItem(), "actionAddSat");

    QCOMPARE(childTexts(r.tree()->rootItem()), QStringList{u"Thor 5"_qs});
    QCOMPARE(r.db().counts.iNumNet, 1);
    QCOMPARE(r.db().sats[0].u16SatIndex, uint16_t(0));
    QVERIFY(r.db().sats[0].u8Valid());
    QVERIFY(r.prompts.messages.isEmpty());
    VERIFY_VIEWS(r);

    // From there the list grows as any other: a transponder under the new satellite.
    r.prompts.dialogHandlers.enqueue(
        answers::ok([](QDialog &d) { type(d, "freqEdit", u"11747"_qs); }));
    choose(r, r.satItem(0), "actionAddTpToSat");
    QCOMPARE(tpNames(r.satItem(0)), QStringList{u"New Tp"_qs});
    VERIFY_VIEWS(r);
}

void TestTreeCommands::addRefusedWhenTableFull_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("table");
    // The row names give the table limits, which the test takes from kMaxSat and kMaxTp. The
    // second column is the part of the prompt that names the full table.
    QTest::newRow("100 satellites") << u"actionAddSat"_qs << u"satellite table is full"_qs;
    QTest::newRow("2500 transponders") << u"actionAddTpToSat"_qs
                                       << u"transponder table is full"_qs;
}

void TestTreeCommands::addRefusedWhenTableFull()
{
    QFETCH(QString, action);
    QFETCH(QString, table);
    MainRoad r;
    DbBuilder b;
    // Only the table under test is filled. The satellite case has kMaxSat satellites and one
    // transponder; the transponder case has two satellites that share kMaxTp transponders in turn
    // through t % 2. Both have at least two satellites, because the click goes to satellite 1.
    const bool sats = action == u"actionAddSat"_qs;
    for (int i = 0; i < (sats ? kMaxSat : 2); ++i)
        b.sat(QStringLiteral("Sat %1").arg(i));
    for (int t = 0; t < (sats ? 1 : kMaxTp); ++t)
        b.tp(t % 2, QStringLiteral("T%1").arg(t), uint16_t(3000 + t));
    QVERIFY(r.openBuilt(b));
    // An accepting answer is queued although no dialog is expected. If the command did open one,
    // it would be confirmed, and dialogsShown and the snapshot would both show it.
    r.prompts.dialogHandlers.enqueue(answers::ok());
    // Taken before any click, which works here because no programs were built: the right click
    // changes what is listed, but the list is empty either way.
    const Snapshot before = Snapshot::of(r);

    choose(r, r.satItem(1), qPrintable(action));

    // The entry is offered disabled, with the reason as its prompt: no record is typed in
    // vain.
    QAction *entry = r.frame->action(action);
    // The entry's state can still be read after the menu has closed, because the menu shows the
    // frame's own action.
    QVERIFY(!entry->isEnabled());
    QVERIFY2(entry->statusTip().contains(table), qPrintable(entry->statusTip()));
    QCOMPARE(r.prompts.dialogsShown, 0);
    QVERIFY(r.prompts.messages.isEmpty());
    compareSnapshots(before, Snapshot::of(r));
    QVERIFY(!r.app->doc().isModified());
    VERIFY_VIEWS(r);
}

void TestTreeCommands::editSatellite()
{
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // Kept to show that renaming the satellite leaves the items below it as they were, labels
    // included.
    const QStringList hotbirdTps = childTexts(r.satItem(1));
    const uint32_t currentProgram = r.es().u32CurIndex;
    QString shownName;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        shownName = field<QLineEdit>(d, "nameEdit")->text();
        type(d, "nameEdit", u"Hotbird 13E"_qs);
        type(d, "longitudeEdit", u"130"_qs);
    }));

    choose(r, r.satItem(1), "actionEditSat");

    QCOMPARE(shownName, u"Hotbird"_qs);
    QCOMPARE(childTexts(r.tree()->rootItem()), qsl({"Astra", "Hotbird 13E", "中星6B"}));
    QCOMPARE(childTexts(r.satItem(1)), hotbirdTps);
    const SatRecord &sat = r.db().sats[1];
    QCOMPARE(gbk::decodeField(sat.acName), u"Hotbird 13E"_qs);
    // The typed 130 is stored as it stands, without scaling.
    QCOMPARE(sat.u32Longitude, 130u);
    QCOMPARE(sat.u16SatIndex, uint16_t(1));
    // The satellite is the command's own input: the list's current program stays.
    QCOMPARE(r.es().u32CurIndex, currentProgram);
    QVERIFY(r.app->doc().isModified());
    VERIFY_VIEWS(r);
}

void TestTreeCommands::deleteSatellite_data()
{
    // filter: what the list showed before: "self" (the right-clicked satellite), "sat N"
    // or "tp N" (a transponder row), chosen before the command ran from the keyboard.
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<uint32_t>("filterSat");
    QTest::addColumn<uint32_t>("filterTp");

    // A right click lists the clicked satellite, so deleting it removes the very thing the list is
    // filtered by. The filter then falls back to kFilterAll and the programs of the other two
    // satellites appear.
    QTest::newRow("first, listed: all remain")
        << 0 << u"self"_qs << qsl({"h1tv", "c1tv", "h3r", "c1r"}) << kFilterAll << kFilterAll;
    QTest::newRow("middle, listed: all remain")
        << 1 << u"self"_qs << qsl({"a1tv", "a1r", "a2tv", "c1tv", "c1r"}) << kFilterAll
        << kFilterAll;
    // The satellite filter is a row, so it has to follow its satellite: 中星6B moves from row 2 to
    // row 1 when Astra goes. Left at 2, it would name a row that no longer exists.
    QTest::newRow("first while a later one is listed")
        << 0 << u"sat 2"_qs << qsl({"c1tv", "c1r"}) << 1u << kFilterAll;
    // A delete behind the listed satellite does not shift its row, so the filter stays 0.
    QTest::newRow("last while the first is listed")
        << 2 << u"sat 0"_qs << qsl({"a1tv", "a1r", "a2tv"}) << 0u << kFilterAll;
    // Id 5 is H3 of Hotbird and goes with its satellite, so this filter also falls back to
    // kFilterAll.
    QTest::newRow("while one of its transponders is listed")
        << 1 << u"tp 5"_qs << qsl({"a1tv", "a1r", "a2tv", "c1tv", "c1r"}) << kFilterAll
        << kFilterAll;
    // The transponder filter is an id and not a row, so it stays 4 although C1's record moves up
    // when Astra's two transponders go.
    QTest::newRow("while another's transponder is listed")
        << 0 << u"tp 4"_qs << qsl({"c1tv", "c1r"}) << kFilterAll << 4u;
}

void TestTreeCommands::deleteSatellite()
{
    QFETCH(int, deleted);
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QFETCH(uint32_t, filterSat);
    QFETCH(uint32_t, filterTp);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    QStringList remaining = kSatNames;
    remaining.removeAt(deleted);

    if (filter == u"self"_qs) {
        choose(r, r.satItem(deleted), "actionDeleteSat");
    } else {
        const int row = filter.section(u' ', 1).toInt();
        if (filter.startsWith(u"sat"_qs)) {
            r.clickTree(r.satItem(row));
        } else {
            // The tree finds a transponder by satellite and place, so the number from the data row
            // is translated: "tp 4" belongs to satellite 2, and the loop finds id 4 at place 0.
            // Comparing the id with a row works only because the two are equal in freshly built
            // tables.
            const int sat = r.db().tps[row].u16SatIndex;
            for (int k = 0; k < r.tree()->treeModel().tpCount(sat); ++k)
                if (r.tree()->treeModel().tpId(r.tpItem(sat, k)) == row)
                    r.clickTree(r.tpItem(sat, k));
        }
        // Chosen with the keyboard: the list keeps its filter.
        r.tree()->setCurrentIndex(r.satItem(deleted));
        // Triggering the action acts on the current item without the right click, which would have
        // replaced the filter that is being tested.
        r.frame->action(u"actionDeleteSat"_qs)->trigger();
    }

    QCOMPARE(childTexts(r.tree()->rootItem()), remaining);
    QCOMPARE(r.names(), listed);
    QCOMPARE(r.es().u32FilterSatId, filterSat);
    QCOMPARE(r.es().u32FilterTpId, filterTp);
    // With the filter gone the root becomes the current item, in agreement with a list that shows
    // all programs. In the other cases the current item is not checked.
    if (filterSat == kFilterAll && filterTp == kFilterAll)
        QCOMPARE(r.tree()->currentIndex(), r.tree()->rootItem());
    QCOMPARE(r.counters().first(), u"2"_qs);
    QCOMPARE(r.counters().last(), QString::number(r.db().counts.iNumTp));
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(r.app->doc().isModified());
    VERIFY_VIEWS(r);
}

void TestTreeCommands::moveSatellite_data()
{
    // filterRow: the satellite listed before; -1: the moved one (chosen by right click).
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterRow");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("listed");

    // Satellite places are typed counting from 1, so "3" is the last of three and row 0 ends up as
    // row 2.
    QTest::newRow("first to last") << 0 << u"3"_qs << -1
                                   << qsl({"Hotbird", "中星6B", "Astra"})
                                   << qsl({"a1tv", "a1r", "a2tv"});
    QTest::newRow("last to first") << 2 << u"1"_qs << -1
                                   << qsl({"中星6B", "Astra", "Hotbird"})
                                   << qsl({"c1tv", "c1r"});
    // Hotbird moves from row 1 to row 2 and pushes 中星6B from row 2 to row 1. The list must go on
    // showing 中星6B, so its filter has to change although that satellite was not the one moved.
    QTest::newRow("middle down while another is listed")
        << 1 << u"3"_qs << 2 << qsl({"Astra", "中星6B", "Hotbird"}) << qsl({"c1tv", "c1r"});
}

void TestTreeCommands::moveSatellite()
{
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(int, filterRow);
    QFETCH(QStringList, order);
    QFETCH(QStringList, listed);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // Only one satellite is opened, so the later checks can tell whether the expansion travelled
    // with the satellite or stayed at the row: Hotbird must still be open and Astra still closed.
    r.tree()->setExpanded(r.satItem(1), true); // Hotbird open
    QString hint;
    r.prompts.dialogHandlers.enqueue(answers::moveTo(typed, &hint));
    const QString moved = kSatNames.at(from);
    // Remembered by name, because the row changes with the move. The filter expected afterwards is
    // the place of this name in the new order.
    const QString listedSat = kSatNames.at(filterRow < 0 ? from : filterRow);

    if (filterRow < 0) {
        choose(r, r.satItem(from), "actionMoveSat");
    } else {
        r.clickTree(r.satItem(filterRow));
        r.tree()->setCurrentIndex(r.satItem(from));
        r.frame->action(u"actionMoveSat"_qs)->trigger();
    }

    QCOMPARE(hint, u"1-3"_qs);
    QCOMPARE(childTexts(r.tree()->rootItem()), order);
    QCOMPARE(r.names(), listed);
    QCOMPARE(r.es().u32FilterSatId, uint32_t(order.indexOf(listedSat)));
    QCOMPARE(r.tree()->currentIndex().data().toString(), moved);
    QVERIFY(r.tree()->isExpanded(r.satItem(order.indexOf(u"Hotbird"_qs))));
    QVERIFY(!r.tree()->isExpanded(r.satItem(order.indexOf(u"Astra"_qs))));
    QVERIFY(r.prompts.messages.isEmpty());
    QCOMPARE(r.app->doc().isModified(), order != kSatNames);
    VERIFY_VIEWS(r);

    // The programs are grouped by satellite in the new order.
    int lastSat = 0;
    for (int p = 0; p < r.db().numProgs(); ++p) {
        // The satellite rows must never fall from one program to the next. With Astra moved last
        // they read 0 0 1 1 2 2 2: Hotbird's two programs, 中星6B's two, then Astra's three. An
        // unchanged order is exempt, because the programs are interleaved as built.
        QVERIFY(r.db().progs[p].u16SatIndex >= lastSat || order == kSatNames);
        lastSat = r.db().progs[p].u16SatIndex;
    }
}

void TestTreeCommands::addTransponder_data()
{
    // clicked: "sat N" or "tp N" (row, whose satellite is preselected); chosen: the
    // satellite picked in the dialog, -1 to keep the preselection.
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("preselected");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("owner");
    // The owner is the chosen satellite if there is one, otherwise the preselected one. H2, row 3,
    // belongs to Hotbird, which is why row 1 is preselected in the other two cases.
    QTest::newRow("to the satellite") << u"sat 0"_qs << 0 << -1 << 0;
    QTest::newRow("beside a transponder") << u"tp 3"_qs << 1 << -1 << 1;
    QTest::newRow("beside a transponder, another satellite chosen") << u"tp 3"_qs << 1 << 2 << 2;
}

void TestTreeCommands::addTransponder()
{
    QFETCH(QString, clicked);
    QFETCH(int, preselected);
    QFETCH(int, chosen);
    QFETCH(int, owner);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // What an earlier command left behind names C1 of 中星6B; the click decides all the same.
    r.es().u32CurIndex = 4;
    int satShown = -1;
    QString indexShown;
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        // The preselection and the proposed index are read before anything is changed in the
        // dialog, since chooseValue below may replace the satellite.
        satShown = field<QComboBox>(d, "satCombo")->currentData().toInt();
        indexShown = field<QLineEdit>(d, "tpIndexEdit")->text();
        type(d, "nameEdit", u"New one"_qs);
        type(d, "freqEdit", u"12345"_qs);
        type(d, "symbolRateEdit", u"22000"_qs);
        chooseValue(d, "polCombo", 1);
        if (chosen >= 0)
            chooseValue(d, "satCombo", chosen);
    }));
    const int row = clicked.section(u' ', 1).toInt();
    // The new record goes into row 7, after all the others, so it is also the last of its
    // satellite: this count is the place where its item must appear. Astra has two transponders,
    // so there the new label reads position 2.
    const int before = r.tree()->model()->rowCount(r.satItem(owner));

    // The data rows name no transponder but row 3, so the item is fixed: Hotbird owns rows 1 and 3
    // first, which puts H2 at place 1.
    if (clicked.startsWith(u"sat"_qs))
        choose(r, r.satItem(row), "actionAddTpToSat");
    else
        choose(r, r.tpItem(1, 1), "actionAddTp"); // H2, row 3

    QCOMPARE(satShown, preselected);
    QCOMPARE(indexShown, u"7"_qs);
    QCOMPARE(r.db().counts.iNumTp, 8);
    const TpRecord &tp = r.db().tps[7];
    QCOMPARE(tp.u16SatIndex, uint16_t(owner));
    QCOMPARE(tp.u16TpIndex, uint16_t(7));
    QCOMPARE(tp.u16Freq, uint16_t(12345));
    QCOMPARE(tp.u16SymbolRate, uint16_t(22000));
    QCOMPARE(tp.u8Pol, uint8_t(1));
    QCOMPARE(r.tree()->model()->rowCount(r.satItem(owner)), before + 1);
    QCOMPARE(r.tree()->model()->index(before, 0, r.satItem(owner)).data().toString(),
             QStringLiteral("[position:%1   ]-[index:7   ]-[New one         ]-[12345]-[22000]"
                            "-[Horizontal]")
                 .arg(before));
    QVERIFY(r.tree()->isExpanded(r.satItem(owner)));
    // The next id is one past the id just given, so the following dialog proposes 8.
    QCOMPARE(r.es().u32NextTpId, 8u);
    QCOMPARE(r.counters().last(), u"8"_qs);
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(r.app->doc().isModified());
    VERIFY_VIEWS(r);
}

void TestTreeCommands::addTransponderTakesAFreeId_data()
{
    QTest::addColumn<uint32_t>("next");
    QTest::addColumn<int>("given");
    // Id 3 belongs to H2, so it cannot be given again; ids 0 to 6 are in use and 7 is the first
    // free one.
    QTest::newRow("next id already taken") << 3u << 7;
    // A transponder id has 16 bits and ends at 65535. Cut to that size 70000 would become 4464,
    // which is also free, so the expected 7 shows that the number is not simply truncated.
    QTest::newRow("next id past 16 bits") << 70000u << 7;
    // A free number is used as it is, even though it leaves a gap after 6.
    QTest::newRow("next id free") << 40u << 40;
}

void TestTreeCommands::addTransponderTakesAFreeId()
{
    QFETCH(uint32_t, next);
    QFETCH(int, given);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // Set after the tables are opened, so that it replaces the 7 that goes with these tables.
    r.es().u32NextTpId = next;
    r.prompts.dialogHandlers.enqueue(
        answers::ok([](QDialog &d) { type(d, "freqEdit", u"99"_qs); }));

    choose(r, r.satItem(2), "actionAddTpToSat");

    // The record is in row 7 whatever its id. With id 40 the two differ, and VERIFY_VIEWS then
    // shows that the tree ties its item by id.
    QCOMPARE(r.db().tps[7].u16TpIndex, uint16_t(given));
    QCOMPARE(r.es().u32NextTpId, uint32_t(given + 1));
    VERIFY_VIEWS(r);
}

void TestTreeCommands::duplicateTransponder_data()
{
    // H1 of Hotbird: 10971, 27500, Vertical, TP id 1. The right click is on A1 of Astra.
    QTest::addColumn<int>("sat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pol");
    QTest::addColumn<bool>("duplicate");
    // Satellite, frequency, symbol rate and polarization together make a duplicate. The name does
    // not count, and changing the satellite or the polarization alone is enough for the
    // transponder to be accepted.
    QTest::newRow("H1 again") << 1 << u"H1"_qs << 0 << true;
    QTest::newRow("H1 under another name") << 1 << u"Other"_qs << 0 << true;
    QTest::newRow("H1's values on another satellite") << 0 << u"H1"_qs << 0 << false;
    QTest::newRow("H1's values, other polarization") << 1 << u"H1"_qs << 1 << false;
}

void TestTreeCommands::duplicateTransponder()
{
    QFETCH(int, sat);
    QFETCH(QString, name);
    QFETCH(int, pol);
    QFETCH(bool, duplicate);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        type(d, "nameEdit", name);
        type(d, "freqEdit", u"10971"_qs);
        type(d, "symbolRateEdit", u"27500"_qs);
        chooseValue(d, "polCombo", pol);
        chooseValue(d, "satCombo", sat);
    }));
    // A1 is clicked before the snapshot, so the list already shows its programs and the right
    // click of the command does not count as a change.
    r.clickTree(r.tpItem(0, 0));
    const Snapshot before = Snapshot::of(r);
    DiagLines diag;

    choose(r, r.tpItem(0, 0), "actionAddTp");

    if (duplicate) {
        // The receiver's words, and a line with what went wrong and what to do.
        QCOMPARE(messageTexts(r.prompts),
                 QStringList{u"Notice: Error Occurred!\nThe satellite already has this "
                             "transponder (10971 MHz, 27500 kS/s, Vertical) as index 1. Change "
                             "the frequency, symbol rate or polarization."_qs});
        QCOMPARE(diag.lines.size(), 1);
        QVERIFY2(diag.lines.first().contains(u"10971/27500/Vertical"_qs)
                     && diag.lines.first().contains(u"TP 1 "_qs),
                 qPrintable(diag.lines.first()));
        compareSnapshots(before, Snapshot::of(r));
        // The refused transponder did not use up an id: the next one is still 7, the first after
        // ids 0 to 6.
        QCOMPARE(r.es().u32NextTpId, 7u);
        QVERIFY(!r.app->doc().isModified());
    } else {
        QVERIFY(r.prompts.messages.isEmpty());
        QCOMPARE(r.db().counts.iNumTp, 8);
        // An added record is the last in the table and so the last under its satellite, whichever
        // satellite that is.
        QCOMPARE(tpNames(r.satItem(sat)).last(), name);
    }
    VERIFY_VIEWS(r);
}

void TestTreeCommands::editTransponder_data()
{
    // The transponder edited, by satellite row and place; the satellite chosen; the
    // programs listed by a click on that satellite afterwards.
    QTest::addColumn<int>("sat");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("ownerTps");
    QTest::addColumn<QStringList>("ownerPrograms");

    // Frequency, symbol rate and polarization stay as they were, so the values in the dialog match
    // H3's own record. That must not be taken for a duplicate.
    QTest::newRow("same satellite, only the name")
        << 1 << 2 << u"11258"_qs << 1 << qsl({"H1", "H2", "Edited", "H4"})
        << qsl({"h1tv", "h3r"});
    QTest::newRow("same satellite, new frequency")
        << 1 << 2 << u"11259"_qs << 1 << qsl({"H1", "H2", "Edited", "H4"})
        << qsl({"h1tv", "h3r"});
    // The place under the new satellite follows the table order. H3 is row 5 and Astra's
    // transponders are rows 0 and 2, so it comes last.
    QTest::newRow("to another satellite, last in table order")
        << 1 << 2 << u"11258"_qs << 0 << qsl({"A1", "A2", "Edited"})
        << qsl({"a1tv", "a1r", "a2tv", "h3r"});
    // H1 is row 1, between A1 in row 0 and A2 in row 2, so its item has to be inserted in the
    // middle. Its program h1tv likewise stands between a1r and a2tv.
    QTest::newRow("to another satellite, between its transponders")
        << 1 << 0 << u"10971"_qs << 0 << qsl({"A1", "Edited", "A2"})
        << qsl({"a1tv", "a1r", "h1tv", "a2tv"});
    // A2 is row 2 and C1 is row 4, so the newcomer goes in front and C1's label has to move on
    // from position 0 to 1.
    QTest::newRow("to a later satellite") << 0 << 1 << u"12188"_qs << 2
                                          << qsl({"Edited", "C1"})
                                          << qsl({"a2tv", "c1tv", "c1r"});
}

void TestTreeCommands::editTransponder()
{
    QFETCH(int, sat);
    QFETCH(int, place);
    QFETCH(QString, freq);
    QFETCH(int, chosen);
    QFETCH(QStringList, ownerTps);
    QFETCH(QStringList, ownerPrograms);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    QModelIndex item = r.tpItem(sat, place);
    // The id is noted before the command, because it is what stays the same: satellite, place and
    // table row may all be different afterwards.
    const uint32_t id = uint32_t(r.tree()->treeModel().tpId(r.tpItem(sat, place)));
    r.prompts.dialogHandlers.enqueue(answers::ok([&](QDialog &d) {
        type(d, "nameEdit", u"Edited"_qs);
        type(d, "freqEdit", freq);
        chooseValue(d, "satCombo", chosen);
    }));

    choose(r, item, "actionEditTp");

    QVERIFY(r.prompts.messages.isEmpty());
    const TpRecord &tp = r.db().tps[findTpRow(r.db(), int(id))];
    QCOMPARE(tp.u16SatIndex, uint16_t(chosen));
    QCOMPARE(tp.u16Freq, uint16_t(freq.toUInt()));
    // The transponder's row moved: it is the chosen one, under its new satellite.
    const QModelIndex moved = r.tree()->treeModel().tpItemById(int(id));
    QCOMPARE(moved.parent(), r.satItem(chosen));
    QCOMPARE(r.tree()->currentIndex(), moved);
    QCOMPARE(tpNames(r.satItem(chosen)), ownerTps);
    // The list shows the transponder's new text for its programs.
    const QString label = gbk::decode(tpLabel(r.db(), int(id)));
    QVERIFY(label.startsWith(u"Edited-"_qs + freq));
    // The right click listed the edited transponder's programs, so every row of the list must
    // carry the new text in its transponder column.
    for (int row = 0; row < r.names().size(); ++row)
        QCOMPARE(r.column(int(ProgColumn::TpIndex)).at(row), label);
    QVERIFY(r.app->doc().isModified());
    VERIFY_VIEWS(r);

    // Lists by satellite and so reads the satellite stored in the programs: they must have
    // followed their transponder to its new owner.
    r.clickTree(r.satItem(chosen));
    QCOMPARE(r.names(), ownerPrograms);
}

void TestTreeCommands::deleteTransponder_data()
{
    // filterTp: the transponder listed before, -1: the deleted one (right click).
    QTest::addColumn<int>("filterTp");
    QTest::addColumn<QStringList>("listed");
    // H3 is deleted while it is listed, so the list goes back to all programs, which are the seven
    // built here less h3r.
    QTest::newRow("listed") << -1 << qsl({"a1tv", "a1r", "h1tv", "a2tv", "c1tv", "c1r"});
    QTest::newRow("another listed") << 4 << qsl({"c1tv", "c1r"});
}

void TestTreeCommands::deleteTransponder()
{
    QFETCH(int, filterTp);
    QFETCH(QStringList, listed);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));

    // H3 (row 5, place 2 under Hotbird) carries the radio program h3r.
    if (filterTp < 0) {
        choose(r, r.tpItem(1, 2), "actionDeleteTp");
    } else {
        r.clickTree(r.tpItem(2, 0)); // C1
        r.tree()->setCurrentIndex(r.tpItem(1, 2));
        r.frame->action(u"actionDeleteTp"_qs)->trigger();
    }

    QCOMPARE(tpNames(r.satItem(1)), qsl({"H1", "H2", "H4"}));
    // H4 moves up from place 3 to place 2 but keeps its index 6: a delete renumbers the places,
    // not the ids.
    QVERIFY(childTexts(r.satItem(1)).last().startsWith(u"[position:2   ]-[index:6"_qs));
    // As the remaining ids are not renumbered, no other transponder has taken over id 5.
    QCOMPARE(findTpRow(r.db(), 5), -1);
    QCOMPARE(r.names(), listed);
    QCOMPARE(r.es().u32FilterTpId, filterTp < 0 ? kFilterAll : uint32_t(filterTp));
    if (filterTp < 0)
        QCOMPARE(r.tree()->currentIndex(), r.tree()->rootItem());
    // Three satellites, four tv and two radio programs, six programs in all and six transponders:
    // one radio program and one transponder fewer than were built.
    QCOMPARE(r.counters(), qsl({"3", "4", "2", "6", "6"}));
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(r.app->doc().isModified());
    VERIFY_VIEWS(r);
}

void TestTreeCommands::deleteTransponderThatIsGoneKeepsItsItem()
{
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // The tables changed behind the tree's back: no transponder has H2's id any more.
    r.db().tps[3].u16TpIndex = 999;
    // Clicked before the snapshot, so that the change of list caused by selecting H2 is already
    // part of it.
    r.clickTree(r.tpItem(1, 1));
    const Snapshot before = Snapshot::of(r);

    choose(r, r.tpItem(1, 1), "actionDeleteTp");

    // The entry is offered disabled: no transponder has the item's index.
    QVERIFY(!r.frame->action(u"actionDeleteTp"_qs)->isEnabled());
    QVERIFY(r.prompts.messages.isEmpty());
    // The item stays in place although its record cannot be found. The tree and the tables differ
    // on purpose here, which is why VERIFY_VIEWS is not used.
    QCOMPARE(tpNames(r.satItem(1)), qsl({"H1", "H2", "H3", "H4"}));
    QCOMPARE(r.tree()->treeModel().tpCount(1), 4);
    compareSnapshots(before, Snapshot::of(r));
    QVERIFY(!r.app->doc().isModified());
}

void TestTreeCommands::moveTransponder_data()
{
    // Hotbird's transponders H1 H2 H3 H4, places 0 to 3.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("order");
    // Transponder places count from 0, and the typed number is the place the item has after the
    // move. In the next row H1 goes from 0 to 2, so H2 and H3 each move up by one.
    QTest::newRow("last to first") << 3 << u"0"_qs << qsl({"H4", "H1", "H2", "H3"});
    QTest::newRow("first down two") << 0 << u"2"_qs << qsl({"H2", "H3", "H1", "H4"});
    QTest::newRow("one up") << 2 << u"1"_qs << qsl({"H1", "H3", "H2", "H4"});
    QTest::newRow("first to last") << 0 << u"3"_qs << qsl({"H2", "H3", "H4", "H1"});
}

void TestTreeCommands::moveTransponder()
{
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QStringList, order);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // A persistent index follows its item when rows move and becomes invalid when its row is
    // removed. The checks below therefore also show that the item was moved and not replaced by a
    // new one.
    const QPersistentModelIndex item = r.tpItem(1, from);
    QString hint;
    r.prompts.dialogHandlers.enqueue(answers::moveTo(typed, &hint));

    choose(r, item, "actionMoveTp");

    QCOMPARE(hint, u"0-3"_qs);
    QCOMPARE(tpNames(r.satItem(1)), order);
    QCOMPARE(r.tree()->currentIndex(), QModelIndex(item));
    QCOMPARE(item.row(), typed.toInt());
    // The move reorders records in a table that all satellites share, so the order under another
    // satellite is checked as well.
    QCOMPARE(tpNames(r.satItem(0)), qsl({"A1", "A2"}));
    QVERIFY(r.prompts.messages.isEmpty());
    QVERIFY(r.app->doc().isModified());
    // The labels count places 0 to 3 again and the table order agrees with the tree.
    VERIFY_VIEWS(r);
}

void TestTreeCommands::moveRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The item is Hotbird, row 1, or its transponder H2 at place 1. Satellites count from 1 and
    // transponders from 0, so Hotbird's own place is "2" and H2's is "1", and "4" is one past the
    // end for both.
    QTest::newRow("satellite to 0") << u"actionMoveSat"_qs << u"0"_qs
                                    << u"Notice: Enter a number from 1 to 3."_qs;
    QTest::newRow("satellite past the last") << u"actionMoveSat"_qs << u"4"_qs
                                             << u"Notice: Enter a number from 1 to 3."_qs;
    // Refused in the dialog itself, which stays open for another place.
    QTest::newRow("satellite to its own place")
        << u"actionMoveSat"_qs << u"2"_qs
        << u"Notice: The satellite is already at place 2, so moving it there would change "
           "nothing.\nEnter another place, or choose Cancel to leave it where it is."_qs;
    QTest::newRow("transponder to its own place")
        << u"actionMoveTp"_qs << u"1"_qs
        << u"Notice: The transponder is already at place 1, so moving it there would change "
           "nothing.\nEnter another place, or choose Cancel to leave it where it is."_qs;
    QTest::newRow("transponder to the count") << u"actionMoveTp"_qs << u"4"_qs
                                              << u"Notice: Enter a number from 0 to 3."_qs;
}

void TestTreeCommands::moveRefused()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    const bool sat = action == u"actionMoveSat"_qs;
    QModelIndex item = sat ? r.satItem(1) : r.tpItem(1, 1);
    // Selecting the item first keeps the filter change out of the comparison; the right click that
    // follows selects the same item again.
    r.clickTree(item);
    const Snapshot before = Snapshot::of(r);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(typed));

    choose(r, item, qPrintable(action));

    // Exactly one message is expected, so a value refused twice or reported in two ways fails here
    // too.
    QCOMPARE(messageTexts(r.prompts), QStringList{message});
    compareSnapshots(before, Snapshot::of(r));
    QVERIFY(!r.app->doc().isModified());
}

void TestTreeCommands::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("onTp");
    QTest::newRow("add satellite") << u"actionAddSat"_qs << false;
    QTest::newRow("edit satellite") << u"actionEditSat"_qs << false;
    QTest::newRow("move satellite") << u"actionMoveSat"_qs << false;
    QTest::newRow("add transponder") << u"actionAddTp"_qs << true;
    QTest::newRow("edit transponder") << u"actionEditTp"_qs << true;
    QTest::newRow("move transponder") << u"actionMoveTp"_qs << true;
}

void TestTreeCommands::cancelChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(bool, onTp);
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    QModelIndex item = onTp ? r.tpItem(1, 1) : r.satItem(1);
    r.clickTree(item);
    const Snapshot before = Snapshot::of(r);
    // The next id is not part of the snapshot, so it is compared separately: a cancelled add must
    // not use up a number.
    const uint32_t nextTpId = r.es().u32NextTpId;
    // The user changes fields, then thinks better of it.
    r.prompts.dialogHandlers.enqueue(answers::cancel([](QDialog &d) {
        // One handler serves all the dialogs, and a dialog need not have both fields. findChild
        // returns null for a missing one, which is then left out.
        if (auto *name = d.findChild<QLineEdit *>(u"nameEdit"_qs))
            dlgtest::retype(name, u"Changed"_qs);
        if (auto *to = d.findChild<QLineEdit *>(u"moveToEdit"_qs))
            dlgtest::retype(to, u"2"_qs);
    }));

    choose(r, item, qPrintable(action));

    QCOMPARE(r.prompts.dialogsShown, 1);
    QVERIFY(r.prompts.messages.isEmpty());
    compareSnapshots(before, Snapshot::of(r));
    QCOMPARE(r.es().u32NextTpId, nextTpId);
    QCOMPARE(r.tree()->currentIndex(), item);
    QVERIFY(!r.app->doc().isModified());
    VERIFY_VIEWS(r);
}

void TestTreeCommands::laterSatelliteAfterADelete()
{
    MainRoad r;
    DbBuilder b = threeSats();
    QVERIFY(r.openBuilt(b));
    // Astra's delete shifts the rows of both remaining satellites. The commands that follow reach
    // their items through the shifted nodes, which a single delete test does not try.
    choose(r, r.satItem(0), "actionDeleteSat");
    // Hotbird is row 0 now, 中星6B row 1.
    r.prompts.dialogHandlers.enqueue(answers::moveTo(u"0"_qs));
    // H4 is still at place 3 under Hotbird, although Hotbird is now row 0. Moving it to place 0
    // pushes the other three down by one.
    choose(r, r.tpItem(0, 3), "actionMoveTp");
    QCOMPARE(tpNames(r.satItem(0)), qsl({"H4", "H1", "H2", "H3"}));
    VERIFY_VIEWS(r);

    // C1 is the satellite's only transponder. The satellite stays as an item without children, and
    // C1's two programs must go with it, or the table check would find programs without a
    // transponder.
    choose(r, r.tpItem(1, 0), "actionDeleteTp");
    QCOMPARE(r.tree()->model()->rowCount(r.satItem(1)), 0);
    QCOMPARE(tpNames(r.satItem(0)), qsl({"H4", "H1", "H2", "H3"}));
    VERIFY_VIEWS(r);

    r.clickTree(r.satItem(0));
    // H4 comes first among the transponders now but has no programs, so the list still starts with
    // h1tv.
    QCOMPARE(r.names(), qsl({"h1tv", "h3r"}));
    QVERIFY(r.prompts.messages.isEmpty());
}

// Makes the main function with the application object that the windows and dialogs need. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestTreeCommands)
#include "tst_treecommands.moc"
