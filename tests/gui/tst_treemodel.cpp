// The tree's model over the tables: its rows under QAbstractItemModelTester, the patches an
// edit makes (rows that stay keep their persistent indexes), and the tree through a run of
// document edits, undos and redos.

#include "helpers/MainRoadFixture.h"

#include "views/SatTreeModel.h"

#include <QAbstractItemModelTester>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

using Edit = std::function<void(UserDb &)>;

// The transponder indexes under each satellite, "0 2|1" for two satellites.
QString shape(const SatTreeModel &m)
{
    QStringList sats;
    for (int s = 0; s < m.satCount(); ++s) {
        QStringList ids;
        for (int k = 0; k < m.tpCount(s); ++k)
            ids << QString::number(m.tpId(m.tpItem(s, k)));
        sats << ids.join(QLatin1Char(' '));
    }
    return sats.join(QLatin1Char('|'));
}

// Two satellites: "A" with transponders 0, 1, 2, 3 and "B" with 4.
DbBuilder twoSats()
{
    DbBuilder b;
    const int a = b.sat(QStringLiteral("A"));
    const int bb = b.sat(QStringLiteral("B"));
    for (int i = 0; i < 4; ++i)
        b.tp(a, QStringLiteral("T%1").arg(i), static_cast<uint16_t>(11000 + i));
    b.tp(bb, QStringLiteral("T4"), 12000);
    return b;
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndLabels();
    void patches_data();
    void patches();
    void documentEditsUnderTester();
};

void TestTreeModel::rowsAndLabels()
{
    DbBuilder b = twoSats();
    SatTreeModel m(b.db());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m.rowCount(), 0); // nothing before the first reading, not even the root
    m.reload(2, 5);
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.rootItem().data().toString(), QStringLiteral("All Service"));
    QCOMPARE(m.rowCount(m.rootItem()), 2);
    QCOMPARE(shape(m), QStringLiteral("0 1 2 3|4"));
    QCOMPARE(m.kind(m.rootItem()), SatTreeModel::Kind::Root);
    QCOMPARE(m.kind(m.satItem(1)), SatTreeModel::Kind::Satellite);
    QCOMPARE(m.kind(m.tpItem(0, 3)), SatTreeModel::Kind::Transponder);
    QCOMPARE(m.kind(QModelIndex()), SatTreeModel::Kind::None);
    QVERIFY(!m.satItem(2).isValid());
    QVERIFY(!m.tpItem(1, 1).isValid());
    QCOMPARE(m.satRow(m.tpItem(1, 0)), 1);
    QCOMPARE(m.tpItemById(4), m.tpItem(1, 0));
    QCOMPARE(m.tpItem(0, 2).parent(), m.satItem(0));
    QCOMPARE(m.satItem(0).parent(), m.rootItem());

    // Labels are read from the table when asked: a rename shows without a refill.
    gbk::storeField(b.db().tps[1].acName, QStringLiteral("Renamed"));
    const QModelIndex tp = m.tpItem(0, 1);
    QVERIFY(tp.data().toString().startsWith(
        QStringLiteral("[position:1   ]-[index:1   ]-[Renamed ")));
    QCOMPARE(tp.data(Qt::ToolTipRole), tp.data());
    QCOMPARE(tp.data(SatTreeModel::ShownLabelRole).toString(), QStringLiteral("11001 V 27500  Renamed"));
    QCOMPARE(m.satItem(1).data().toString(), QStringLiteral("B"));
    QVERIFY(!(m.flags(m.rootItem()) & Qt::ItemIsDragEnabled));
    QVERIFY(m.flags(m.tpItem(0, 0)) & Qt::ItemIsDragEnabled);
}

