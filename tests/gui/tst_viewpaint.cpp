// What the program list and the tree paint: the cell delegate draws every look's cells as
// the style's own delegate draws them, and a refill or a rebuild paints each view once.

#include "helpers/MainRoadFixture.h"

#include "commands/AppLooks.h"
#include "views/CQVTTreeView.h"
#include "views/CellDelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lets every posted event, zero-time timer and paint of the last change run.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

// Texts that take every path of the delegate: short numbers, names that fit, names elided
// in the narrow name columns, Chinese, trailing spaces, markup that must stay plain text,
// and a control character (drawn by the style itself).
DbBuilder paintList()
{
    DbBuilder b;
    const int astra = b.sat(QStringLiteral("Astra 19.2E"));
    const int chinaSat = b.sat(QStringLiteral("中星6B"));
    const int tpA = b.tp(astra, QStringLiteral("Tp A"), 11747, 27500, 1);
    const int tpB = b.tp(astra, QStringLiteral("Transponder Long"), 12188, 22000, 0);
    const int tpC = b.tp(chinaSat, QStringLiteral("中央台"), 3840, 27500, 1);
    b.prog(tpA, QStringLiteral("ZDF"), 1, 101);
    b.prog(tpA, QStringLiteral("Deutschlandfunk Kultur"), 2, 102);
    b.prog(tpB, QStringLiteral("<b>Arte</b> HD"), 1, 65535);
    b.prog(tpB, QStringLiteral("WWWWWWWWWWWWWWWW"), 1, 7);
    b.prog(tpC, QStringLiteral("中央电视台综合频道"), 1, 201);
    b.prog(tpC, QStringLiteral("中国之声  "), 2, 202);
    b.prog(tpC, QStringLiteral("Tab\there"), 1, 203);
    for (int i = 0; i < 20; ++i)
        b.prog(tpA, QStringLiteral("Program %1").arg(i), i % 2 + 1, uint16_t(1000 + i));
    return b;
}

} // namespace

class TestViewPaint : public QObject
{
    Q_OBJECT

private slots:
    void cellsLookAsTheStyleDrawsThem();
    void refillPaintsTheListOnce();
    void rebuildPaintsTheTreeOnce();
};

// For each look the list and the tree are grabbed with the style's delegate and with the
// cell delegate. Both draw the same glyphs at the same positions with the same pens, so the
// images must be equal pixel for pixel: no tolerance.
void TestViewPaint::cellsLookAsTheStyleDrawsThem()
{
    MainRoad r;
    DbBuilder b = paintList();
    QVERIFY(r.openBuilt(b));
    r.frame->resize(1000, 700);
    // A selected row, a current cell with its focus frame, an open satellite with its
    // transponders and the tree's current item.
    r.list()->setFocus();
    r.list()->selectionModel()->select(r.list()->model().index(2, 0),
                                       QItemSelectionModel::ClearAndSelect
                                           | QItemSelectionModel::Rows);
    r.list()->selectionModel()->setCurrentIndex(r.list()->model().index(4, 1),
                                                QItemSelectionModel::NoUpdate);
    r.tree()->expand(r.satItem(1));
    r.tree()->setCurrentIndex(r.tpItem(1, 0));
    // The names' columns as a user may widen one and narrow another.
    r.list()->setColumnWidth(static_cast<int>(ProgColumn::ServiceName), 150);

    // The style's own drawing of the same texts: the tree's transponder items show their
    // shown label, not the whole one.
    struct StyleDelegate : QStyledItemDelegate
    {
        void initStyleOption(QStyleOptionViewItem *option,
                             const QModelIndex &index) const override
        {
            QStyledItemDelegate::initStyleOption(option, index);
            const QVariant shown = index.data(CQVTTreeView::ShownLabelRole);
            if (shown.isValid())
                option->text = shown.toString();
        }
    } styleDelegate;
    const auto grabBoth = [&styleDelegate](QAbstractItemView *view) {
        QAbstractItemDelegate *own = view->itemDelegate();
        QVERIFY(qobject_cast<CellDelegate *>(own));
        view->setItemDelegate(&styleDelegate);
        const QImage expected = view->viewport()->grab().toImage();
        view->setItemDelegate(own);
        const QImage actual = view->viewport()->grab().toImage();
        QCOMPARE(actual.size(), expected.size());
        if (actual != expected) {
            int differing = 0;
            for (int y = 0; y < actual.height(); ++y) {
                for (int x = 0; x < actual.width(); ++x)
                    differing += actual.pixel(x, y) != expected.pixel(x, y);
            }
            expected.save(QDir::temp().filePath(view->objectName() + QStringLiteral("-style.png")));
            actual.save(QDir::temp().filePath(view->objectName() + QStringLiteral("-cells.png")));
            QFAIL(qPrintable(QStringLiteral("%1: %2 pixels differ (images in %3)")
                                 .arg(view->objectName())
                                 .arg(differing)
                                 .arg(QDir::tempPath())));
        }
    };
    for (const int look : AppLooks::lookIds()) {
        AppLooks::applyLook(look, r.frame.get());
        settle();
        qInfo("look %d", look);
        grabBoth(r.list());
        grabBoth(r.tree());
    }
}

void TestViewPaint::refillPaintsTheListOnce()
{
    MainRoad r;
    DbBuilder b = paintList();
    QVERIFY(r.openBuilt(b));
    settle();
    PaintCounter list(r.list()->viewport());
    r.clickTree(r.satItem(0));
    settle();
    QCOMPARE(list.paints, 1);
    list.paints = 0;
    r.clickTree(r.tree()->rootItem());
    settle();
    QCOMPARE(list.paints, 1);
}

void TestViewPaint::rebuildPaintsTheTreeOnce()
{
    MainRoad r;
    DbBuilder b = paintList();
    QVERIFY(r.openBuilt(b));
    settle();
    PaintCounter tree(r.tree()->viewport());
    PaintCounter list(r.list()->viewport());
    // Opening again rebuilds the tree and refills the list.
    QVERIFY(r.openThroughMenu(r.path(QStringLiteral("userdb.bin"))));
    settle();
    QCOMPARE(tree.paints, 1);
    QCOMPARE(list.paints, 1);
}

QTEST_MAIN(TestViewPaint)
#include "tst_viewpaint.moc"
