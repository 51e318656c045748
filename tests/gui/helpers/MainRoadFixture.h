#pragma once
// Builders and a running main window for the editor's main-road tests.
//
// DbBuilder makes small channel lists in code; MainRoad starts CQVTApp and CMainFrame with
// FakePrompts, settings in a temporary folder and menus that never block; its helpers click
// and read the real widgets the way a user would.

#include "FakePrompts.h"
#include "builders.h"

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "text/FileNames.h"
#include "db/qvtdb.h"
#include "text/gbk.h"
#include "views/CQVTFormView.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>

// A QStringList from UTF-8 literals (the editor is built without implicit casts).
inline QStringList qsl(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *s : items)
        list << QString::fromUtf8(s);
    return list;
}

// Small channel lists (tb::DbBuilder): every index equals its row, as after loading; every
// record starts all zero but its valid mark, names are typed as text.
class DbBuilder : public tb::DbBuilder
{
public:
    DbBuilder() : tb::DbBuilder(Start::Blank) {}

    // Returns the satellite's row.
    int sat(const QString &name) { return tb::DbBuilder::sat(bytes(name, kSatNameSize)); }
    // Returns the transponder's row.
    int tp(int satRow, const QString &name, uint16_t freq, uint16_t symbolRate = 27500,
           uint8_t pol = 0)
    {
        return tb::DbBuilder::tp(satRow, bytes(name, kTpNameSize), freq, symbolRate, pol);
    }
    // type 1 TV, 2 radio. Returns the program's row.
    int prog(int tpRow, const QString &name, uint8_t type = 1, uint16_t serviceId = 0)
    {
        return tb::DbBuilder::prog(tpRow, bytes(name, kProgNameSize), type, serviceId);
    }

    // Writes the list with the core writer; fails the test when it cannot.
    void write(const QString &path)
    {
        EditState es;
        UserDb copy = db();
        std::string error;
        QVERIFY2(writeDbFile(copy, es, FileNames::toLocal(path).toStdString(), &error) == 0,
                 error.c_str());
    }

private:
    static std::string bytes(const QString &name, int fieldSize)
    {
        const QByteArray b = gbk::encodeCut(name, fieldSize);
        return std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
};

// Two satellites, three transponders, mixed TV and radio, one Chinese name:
//   Astra  : tp 0 "Tp A" (TV "ZDF", radio "DLF"), tp 1 "Tp B" (TV "Arte")
//   中星6B : tp 2 "中央台" (TV "中央电视台", radio "中国之声", TV "CCTV-4")
inline DbBuilder smallList()
{
    DbBuilder b;
    const int astra = b.sat(QStringLiteral("Astra"));
    const int chinaSat = b.sat(QStringLiteral("中星6B"));
    const int tpA = b.tp(astra, QStringLiteral("Tp A"), 11747, 27500, 1);
    const int tpB = b.tp(astra, QStringLiteral("Tp B"), 12188, 27500, 0);
    const int tpC = b.tp(chinaSat, QStringLiteral("中央台"), 3840, 27500, 1);
    b.prog(tpA, QStringLiteral("ZDF"), 1, 101);
    b.prog(tpA, QStringLiteral("DLF"), 2, 102);
    b.prog(tpB, QStringLiteral("Arte"), 1, 103);
    b.prog(tpC, QStringLiteral("中央电视台"), 1, 201);
    b.prog(tpC, QStringLiteral("中国之声"), 2, 202);
    b.prog(tpC, QStringLiteral("CCTV-4"), 1, 203);
    return b;
}

// The entries of a context menu as the runner saw them.
struct MenuSeen
{
    QStringList texts;
    QStringList objectNames;
    QList<int> ids;
    QPoint pos;
};

class MainRoad
{
public:
    MainRoad()
    {
        // Settings go to a temporary folder before anything makes a QSettings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        app = std::make_unique<CQVTApp>();
        QSettings().clear();
        app->setPrompts(&prompts);
        frame = std::make_unique<CMainFrame>(*app);
        const auto runner = [this](QMenu &menu, const QPoint &pos) { runMenu(menu, pos); };
        tree()->setMenuRunner(runner);
        list()->setMenuRunner(runner);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            qWarning("main window not exposed");
    }

    QString path(const QString &name) const { return m_files.filePath(name); }

    // Writes the builder's list to a file in the test's folder and opens it through "Open".
    bool openBuilt(DbBuilder &b, const QString &name = QStringLiteral("userdb.bin"))
    {
        b.write(path(name));
        return openThroughMenu(path(name));
    }
    // True when the file was loaded: no message, and it became the document's file.
    bool openThroughMenu(const QString &file)
    {
        prompts.openFiles.enqueue(file);
        const auto messagesBefore = prompts.messages.size();
        frame->action(QStringLiteral("actionOpen"))->trigger();
        return prompts.messages.size() == messagesBefore && app->doc().filePath() == file;
    }

    CQVTTreeView *tree() const { return frame->treeView(); }
    CQVTListView *list() const { return frame->listView(); }
    CQVTFormView *form() const { return frame->formView(); }
    EditState &es() const { return app->editState(); }
    UserDb &db() const { return app->db(); }