void TestTreeModel::patches_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("kept"); // a transponder whose persistent index follows it

    auto moveRow = [](int from, int to) {
        return Edit([from, to](UserDb &db) {
            EditState es;
            QVERIFY(cmd::moveTransponderToPosition(db, es, db.tps[from].u16TpIndex, to).ok());
        });
    };
    QTest::newRow("moved down") << moveRow(0, 3) << QStringLiteral("1 2 3 0|4") << 0;
    QTest::newRow("moved up") << moveRow(3, 1) << QStringLiteral("0 3 1 2|4") << 3;
    QTest::newRow("swapped neighbours") << moveRow(1, 2) << QStringLiteral("0 2 1 3|4") << 1;
    QTest::newRow("deleted") << Edit([](UserDb &db) {
        EditState es;
        QVERIFY(cmd::deleteTransponder(db, es, 1).ok());
    }) << QStringLiteral("0 2 3|4") << 3;
    QTest::newRow("added") << Edit([](UserDb &db) {
        TpRecord rec = db.tps[4];
        rec.u16Freq = 12500;
        rec.u16TpIndex = 9;
        EditState es;
        QVERIFY(cmd::addTp(db, es, rec).ok());
    }) << QStringLiteral("0 1 2 3|4 9") << 4;
    QTest::newRow("to another satellite") << Edit([](UserDb &db) {
        TpRecord rec = db.tps[2];
        rec.u16SatIndex = 1;
        EditState es;
        QVERIFY(cmd::editTp(db, es, 2, rec).ok());
    }) << QStringLiteral("0 1 3|2 4") << 3;
    QTest::newRow("renamed only") << Edit([](UserDb &db) {
        gbk::storeField(db.tps[0].acName, QStringLiteral("New"));
    }) << QStringLiteral("0 1 2 3|4") << 0;
    QTest::newRow("a satellite added: read again") << Edit([](UserDb &db) {
        SatRecord rec = db.sats[0];
        EditState es;
        QVERIFY(cmd::addSat(db, es, rec).ok());
    }) << QStringLiteral("0 1 2 3|4|") << -1;
}

void TestTreeModel::patches()
{
    QFETCH(Edit, edit);
    QFETCH(QString, after);
    QFETCH(int, kept);

    DbBuilder b = twoSats();
    SatTreeModel m(b.db());
    m.reload(2, 5);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QPersistentModelIndex keep = kept >= 0 ? QPersistentModelIndex(m.tpItemById(kept))
                                                 : QPersistentModelIndex();
    const QPersistentModelIndex sat = m.satItem(1);
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    edit(b.db());
    m.update();

    QCOMPARE(shape(m), after);
    if (kept >= 0) {
        // Rows of records that stay are the same rows: the view keeps them chosen and open.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(QModelIndex(keep), m.tpItemById(kept));
        QCOMPARE(QModelIndex(sat), m.satItem(1));
    } else {
        QCOMPARE(resets.count(), 1);
    }
    for (int s = 0; s < m.satCount(); ++s) {
        for (int k = 0; k < m.tpCount(s); ++k) {
            const QString label = m.tpItem(s, k).data().toString();
            QVERIFY2(label.startsWith(QStringLiteral("[position:%1 ").arg(k)), qPrintable(label));
        }
    }
}

void TestTreeModel::documentEditsUnderTester()
{
    MainRoad r;
    DbBuilder b = twoSats();
    QVERIFY(r.openBuilt(b));
    QAbstractItemModelTester tester(r.tree()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    const SatTreeModel &m = r.tree()->treeModel();
    CQVTDoc &doc = r.app->doc();
    auto apply = [&doc](const std::function<cmd::Result(UserDb &, EditState &)> &command) {
        QVERIFY(doc.apply(u"test"_qs, command).ok());
    };
    r.tree()->expand(r.satItem(0));
    r.clickTree(r.tpItem(0, 1));

    apply([](UserDb &db, EditState &es) { return cmd::moveTransponderToPosition(db, es, 1, 3); });
    QCOMPARE(shape(m), QStringLiteral("0 2 3 1|4"));
    QCOMPARE(r.tree()->currentIndex(), m.tpItemById(1)); // the moved one stays chosen
    apply([](UserDb &db, EditState &es) { return cmd::deleteTransponder(db, es, 2); });
    apply([](UserDb &db, EditState &es) { return cmd::moveSatellite(db, es, 0, 1); });
    QCOMPARE(shape(m), QStringLiteral("4|0 3 1"));
    QVERIFY(r.tree()->isExpanded(r.satItem(1))); // open by name where it went
    apply([](UserDb &db, EditState &es) { return cmd::deleteSatellite(db, es, 0); });
    QCOMPARE(shape(m), QStringLiteral("0 3 1"));

    // Each undo puts the rows back; satellite "A" stays open wherever it stands.
    const QStringList steps = {QStringLiteral("4|0 3 1"), QStringLiteral("0 3 1|4"),
                               QStringLiteral("0 2 3 1|4"), QStringLiteral("0 1 2 3|4")};
    for (const QString &want : steps) {
        doc.undoStack()->undo();
        QCOMPARE(shape(m), want);
        QVERIFY(r.tree()->isExpanded(r.satItem(want.startsWith(u'4') ? 1 : 0)));
    }
    for (int i = 0; i < steps.size(); ++i)
        doc.undoStack()->redo();
    QCOMPARE(shape(m), QStringLiteral("0 3 1"));
}

QTEST_MAIN(TestTreeModel)
#include "tst_treemodel.moc"
