// The application looks: what is stored and when, what each look draws with, and that every
// look keeps the texts of bars, menus and the olive program list readable. Also the other
// small setting kept beside the look, the recent files.

#include "commands/AppLooks.h"
#include "settings/Settings.h"
#include "helpers/TestSettings.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {

// Drives real windows through LookCommands and the static AppLooks functions, then checks the
// outcome in places the whole application shares: the stored settings, the application palette,
// its style sheet and its style. The settings are cleared before each test, but the palette, style
// sheet and style stay as the previous test left them, so a test has to set a look before it reads
// them. The last look test also renders a table and reads its pixels, because matching palettes
// alone do not prove what is drawn. The recent-files test uses only the settings and needs no
// window.
const QColor olive(128, 128, 64);

// A window with what a look tints: a menu bar with the look menu, a toolbar, a status bar,
// and a table that sets its own olive background as the program list does.
class LookWindow : public QMainWindow
{
public:
    LookWindow()
    {
        looks = new LookCommands(this);
        QMenu *view = menuBar()->addMenu(QStringLiteral("View(&V)"));
        looks->populateMenu(view->addMenu(QStringLiteral("Aplication Appearance(&A)")));
        addToolBar(QStringLiteral("标准"))->addAction(QStringLiteral("Open"));
        statusBar()->showMessage(QStringLiteral("就绪"));

        auto *model = new QStandardItemModel(4, 3, this);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                model->setItem(row, column, new QStandardItem(QStringLiteral("CCTV")));
        }
        // Created without a parent: setCentralWidget() below hands it to the window. The model
        // needs the window as its parent because setModel() does not take ownership.
        table = new QTableView;
        table->setModel(model);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Setting these three roles on the table's own palette makes them win over later
        // application palettes. Roles left unset, Highlight among them, still follow the look, and
        // the pixel checks in everyTextReadable() rely on both halves of this.
        QPalette pal = table->palette();
        pal.setColor(QPalette::Base, olive);
        pal.setColor(QPalette::AlternateBase, olive);
        pal.setColor(QPalette::Text, Qt::black);
        table->setPalette(pal);
        setCentralWidget(table);
        resize(500, 300);
    }

    // The override cursor seen while the new palette reached the window.
    Qt::CursorShape cursorDuringChange = Qt::ArrowCursor;
    LookCommands *looks;
    QTableView *table;

protected:
    // Records the cursor only if an override is active at the moment the palette change arrives.
    // Otherwise the old value stays, so a test must reset cursorDuringChange before each look it
    // applies.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange && QApplication::overrideCursor())
            cursorDuringChange = QApplication::overrideCursor()->shape();
        QMainWindow::changeEvent(event);
    }
};

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each gamma-coded channel
// is made linear before weighting: for olive, 128/255 becomes about 0.216 and 64/255 about 0.051,
// which gives roughly 0.204 in total.
double luminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

// The order of the arguments does not matter, as the lighter colour always goes on top. The result
// runs from 1 for equal colours to 21 for black on white, and the 0.05 keeps black from dividing
// by zero. Black on olive gives 0.254 / 0.05, about 5.1; white on olive gives 1.05 / 0.254, about
// 4.1.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Returns the first checked entry, or null if none is checked. Null is an expected answer here:
// looks without a menu entry must leave the menu unmarked.
QAction *checkedLook(const LookCommands &looks)
{
    for (QAction *action : looks.actions()) {
        if (action->isChecked())
            return action;
    }
    return nullptr;
}

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so a look
    // stored by one row cannot reach the next.
    void init() { m_settings.clear(); }

    void unknownLookStartsInBlueScheme();
    void firstRunWritesDefault();
    void lookIsTheNextLifetimesLook_data();
    void lookIsTheNextLifetimesLook();
    void unknownLookKeepsLastScheme();
    void silverAndAquaSchemes();
    void applyShowsWaitCursorAndSelectsStyle();
    void looksAreDistinct();
    void everyTextReadable_data();
    void everyTextReadable();
    void recentFilesKeepFourNewestFirst();

private:
    TestSettings m_settings;
};

void TestLooks::unknownLookStartsInBlueScheme()
{
    // Whatever another window selected before: a new window's looks start in the blue scheme.
    {
        // The inner scope destroys this window before the next one is built, while the black look
        // it applied stays on the application. The second window therefore starts over a black
        // palette, and its scheme must still be blue.
        LookWindow before;
        before.looks->setLook(AppLooks::office2007Black);
    }
    LookWindow window;
    QCOMPARE(window.looks->office2007Scheme(), AppLooks::Office2007Scheme::Blue);
    // The static functions get only an id and no window, so for an unknown id they have to fall
    // back to blue whatever was selected before.
    QCOMPARE(AppLooks::palette(300), AppLooks::palette(AppLooks::office2007Blue));
    QCOMPARE(AppLooks::styleSheet(300), AppLooks::styleSheet(AppLooks::office2007Blue));
    window.looks->setLook(300);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             AppLooks::colours(AppLooks::office2007Blue).window);
}