    // The texts of one column, top to bottom.
    QStringList column(int c) const
    {
        QStringList texts;
        const ProgListModel &m = list()->model();
        for (int r = 0; r < m.rowCount(); ++r)
            texts << m.index(r, c).data().toString();
        return texts;
    }
    QStringList names() const { return column(static_cast<int>(ProgColumn::ServiceName)); }
    // The five counters as shown: SAT, TV, Radio, TV/Radio, TP.
    QStringList counters() const
    {
        return {form()->satCounter()->text(), form()->tvCounter()->text(),
                form()->radioCounter()->text(), form()->tvRadioCounter()->text(),
                form()->tpCounter()->text()};
    }
    QList<uint32_t> selectedKeys() const
    {
        const std::vector<uint32_t> &keys = app->doc().view().selection();
        return QList<uint32_t>(keys.begin(), keys.end());
    }

    // Tree rows by what they show.
    QModelIndex satItem(int row) const { return tree()->satItem(row); }
    QModelIndex tpItem(int satRow, int k) const { return tree()->tpItem(satRow, k); }
    // A tree row's label, as the display role (and assistive tools) have it.
    static QString text(const QModelIndex &item) { return item.data().toString(); }
    // The labels of a tree row's children, top to bottom.
    QStringList childTexts(const QModelIndex &item) const
    {
        QStringList texts;
        for (int k = 0; k < tree()->model()->rowCount(item); ++k)
            texts << text(tree()->model()->index(k, 0, item));
        return texts;
    }
    // Every row's label, depth first, open or not.
    QStringList treeTexts(const QModelIndex &under = {}) const
    {
        QStringList texts;
        const QAbstractItemModel *m = tree()->model();
        for (int k = 0; k < m->rowCount(under); ++k) {
            const QModelIndex item = m->index(k, 0, under);
            texts << text(item) << treeTexts(item);
        }
        return texts;
    }
    // Whether the row is the tree's current one and selected.
    bool isChosen(const QModelIndex &item) const
    {
        return item.isValid() && tree()->currentIndex() == item
            && tree()->selectionModel()->isSelected(item);
    }
    bool nothingSelected() const { return !tree()->selectionModel()->hasSelection(); }

    // A mouse click on the middle of the row (the row must be visible).
    void clickTree(const QModelIndex &item, Qt::MouseButton button = Qt::LeftButton)
    {
        tree()->scrollTo(item);
        QTest::mouseClick(tree()->viewport(), button, {}, tree()->visualRect(item).center());
    }
    void clickTreeAt(const QPoint &viewportPos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(tree()->viewport(), button, {}, viewportPos);
    }
    // A click on list row r (left: select; Ctrl for adding to the selection).
    void clickList(int r, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers mods = {})
    {
        const QModelIndex index = list()->model().index(r, 1);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), button, mods, list()->visualRect(index).center());
    }

    // The next context menu triggers the entry with this objectName (none: closes unchosen).
    void pickFromNextMenu(const QString &objectName) { m_pick = objectName; }
    std::optional<MenuSeen> lastMenu;
    int menusShown = 0;

    FakePrompts prompts;
    std::unique_ptr<CQVTApp> app;
    std::unique_ptr<CMainFrame> frame;

private:
    void runMenu(QMenu &menu, const QPoint &pos)
    {
        ++menusShown;
        MenuSeen seen;
        seen.pos = pos;
        for (QAction *a : menu.actions()) {
            seen.texts << a->text();
            seen.objectNames << a->objectName();
            seen.ids << a->data().toInt();
        }
        lastMenu = seen;
        const QString pick = std::exchange(m_pick, QString());
        if (pick.isEmpty())
            return;
        for (QAction *a : menu.actions()) {
            if (a->objectName() == pick)
                a->trigger();
        }
    }

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_files;
    QString m_pick;
};

// A whole file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef QVT_CLI_PATH
// Runs the built qvt-cli with args and returns its exit code (-1 when it did not finish);
// a failure's standard error goes to the test's log.
inline int runCli(const QStringList &args)
{
    QProcess cli;
    cli.start(QString::fromUtf8(QVT_CLI_PATH), args);
    if (!cli.waitForFinished(60000))
        return -1;
    if (cli.exitCode() != 0)
        qWarning("%s", cli.readAllStandardError().constData());
    return cli.exitCode();
}

// The editor and qvt-cli agree byte for byte: saves the open list as gui.bin through "Save",
// runs "qvt-cli edit IN cli.bin OPS..." on the file the editor opened, and compares the two
// files. Fails the test (the caller checks QTest::currentTestFailed() to stop) on any
// difference, and returns the saved bytes.
inline QByteArray compareSaveWithCli(MainRoad &r, const QStringList &ops,
                                     const QString &in = QStringLiteral("in.bin"))
{
    const QString guiOut = r.path(QStringLiteral("gui.bin"));
    r.prompts.saveFiles.enqueue(guiOut);
    [&] { QVERIFY(r.frame->saveDocument()); }();
    if (QTest::currentTestFailed())
        return {};
    const QString cliOut = r.path(QStringLiteral("cli.bin"));
    const int exitCode = runCli(QStringList{QStringLiteral("edit"), r.path(in), cliOut} + ops);
    const QByteArray gui = readAll(guiOut);
    [&] {
        QCOMPARE(exitCode, 0);
        QVERIFY(!gui.isEmpty());
        QVERIFY2(gui == readAll(cliOut), qPrintable(ops.join(u' ')));
    }();
    return gui;
}
#endif
