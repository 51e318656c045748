// The whole largest list selected with Ctrl+A (7,970 programs): Delete, Move Program,
// Rename Programs, Set Field and a copy from a source list act on every selected program,
// not on a part of them. Each saved file is compared with qvt-cli's op given every key,
// byte for byte, and one undo gives the tables back.

#include "helpers/CommandAnswers.h"
#include "helpers/MainRoadFixture.h"

#include "commands/BulkCommands.h"
#include "commands/SourceCommands.h"
#include "db/demo.h"
#include "dialogs/BulkScope.h"
#include "dialogs/RenameProgramsDialog.h"
#include "dialogs/SetFieldDialog.h"
#include "views/SourceListPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include <cstring>

namespace {

QByteArray tableBytes(const UserDb &db)
{
    return QByteArray(reinterpret_cast<const char *>(&db), sizeof(UserDb));
}

// "0,1,...,n-1" from first on: every key of a list of n programs, as qvt-cli takes them.
QString keyList(int n, int first = 0)
{
    QStringList keys;
    for (int k = first; k < n; ++k)
        keys << QString::number(k);
    return keys.join(u',');
}

const ProgRecord &prog(const MainRoad &r, int row)
{
    return r.db().progs[static_cast<std::size_t>(row)];
}

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_road.reset(); }

    void deleteRemovesEveryProgram();
    void moveTakesTheWholeBlock();
    void renameRenamesEveryProgram();
    void setFieldSetsEveryProgram();
    void copyBringsEveryProgram();

private:
    // Ctrl+A in the list: every program is the selection the commands get.
    void selectAll();
    // Saves, compares with qvt-cli's ops on in.bin, undoes and checks the tables are back.
    void compareAndUndo(const QStringList &ops);

    std::unique_ptr<MainRoad> m_road;
    QByteArray m_before;
};

void TestSelection::init()
{
    m_road = std::make_unique<MainRoad>();
    DbBuilder b;
    makeDemoDb(b.db(), true);
    QVERIFY(m_road->openBuilt(b, QStringLiteral("in.bin")));
    QCOMPARE(m_road->db().numProgs(), kMaxProg);
    m_before = tableBytes(m_road->db());
}

void TestSelection::selectAll()
{
    MainRoad &r = *m_road;
    r.list()->setFocus();
    QTest::keyClick(r.list(), Qt::Key_A, Qt::ControlModifier);
    const QList<uint32_t> keys = r.selectedKeys();
    QCOMPARE(int(keys.size()), kMaxProg);
    QCOMPARE(keys.front(), 0u);
    QCOMPARE(keys.back(), uint32_t(kMaxProg - 1));
}

void TestSelection::compareAndUndo(const QStringList &ops)
{
    MainRoad &r = *m_road;
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    compareSaveWithCli(r, ops);
    if (QTest::currentTestFailed())
        return;
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == m_before);
}

void TestSelection::deleteRemovesEveryProgram()
{
    MainRoad &r = *m_road;
    selectAll();
    r.pickFromNextMenu(QStringLiteral("actionDeleteProg"));
    r.clickList(5, Qt::RightButton);
    QCOMPARE(r.db().numProgs(), 0);
    QCOMPARE(r.list()->model().rowCount(), 0);
    QCOMPARE(r.app->doc().undoStack()->undoText(),
             QStringLiteral("Delete %1 programs").arg(kMaxProg));
    compareAndUndo({QStringLiteral("prog-delete:") + keyList(kMaxProg)});
}