void TestLooks::firstRunWritesDefault()
{
    QVERIFY(!QSettings().contains(Settings::Key::applicationLook));
    QCOMPARE(AppLooks::storedLook(), 210);
    // Asking for the stored look must return the default without saving it; the key may appear
    // only once applyInitialLook() has run.
    QVERIFY(!QSettings().contains(Settings::Key::applicationLook));

    LookWindow window;
    window.looks->applyInitialLook();
    QCOMPARE(QSettings().value(Settings::Key::applicationLook).toInt(), 210);
    QCOMPARE(window.looks->currentLook(), 210);
    QAction *checked = checkedLook(*window.looks);
    QVERIFY(checked);
    QCOMPARE(checked->objectName(), QStringLiteral("actionLook210"));
    QCOMPARE(checked->text(), QStringLiteral("Visual Studio 200&8"));
    QCOMPARE(checked->statusTip(), QStringLiteral("将应用程序外观设为“Visual Studio 2008”"));
}

void TestLooks::lookIsTheNextLifetimesLook_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hasMenuEntry");
    for (int id : AppLooks::lookIds())
        QTest::addRow("%d", id) << id << (id != AppLooks::windows7);
    QTest::addRow("unknown 300") << 300 << false;
    // A negative id must survive as well: it is a stored value like 300, not a sign that nothing
    // is stored, so it may not turn into the default 210.
    QTest::addRow("unknown -1") << -1 << false;
}

void TestLooks::lookIsTheNextLifetimesLook()
{
    QFETCH(int, id);
    QFETCH(bool, hasMenuEntry);

    {
        // The first window's lifetime ends with this block, so the second window can learn the
        // look only from the settings.
        LookWindow first;
        first.looks->applyInitialLook();
        if (hasMenuEntry)
            first.looks->action(id)->trigger(); // as the user picks it from the menu
        else
            AppLooks::applyLook(id, &first);
    }
    // The id is stored as given, even an unknown one: 300 stays 300 and is not replaced by the id
    // of the scheme it is drawn with.
    QCOMPARE(QSettings().value(Settings::Key::applicationLook).toInt(), id);

    LookWindow second;
    second.looks->applyInitialLook();
    QCOMPARE(second.looks->currentLook(), id);
    QCOMPARE(QSettings().value(Settings::Key::applicationLook).toInt(), id);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             AppLooks::colours(id).window);
    QAction *checked = checkedLook(*second.looks);
    if (hasMenuEntry) {
        QVERIFY(checked);
        QCOMPARE(checked->data().toInt(), id);
    } else {
        QVERIFY2(!checked, "a look without a menu entry marks none");
    }
}

void TestLooks::unknownLookKeepsLastScheme()
{
    LookWindow window;
    // Black comes first on purpose of the check: a new window already starts in blue, so beginning
    // with blue would pass even if setLook() never remembered a scheme.
    const int schemes[] = {AppLooks::office2007Black, AppLooks::office2007Silver,
                           AppLooks::office2007Blue};
    for (int scheme : schemes) {
        window.looks->setLook(scheme);
        window.looks->setLook(300);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 AppLooks::colours(scheme).window);
        QCOMPARE(qApp->styleSheet(), AppLooks::styleSheet(scheme));
        QCOMPARE(Settings::applicationLook(), 300);
        QVERIFY(!checkedLook(*window.looks));
        // The Windows 7 look draws its own colours and leaves the scheme alone.
        window.looks->setLook(AppLooks::windows7);
        window.looks->setLook(301);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 AppLooks::colours(scheme).window);
    }
}