void TestSelection::moveTakesTheWholeBlock()
{
    MainRoad &r = *m_road;
    const QStringList before = r.names();
    // With every program selected the block fills the list already; without the first
    // program, the other 7,969 go to the top and it ends last.
    selectAll();
    r.clickList(0, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(int(r.selectedKeys().size()), kMaxProg - 1);
    r.prompts.dialogHandlers.enqueue(answers::moveTo(QStringLiteral("1")));
    r.pickFromNextMenu(QStringLiteral("actionMoveProg"));
    r.clickList(5, Qt::RightButton);
    QStringList expected = before.mid(1);
    expected << before.front();
    QCOMPARE(r.names(), expected);
    // The moved block is selected again, all of it.
    QCOMPARE(int(r.selectedKeys().size()), kMaxProg - 1);
    compareAndUndo({QStringLiteral("prog-move:%1:1").arg(keyList(kMaxProg, 1))});
}

void TestSelection::renameRenamesEveryProgram()
{
    MainRoad &r = *m_road;
    selectAll();
    int inPreview = -1;
    int renamed = -1;
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<RenameProgramsDialog &>(dialog);
        d.scopeChoice()->selectedButton()->setChecked(true);
        // Every name has a space between its words and its number.
        d.findEdit()->setText(QStringLiteral(" "));
        d.replaceEdit()->setText(QStringLiteral("_"));
        // The preview follows the rule once typing pauses.
        if (!QTest::qWaitFor([&d] { return !d.previewPending(); }))
            return int(QDialog::Rejected);
        inPreview = d.previewTable()->model()->rowCount();
        renamed = d.plan().renamed;
        if (!d.okButton()->isEnabled())
            return int(QDialog::Rejected);
        d.accept();
        return int(QDialog::Accepted);
    });
    r.frame->bulkCommands()->renameAction()->trigger();
    QCOMPARE(inPreview, kMaxProg);
    QCOMPARE(renamed, kMaxProg);
    for (const int row : {0, 1999, 2000, kMaxProg - 1}) {
        const std::string name(prog(r, row).acName,
                               strnlen(prog(r, row).acName, kProgNameSize));
        QVERIFY2(name.find(' ') == std::string::npos, name.c_str());
    }
    compareAndUndo({QStringLiteral("rename: :_::") + keyList(kMaxProg)});
}

void TestSelection::setFieldSetsEveryProgram()
{
    MainRoad &r = *m_road;
    selectAll();
    r.prompts.dialogHandlers.enqueue([&](QDialog &dialog) {
        auto &d = static_cast<SetFieldDialog &>(dialog);
        d.scopeChoice()->selectedButton()->setChecked(true);
        d.fieldCombo()->setCurrentIndex(6); // PMT PID
        d.valueEdit()->setText(QStringLiteral("4096"));
        if (!d.okButton()->isEnabled())
            return int(QDialog::Rejected);
        d.accept();
        return int(QDialog::Accepted);
    });
    r.frame->bulkCommands()->setFieldAction()->trigger();
    for (int row = 0; row < kMaxProg; ++row) {
        if (prog(r, row).u16PmtPid != 4096)
            QFAIL(qPrintable(QStringLiteral("row %1 keeps its PMT PID").arg(row)));
    }
    compareAndUndo({QStringLiteral("set:u16PmtPid=4096:") + keyList(kMaxProg)});
}

void TestSelection::copyBringsEveryProgram()
{
    // The largest list is the source now; this list starts empty.
    MainRoad &r = *m_road;
    const QString srcPath = r.path(QStringLiteral("in.bin"));
    DbBuilder empty;
    QVERIFY(r.openBuilt(empty, QStringLiteral("mine.bin")));
    m_before = tableBytes(r.db());
    SourceListPanel *panel = r.frame->sourceCommands()->panel();
    r.prompts.openFiles.enqueue(srcPath);
    r.frame->action(QStringLiteral("actionOpenSource"))->trigger();
    QVERIFY(panel->hasList());

    panel->programs()->setFocus();
    QTest::keyClick(panel->programs(), Qt::Key_A, Qt::ControlModifier);
    panel->setMenuRunner([](QMenu &menu, const QPoint &) {
        for (QAction *a : menu.actions()) {
            if (a->objectName() == QLatin1String("actionCopyToMyList") && a->isEnabled())
                a->trigger();
        }
    });
    panel->rightClickList(0, {});
    QCOMPARE(r.db().numProgs(), kMaxProg);
    QCOMPARE(r.app->doc().undoStack()->count(), 1);
    compareSaveWithCli(r, {QStringLiteral("copy-from:%1:%2").arg(srcPath, keyList(kMaxProg))},
                       QStringLiteral("mine.bin"));
    if (QTest::currentTestFailed())
        return;
    r.app->doc().undoStack()->undo();
    QVERIFY(tableBytes(r.db()) == m_before);
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