void TestLooks::silverAndAquaSchemes()
{
    LookWindow window;
    window.looks->action(AppLooks::office2007Silver)->trigger();
    // Pins the numeric values of the enum: Silver is 3 and Aqua 2, although the menu lists Silver
    // first.
    QCOMPARE(int(window.looks->office2007Scheme()), 3);
    // Must be read before the next trigger, since both looks write to the same application
    // palette.
    const QColor silver = QApplication::palette().color(QPalette::Window);

    window.looks->action(AppLooks::office2007Aqua)->trigger();
    QCOMPARE(int(window.looks->office2007Scheme()), 2);
    const QColor aqua = QApplication::palette().color(QPalette::Window);

    // Silver is a near-neutral grey; aqua a clear blue-green.
    QVERIFY2(silver.hsvSaturation() < 40, qPrintable(silver.name()));
    // The saturation bound matters alongside the hue, because a greyish colour can have any hue.
    // Hue 180 is pure cyan, in the middle of the accepted range.
    QVERIFY2(aqua.hsvSaturation() > 30 && aqua.hsvHue() > 160 && aqua.hsvHue() < 200,
             qPrintable(aqua.name()));
    QCOMPARE(AppLooks::menuText(AppLooks::office2007Silver), QStringLiteral("Silvery Style(&S)"));
    QCOMPARE(AppLooks::menuText(AppLooks::office2007Aqua), QStringLiteral("Aqua Green(&A)"));

    // The black scheme is dark, the blue one blue.
    QVERIFY(AppLooks::colours(AppLooks::office2007Black).window.lightness() < 100);
    const QColor blue = AppLooks::colours(AppLooks::office2007Blue).window;
    QVERIFY(blue.hsvHue() > 200 && blue.hsvHue() < 230);
}

void TestLooks::applyShowsWaitCursorAndSelectsStyle()
{
    LookWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList available = QStyleFactory::keys();
    for (int id : AppLooks::lookIds()) {
        // Without this reset, the wait cursor recorded for the previous look would let the next
        // one pass.
        window.cursorDuringChange = Qt::ArrowCursor;
        AppLooks::applyLook(id, &window);
        QCOMPARE(window.cursorDuringChange, Qt::WaitCursor);
        // Override cursors form a stack, so applying a look must remove as many as it pushes or
        // the wait cursor would stay.
        QVERIFY(!QApplication::overrideCursor());
        // Also guards the code below: QStyleFactory::create() returns null for a name it does not
        // know, and the result is dereferenced. The caller owns the created style, hence the
        // unique_ptr.
        QVERIFY2(available.contains(AppLooks::styleName(id), Qt::CaseInsensitive),
                 qPrintable(AppLooks::styleName(id)));
        // The application style is wrapped by the style sheet's own; compare by behaviour
        // (the Windows and Fusion styles differ in both metrics).
        const std::unique_ptr<QStyle> expected(QStyleFactory::create(AppLooks::styleName(id)));
        for (auto metric : {QStyle::PM_ScrollBarExtent, QStyle::PM_DefaultFrameWidth})
            QCOMPARE(QApplication::style()->pixelMetric(metric), expected->pixelMetric(metric));
    }
    QCOMPARE(AppLooks::styleName(AppLooks::windows2000), QStringLiteral("Windows"));
    QCOMPARE(AppLooks::styleName(AppLooks::visualStudio2008), QStringLiteral("Fusion"));
}

void TestLooks::looksAreDistinct()
{
    const QList<int> ids = AppLooks::lookIds();
    QCOMPARE(ids.size(), 11);
    for (int i = 0; i < ids.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares a look with itself: 11 looks
        // give 55 pairs.
        for (int j = i + 1; j < ids.size(); ++j) {
            const LookColours a = AppLooks::colours(ids[i]);
            const LookColours b = AppLooks::colours(ids[j]);
            const QString pair = QStringLiteral("%1 and %2").arg(ids[i]).arg(ids[j]);
            QVERIFY2(a.window != b.window, qPrintable(pair));
            QVERIFY2(a.barTop != b.barTop || a.barBottom != b.barBottom, qPrintable(pair));
            // Recognisably apart, not a shade apart: at least two of the large surfaces
            // differ plainly (Windows XP, Office XP and Visual Studio 2005 were three
            // beiges a few steps apart).
            const auto far = [](const QColor &x, const QColor &y) {
                const int dr = x.red() - y.red();
                const int dg = x.green() - y.green();
                const int db = x.blue() - y.blue();
                // Compares squared distances, so no root is needed. A difference of 30 in each
                // channel gives 2700 and passes the limit of 2304; 25 in each gives 1875 and does
                // not.
                return dr * dr + dg * dg + db * db >= 48 * 48;
            };
            // Each bool counts as 0 or 1, so the sum is the number of surfaces, out of six, that
            // differ plainly.
            const int apart = far(a.window, b.window) + far(a.barBottom, b.barBottom)
                + far(a.menuBar, b.menuBar) + far(a.hot, b.hot) + far(a.statusBar, b.statusBar)
                + far(a.highlight, b.highlight);
            QVERIFY2(apart >= 2, qPrintable(pair + QStringLiteral(": %1 surfaces apart").arg(apart)));
            QVERIFY2(AppLooks::styleSheet(ids[i]) != AppLooks::styleSheet(ids[j]),
                     qPrintable(pair));
        }
    }
}

void TestLooks::everyTextReadable_data()
{
    QTest::addColumn<int>("id");
    for (int id : AppLooks::lookIds())
        QTest::addRow("%d", id) << id;
}

void TestLooks::everyTextReadable()
{
    QFETCH(int, id);
    const LookColours c = AppLooks::colours(id);
    const QPalette p = AppLooks::palette(id);
    // The look's Text colour appears twice, on Base and on olive, and olive is the stricter case.
    // Even white reaches only about 4.1 on it, so a passing text must be nearly black, with a
    // luminance of at most about 0.006.
    const struct
    {
        const char *what;
        QColor text, background;
    } pairs[] = {
        {"window", p.color(QPalette::WindowText), p.color(QPalette::Window)},
        {"button", p.color(QPalette::ButtonText), p.color(QPalette::Button)},
        {"view", p.color(QPalette::Text), p.color(QPalette::Base)},
        {"selection", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)},
        {"program list", p.color(QPalette::Text), olive},
        {"toolbar top", c.barText, c.barTop},
        {"toolbar bottom", c.barText, c.barBottom},
        {"menu bar", c.menuBarText, c.menuBar},
        {"menu", c.menuText, c.menu},
        {"hot item", c.hotText, c.hot},
        {"status bar", c.statusText, c.statusBar},
    };
    for (const auto &pair : pairs) {
        const double ratio = contrast(pair.text, pair.background);
        // 4.5 is the WCAG minimum for text of normal size. The message names both colours and the
        // ratio, so a failing look can be corrected from the log.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                              .arg(QLatin1StringView(pair.what),
                                                   pair.text.name(), pair.background.name())
                                              .arg(ratio, 0, 'f', 2)));
    }

    // Drawn for real: the style sheet must leave the list's own background alone, and a
    // selected row must show the look's selection colour.
    LookWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Applied after the window is shown, as when a user switches looks, so the table must pick up
    // the change while it is visible. The events are processed before the grab so that it shows
    // the new state.
    AppLooks::applyLook(id, &window);
    window.table->selectRow(1);
    window.table->setFocus();
    QApplication::processEvents();
    const QImage image = window.table->viewport()->grab().toImage();
    // visualRect() answers in viewport coordinates, which is why the viewport is grabbed and not
    // the whole table: the cell positions then index the image directly. Row 0 stays unselected
    // and row 1 is selected, so one image serves both checks.
    const QRect plainCell = window.table->visualRect(window.table->model()->index(0, 2));
    const QRect selectedCell = window.table->visualRect(window.table->model()->index(1, 2));
    // Right edge of the cell, away from the text and the grid line.
    const QPoint plainPixel(plainCell.right() - 4, plainCell.center().y());
    const QPoint selectedPixel(selectedCell.right() - 4, selectedCell.center().y());
    QCOMPARE(QColor(image.pixel(plainPixel)), olive);
    QCOMPARE(QColor(image.pixel(selectedPixel)), p.color(QPalette::Highlight));
}

void TestLooks::recentFilesKeepFourNewestFirst()
{
    // Only the paths are used; the files are never created, so the list has to accept names that
    // do not exist on disk.
    QTemporaryDir folder;
    const auto path = [&](const char *name) {
        return folder.filePath(QLatin1StringView(name));
    };
    QStringList files;
    // Each file goes to the front. After four the list is d, c, b, a; adding e pushes out a, the
    // oldest.
    for (const char *name : {"a.bin", "b.bin", "c.bin", "d.bin", "e.bin"})
        files = Settings::withRecentFile(files, path(name));
    Settings::setRecentFiles(files);
    QCOMPARE(Settings::recentFiles(),
             (QStringList{path("e.bin"), path("d.bin"), path("c.bin"), path("b.bin")}));

    // The same file reached another way moves to the front instead of appearing twice.
    const QString previous = QDir::currentPath();
    // "./c.bin" means the stored file only while the current directory is this folder. The old
    // directory is restored before the comparison, so a failing check cannot leave later code in a
    // folder that is about to be deleted.
    QDir::setCurrent(folder.path());
    files = Settings::withRecentFile(Settings::recentFiles(), QStringLiteral("./c.bin"));
    QDir::setCurrent(previous);
    // From e, d, c, b, the entry c moves to the front and the others keep their order; the length
    // stays four, so nothing is dropped.
    QCOMPARE(files, (QStringList{path("c.bin"), path("e.bin"), path("d.bin"), path("b.bin")}));
    Settings::setRecentFiles(files);
    QCOMPARE(Settings::recentFiles(), files);
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
