// Toolbar customisation on a small main window: bars and buttons, the dialog, quick
// customisation, the user images file, and everything surviving a restart.

#include "app/CustomizeDialog.h"
#include "settings/Settings.h"
#include "app/ToolbarCustomizer.h"
#include "helpers/TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Drives a ToolbarCustomizer through a small main window and checks its bars, dialog, images, drag
// handling and stored state. A TestWindow stands for one run of the program: its constructor
// builds menus and commands and then restores what an earlier window stored, so a restart is
// tested by destroying one window and making another. Bars are compared as short text through
// layout(), with commands named by shortNames. The settings, the home folder and the current
// folder are temporary and shared by the whole run, so init() clears the settings and the image
// files before each test or data row. Image files must be written before a window is made, because
// it reads them while starting.
QIcon swatch(QColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// One lifetime of a main window: File, View (with a two-level submenu) and Help menus, a
// status bar, and the customizer built and restored as the real window does it.
class TestWindow : public QMainWindow
{
public:
    // Commands come first, then the menus and the status bar that hold them, and the customizer
    // last, since it works with what the window already has.
    TestWindow()
    {
        // The text carries a mnemonic in brackets and a shortcut after a tab, both of which the
        // customizer's labels are expected to leave out: "Open...".
        open = command(QStringLiteral("actionOpen"), QStringLiteral("Open(&O)...\tCtrl+O"),
                       Qt::red);
        save = command(QStringLiteral("actionSaveAs"), QStringLiteral("Save As(&A)..."), Qt::green);
        // An invalid colour means no icon. Tests that give this command another image and take it
        // away again rely on its own icon being null.
        exit = command(QStringLiteral("actionExit"), QStringLiteral("Exit(&X)"), QColor());
        status = command(QStringLiteral("actionStatusBar"), QStringLiteral("Status Bar(&S)"),
                         QColor());
        look = command(QStringLiteral("actionLook215"), QStringLiteral("Blue Style(&B)"),
                       QColor());
        about = command(QStringLiteral("actionAbout"), QStringLiteral("About QVT(&A)..."),
                        Qt::blue);

        QMenu *file = menuBar()->addMenu(QStringLiteral("File(&F)"));
        file->addAction(open);
        file->addAction(save);
        file->addSeparator();
        file->addAction(exit);
        QMenu *view = menuBar()->addMenu(QStringLiteral("View(&V)"));
        view->addAction(status);
        view->addMenu(QStringLiteral("Aplication Appearance(&A)"))
            ->addMenu(QStringLiteral("Office 2007(&7)"))
            ->addAction(look);
        menuBar()->addMenu(QStringLiteral("Help(&H)"))->addAction(about);
        statusBar()->showMessage(QStringLiteral("就绪"));
        setCentralWidget(new QWidget);
        resize(640, 400);

        // The default content of the standard bar; the null entry is a separator, so layout()
        // reads it as "open save - about".
        customizer = new ToolbarCustomizer(this, {open, save, nullptr, about});
        // Runs on every construction. With settings just cleared it leaves the defaults, and after
        // an earlier window it brings back that window's changes.
        customizer->restore();
    }

    // The object name ties things together: findChild(), the short names and image references such
    // as "command:actionOpen" all use it.
    QAction *command(const QString &name, const QString &text, const QColor &colour)
    {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        if (colour.isValid())
            action->setIcon(swatch(colour));
        // Logs the command instead of doing anything, so a test can tell whether a click ran it.
        // The name is captured by value because the parameter is gone by then.
        connect(action, &QAction::triggered, this, [this, name] { triggered << name; });
        return action;
    }

    QToolBar *standard() const { return customizer->standardToolBar(); }

    ToolbarCustomizer *customizer;
    QAction *open, *save, *exit, *status, *look, *about;
    // Object names of the commands run so far, in order and with repeats.
    QStringList triggered;
};

// The short names the tables use for the window's commands.
const char *const shortNames[][2] = {{"open", "actionOpen"}, {"save", "actionSaveAs"},
                                     {"exit", "actionExit"}, {"status", "actionStatusBar"},
                                     {"look", "actionLook215"}, {"about", "actionAbout"}};

// A bar's buttons in short form: "open save - about".
QString layout(const ToolbarCustomizer &customizer, const QToolBar *bar)
{
    // Goes by buttons(), which leaves out the customise button, and not by actions(), which has it
    // at the end. A command outside the table keeps its full object name.
    QStringList names;
    for (const QAction *button : customizer.buttons(bar)) {
        QString name = button->isSeparator() ? QStringLiteral("-") : button->objectName();
        for (const auto &entry : shortNames) {
            if (name == QLatin1StringView(entry[1]))
                name = QLatin1StringView(entry[0]);
        }
        names << name;
    }
    return names.join(QLatin1Char(' '));
}

// The reverse of the lookup in layout(). Gives null for a name not in the table.
QAction *byShortName(const TestWindow &window, const QString &name)
{
    for (const auto &entry : shortNames) {
        if (name == QLatin1StringView(entry[0]))
            return window.findChild<QAction *>(QLatin1StringView(entry[1]));
    }
    return nullptr;
}

// Brings both sides of a comparison to one size and one pixel format, so icons are equal when they
// look equal, whatever they were made from.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 15).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A BMP of `tiles` 16x15 tiles, tile i filled with colours[i], padded to `size` bytes when
// size is given (readers ignore bytes past the pixel data).
QByteArray bitmap(const QList<QColor> &colours, qint64 size = 0)
{
    // With no colours: a strip narrower than one tile.
    QImage image(colours.isEmpty() ? 8 : 16 * int(colours.size()), 15, QImage::Format_RGB32);
    // The white ground is what the strip of 8 pixels consists of, as no tile is painted when there
    // are no colours.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < colours.size(); ++i)
        painter.fillRect(QRect(16 * i, 0, 16, 15), colours.at(i));
    // Painting has to be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Nothing is cut: a size of 0, or one smaller than the picture, gives the plain file.
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// The file is closed, and so written out, when the function returns. A failed open marks the test
// as failed but returns only from here.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two places the user images file is read from.
QString userDataFolder()
{
    // Asked for on each call and not kept, because the answer changes once initTestCase() has set
    // the home folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString userImagesIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("UserImages.bmp"));
}

void writeUserImages(const QString &folder, const QByteArray &bytes)
{
    // mkpath() also succeeds for a folder that already exists, so this serves the current and the
    // program folder as well as a data folder still to be made.
    QVERIFY(QDir().mkpath(folder));
    writeFile(userImagesIn(folder), bytes);
}

// Finds a dialog's widget by type and object name. An absent one ends the run with its name, so
// callers can use the result without a null check.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1StringView(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Runs a whole lifetime's ending: the window saves on close and is destroyed.
void closeWindow(std::unique_ptr<TestWindow> &window)
{
    // Saving needs the living window, so it comes before the reset. The reset in turn matters to
    // callers that assign a new window: without it, the new one would be built while the old one
    // still existed.
    window->customizer->save();
    window.reset();
}

} // namespace

// The object lives for the whole run, and its temporary folders are removed with it.
class TestCustomize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void standardBarAndCustomizeButton();
    void barsMenuListsBarsAndCustomize();
    void commandsOfEveryMenu();
    void userToolBarSlots();
    void buttonEdits_data();
    void buttonEdits();
    void dialogEditsButtons();
    void dialogManagesToolBars();
    void customisationsSurviveRestart();
    void customisationsKeptWithoutClosing();
    void userImagesFile_data();
    void userImagesFile();
    void userImagesLocation_data();
    void userImagesLocation();
    void userImageSurvivesRestart();
    void altPressStartsQuickCustomisation();
    void dropPositionsAlongBar();

private:
    void removeUserImages() const;

    // Built with the test object, before any window exists, so that no customizer reads or writes
    // the real settings.
    TestSettings m_settings;
    QTemporaryDir m_home; // holds the user's data folder
    // The value of HOME to put back at the end of the run.
    QByteArray m_previousHome;
    QTemporaryDir m_folder; // the current folder while a test runs
    QString m_previousFolder;
};

void TestCustomize::initTestCase()
{
    // The user's data folder lies under the home folder; a home of its own keeps this run
    // apart from every other run of the tests on the machine.
    m_previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // If the data folder didn't follow HOME, the run would stop here, since no test starts after a
    // failed initTestCase(), and no file in the real data folder would be written or deleted.
    QVERIFY(userDataFolder().startsWith(m_home.path()));
}

void TestCustomize::cleanupTestCase()
{
    qputenv("HOME", m_previousHome);
}

void TestCustomize::removeUserImages() const
{
    // Names the temporary folder itself and not the current one, so it works before and after the
    // switch of folders. A file that isn't there is no error.
    for (const QString &folder : {m_folder.path(), userDataFolder(), programFolder()})
        QFile::remove(userImagesIn(folder));
}

void TestCustomize::init()
{
    // Without this a window would restore the bars left by the test before it, and the expected
    // default layouts would not hold.
    m_settings.clear();
    removeUserImages();
    m_previousFolder = QDir::currentPath();
    // The current folder is a place the images must not be read from, so it is made one the tests
    // may write to.
    QDir::setCurrent(m_folder.path());
}

void TestCustomize::cleanup()
{
    QDir::setCurrent(m_previousFolder);
    removeUserImages(); // none is left next to the test program
}

void TestCustomize::standardBarAndCustomizeButton()
{
    TestWindow window;
    window.show();
    QToolBar *bar = window.standard();
    QCOMPARE(bar->windowTitle(), QStringLiteral("标准"));
    // User bars have a range of their own starting at 0xE828, checked in userToolBarSlots().
    QCOMPARE(ToolbarCustomizer::toolBarId(bar), 0xE800);
    QCOMPARE(layout(*window.customizer, bar), QStringLiteral("open save - about"));
    QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
    QVERIFY(bar->isFloatable() && bar->isMovable());

    // The customise button is last and stays last whatever is added.
    QAction *customize = window.customizer->customizeAction();
    QCOMPARE(customize->objectName(), QStringLiteral("actionCustomize"));
    QCOMPARE(customize->text(), QStringLiteral("自定义..."));
    // A position of -1 means the end and 99 is past it. Both must still land in front of the
    // customise button.
    window.customizer->insertButton(bar, -1, window.exit);
    window.customizer->insertSeparator(bar, 99);
    QToolBar *user = window.customizer->createUserToolBar();
    QCOMPARE(bar->actions().last(), customize);
    // A new user bar holds nothing but the customise button, and it is the same action object as
    // on the standard bar.
    QCOMPARE(user->actions(), QList<QAction *>{customize});
    // Refused even though position 0 is valid, as the customise action may not become an ordinary
    // button.
    QVERIFY(!window.customizer->insertButton(bar, 0, customize));

    // Clicking it opens the dialog without blocking.
    auto *button = qobject_cast<QToolButton *>(user->widgetForAction(customize));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    CustomizeDialog *dialog = window.customizer->customizeDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
}

void TestCustomize::barsMenuListsBarsAndCustomize()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolBar *user = window.customizer->createUserToolBar(QStringLiteral("Tools"));
    // Declared after the window and so destroyed before it; the window, as its parent, then has no
    // menu left to delete.
    std::unique_ptr<QMenu> menu(window.customizer->createBarsMenu(&window));
    const auto entries = menu->actions();
    QStringList texts;
    for (QAction *entry : entries)
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    // The order is fixed: the standard bar, user bars, the status bar, a separator and the
    // customise command. The indexes below count on it.
    QCOMPARE(texts, (QStringList{QStringLiteral("标准"), QStringLiteral("Tools"),
                                 QStringLiteral("Status Bar"), QStringLiteral("-"),
                                 QStringLiteral("自定义...")}));
    // A check mark means the bar is visible; triggering an entry turns that round.
    QVERIFY(entries[0]->isChecked() && entries[2]->isChecked());

    entries[1]->trigger(); // hides "Tools"
    QVERIFY(user->isHidden());
    entries[2]->trigger();
    QVERIFY(window.statusBar()->isHidden());

    // A window with its own status bar command lists that one.
    window.customizer->setStatusBarAction(window.status);
    // A new menu is made after the call, since the first one already got its own status bar entry.
    std::unique_ptr<QMenu> again(window.customizer->createBarsMenu(&window));
    QVERIFY(again->actions().contains(window.status));
}

void TestCustomize::commandsOfEveryMenu()
{
    TestWindow window;
    // One category for each top-level menu. Separators are left out, and commands in submenus
    // count towards the top menu, so "View" lists the one from two levels down.
    const auto categories = window.customizer->commandCategories();
    QStringList titles;
    for (const auto &category : categories)
        titles << category.title;
    QCOMPARE(titles, (QStringList{QStringLiteral("File"), QStringLiteral("View"),
                                  QStringLiteral("Help")}));
    QCOMPARE(categories[0].commands, (QList<QAction *>{window.open, window.save, window.exit}));
    QCOMPARE(categories[1].commands, (QList<QAction *>{window.status, window.look}));
    // The label is the whole path through the menus, each step without its mnemonic, and in the
    // next check also without the shortcut.
    QCOMPARE(window.customizer->commandLabel(window.look),
             QStringLiteral("View > Aplication Appearance > Office 2007 > Blue Style"));
    QCOMPARE(window.customizer->commandLabel(window.open), QStringLiteral("File > Open..."));
}

void TestCustomize::userToolBarSlots()
{
    TestWindow window;
    ToolbarCustomizer &c = *window.customizer;
    for (int slot = 0; slot < 10; ++slot) {
        QToolBar *bar = c.createUserToolBar();
        QVERIFY(bar);
        // Slots count from 0 in the id and the object name but from 1 in the title: slot 0 is
        // 0xE828, "userToolBar0" and "Custom 1", and slot 9 is 0xE831, "userToolBar9" and "Custom
        // 10".
        QCOMPARE(ToolbarCustomizer::toolBarId(bar), 0xE828 + slot);
        QCOMPARE(bar->objectName(), QStringLiteral("userToolBar%1").arg(slot));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Custom %1").arg(slot + 1));
    }
    // All ten slots are taken, so the eleventh call gives null and no bar.
    QVERIFY(!c.createUserToolBar());

    // A deleted bar's slot is the next one taken.
    QToolBar *third = c.userToolBars().at(2);
    // Slot 2 is now the only free one, so the next bar becomes "userToolBar2" again. The pointer
    // to the deleted bar must not be used from here on.
    QVERIFY(c.deleteUserToolBar(third));
    QCOMPARE(c.userToolBars().size(), 9);
    QToolBar *again = c.createUserToolBar(QStringLiteral("Again"));
    QCOMPARE(again->objectName(), QStringLiteral("userToolBar2"));
    QCOMPARE(again->windowTitle(), QStringLiteral("Again"));

    // Spaces around a name are removed. A name of spaces alone would be empty after that, so it is
    // refused and the title stays.
    QVERIFY(c.renameUserToolBar(again, QStringLiteral("  Tools ")));
    QCOMPARE(again->windowTitle(), QStringLiteral("Tools"));
    QVERIFY(!c.renameUserToolBar(again, QStringLiteral("   ")));
    QCOMPARE(again->windowTitle(), QStringLiteral("Tools"));
    // The standard bar is no user bar: renaming and deleting it both fail and leave it as it was.
    QVERIFY(!c.renameUserToolBar(window.standard(), QStringLiteral("Mine")));
    QVERIFY(!c.deleteUserToolBar(window.standard()));
    QCOMPARE(window.standard()->windowTitle(), QStringLiteral("标准"));
}

// Which customizer call a row of buttonEdits() makes. It decides which of the row's command, from
// and to are read.
enum class Edit { Insert, Separator, Remove, Move, MoveToUser, Reset };

void TestCustomize::buttonEdits_data()
{
    // The standard bar starts as "open save - about"; a user bar holds "exit".
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("command");
    // An index into the standard bar, with -1 where the edit doesn't use it.
    QTest::addColumn<int>("from");
    // The index the button should have afterwards. For an insertion -1 means the end, and so does
    // a number beyond it.
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("user");
    const QString start = QStringLiteral("open save - about");
    QTest::newRow("insert first") << Edit::Insert << "exit" << -1 << 0
                                  << "exit open save - about" << "exit";
    QTest::newRow("insert last") << Edit::Insert << "exit" << -1 << -1
                                 << "open save - about exit" << "exit";
    QTest::newRow("insert past end") << Edit::Insert << "status" << -1 << 42
                                     << "open save - about status" << "exit";
    // A command is on a bar once at most, so inserting it again moves it. "open" is taken out
    // first, leaving "save - about", and index 2 of that lies before "about".
    QTest::newRow("insert present moves") << Edit::Insert << "open" << -1 << 2
                                          << "save - open about" << "exit";
    QTest::newRow("separator") << Edit::Separator << "" << -1 << 1
                               << "open - save - about" << "exit";
    QTest::newRow("remove separator") << Edit::Remove << "" << 2 << -1 << "open save about"
                                      << "exit";
    // The valid indexes are 0 to 3. In the bar's actions() the customise button sits at 4, and it
    // must not be removable this way.
    QTest::newRow("remove out of range") << Edit::Remove << "" << 4 << -1 << start << "exit";
    QTest::newRow("move down") << Edit::Move << "" << 0 << 1 << "save open - about" << "exit";
    // Taking "open" out leaves three buttons, so 3 is the end of what remains.
    QTest::newRow("move to end") << Edit::Move << "" << 0 << 3 << "save - about open"
                                 << "exit";
    QTest::newRow("move up to top") << Edit::Move << "" << 3 << 0 << "about open save -"
                                    << "exit";
    QTest::newRow("move separator") << Edit::Move << "" << 2 << 0 << "- open save about"
                                    << "exit";
    // The index counts on the target bar, so "save" goes in front of "exit" there.
    QTest::newRow("move to other bar") << Edit::MoveToUser << "" << 1 << 0 << "open - about"
                                       << "save exit";
    QTest::newRow("move separator across") << Edit::MoveToUser << "" << 2 << 1
                                           << "open save about" << "exit -";
    // A reset gives the standard bar its default content back, while a user bar has no default and
    // ends up empty.
    QTest::newRow("reset") << Edit::Reset << "" << -1 << -1 << start << "";
}

void TestCustomize::buttonEdits()
{
    QFETCH(Edit, edit);
    QFETCH(QString, command);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, standard);
    QFETCH(QString, user);

    TestWindow window;
    ToolbarCustomizer &c = *window.customizer;
    QToolBar *userBar = c.createUserToolBar();
    c.insertButton(userBar, -1, window.exit);
    // Makes the bar differ from its default first, as a reset would otherwise have nothing to do:
    // adding gives "exit open save - about", and removing index 3 takes the separator.
    if (edit == Edit::Reset) {
        c.insertButton(window.standard(), 0, window.exit);
        c.removeButton(window.standard(), 3);
    }

    switch (edit) {
    case Edit::Insert:
        QVERIFY(c.insertButton(window.standard(), to, byShortName(window, command)));
        break;
    case Edit::Separator:
        c.insertSeparator(window.standard(), to);
        break;
    case Edit::Remove:
        // The call reports whether there was a button to remove, which is so for indexes below 4.
        QCOMPARE(c.removeButton(window.standard(), from), from < 4);
        break;
    case Edit::Move:
        QVERIFY(c.moveButton(window.standard(), from, window.standard(), to));
        break;
    case Edit::MoveToUser:
        QVERIFY(c.moveButton(window.standard(), from, userBar, to));
        break;
    case Edit::Reset:
        c.resetToolBar(window.standard());
        c.resetToolBar(userBar);
        break;
    }
    QCOMPARE(layout(c, window.standard()), standard);
    QCOMPARE(layout(c, userBar), user);
    // Checked after every kind of edit, on both bars: the customise button stays last.
    QCOMPARE(window.standard()->actions().last(), c.customizeAction());
    QCOMPARE(userBar->actions().last(), c.customizeAction());
}

void TestCustomize::dialogEditsButtons()
{
    TestWindow window;
    window.show();
    CustomizeDialog *dialog = window.customizer->showCustomizeDialog();
    auto *categories = child<QListWidget>(dialog, "categoryList");
    auto *commands = child<QListWidget>(dialog, "commandList");
    auto *buttons = child<QListWidget>(dialog, "buttonList");
    auto *images = child<QListWidget>(dialog, "imageList");
    const auto standardLayout = [&window] {
        return layout(*window.customizer, window.standard());
    };
    const auto click = [dialog](const char *name) {
        QPushButton *button = child<QPushButton>(dialog, name);
        // A click on a disabled button does nothing, so this names the button at once instead of
        // leaving a puzzling layout mismatch later. It returns from the lambda only.
        QVERIFY2(button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    QCOMPARE(dialog->currentBar(), window.standard());
    QCOMPARE(buttons->count(), 4);

    // "File" > "Exit" goes in after the selected "Save As".
    categories->setCurrentRow(0);
    QCOMPARE(commands->item(2)->text(), QStringLiteral("Exit"));
    commands->setCurrentRow(2);
    // The selected button decides where a new one goes: after row 1 means index 2, and the
    // selection then moves to the new button.
    buttons->setCurrentRow(1);
    click("addButton");
    QCOMPARE(standardLayout(), QStringLiteral("open save exit - about"));
    QCOMPARE(buttons->count(), 5);
    QCOMPARE(buttons->currentRow(), 2);

    click("moveUpButton");
    QCOMPARE(standardLayout(), QStringLiteral("open exit save - about"));
    // The selection follows the button, so two clicks move the same one twice: from 1 to 2, then
    // past the separator to 3.
    click("moveDownButton");
    click("moveDownButton");
    QCOMPARE(standardLayout(), QStringLiteral("open save - exit about"));
    QCOMPARE(buttons->currentRow(), 3);

    // The image of "Help" > "About" on the "Exit" button.
    int aboutImage = -1;
    // The image is looked for by its reference, so the test doesn't depend on the order of the
    // image list.
    for (int i = 0; i < images->count(); ++i) {
        if (images->item(i)->data(Qt::UserRole).toString() == QStringLiteral("command:actionAbout"))
            aboutImage = i;
    }
    QVERIFY(aboutImage >= 0);
    images->setCurrentRow(aboutImage);
    click("setImageButton");
    // The image is set on the command itself, and "Exit" is still the selected button after the
    // moves.
    QCOMPARE(iconImage(window.exit->icon()), iconImage(window.about->icon()));
    click("defaultImageButton");
    // The command had no icon to begin with, so its default image is none.
    QVERIFY(window.exit->icon().isNull());

    click("removeButton");
    QCOMPARE(standardLayout(), QStringLiteral("open save - about"));
    // As with commands, the separator goes in after the selected button, here after "open".
    buttons->setCurrentRow(0);
    click("addSeparatorButton");
    QCOMPARE(standardLayout(), QStringLiteral("open - save - about"));
    click("resetBarButton");
    QCOMPARE(standardLayout(), QStringLiteral("open save - about"));

    // Changes made elsewhere show at once.
    window.customizer->removeButton(window.standard(), 0);
    QCOMPARE(buttons->count(), 3);
}

void TestCustomize::dialogManagesToolBars()
{
    TestWindow window;
    window.show();
    CustomizeDialog *dialog = window.customizer->showCustomizeDialog();
    // The second tab manages whole bars, while the first edits the buttons on them.
    child<QTabWidget>(dialog, "customizeTabs")->setCurrentIndex(1);
    auto *bars = child<QListWidget>(dialog, "barList");
    const auto click = [dialog](const char *name) {
        QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
    };
    QCOMPARE(bars->count(), 1);
    bars->setCurrentRow(0);
    // Only the standard bar exists and is selected, so neither renaming nor deleting is offered.
    QVERIFY(!child<QPushButton>(dialog, "renameBarButton")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog, "deleteBarButton")->isEnabled());

    // New: a bar with its default name, its name open for typing.
    click("newBarButton");
    QCOMPARE(window.customizer->userToolBars().size(), 1);
    QToolBar *user = window.customizer->userToolBars().first();
    QCOMPARE(bars->count(), 2);
    QCOMPARE(bars->currentRow(), 1);
    QCOMPARE(bars->item(1)->text(), QStringLiteral("Custom 1"));
    // The line edit found in the list is the editor of the new row, which the button has opened;
    // without it there would be no field to type into.
    auto *editor = bars->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Tools"));
    QTest::keyClick(editor, Qt::Key_Return); // the delegate commits on its next event
    // Tries again for a while, because the new name arrives only after events have been handled.
    QTRY_COMPARE(user->windowTitle(), QStringLiteral("Tools"));

    // Rename to nothing is refused and the old name comes back.
    bars->item(1)->setText(QString());
    // The row's text was changed as an edit would change it. The customizer refuses the empty
    // name, so the dialog has to write the real one back into the row.
    QCOMPARE(user->windowTitle(), QStringLiteral("Tools"));
    QCOMPARE(bars->item(1)->text(), QStringLiteral("Tools"));
    // The standard toolbar's name cannot be edited.
    QVERIFY(!(bars->item(0)->flags() & Qt::ItemIsEditable));

    // Check marks show and hide.
    bars->item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(window.standard()->isHidden());
    bars->item(0)->setCheckState(Qt::Checked);
    QVERIFY(!window.standard()->isHidden());
    user->toggleViewAction()->trigger(); // as from the bars menu: the list follows

    // The change came from the bar's own toggle action, so the check mark shows that the dialog
    // listens to the bars and not just to its own clicks.
    QCOMPARE(bars->item(1)->checkState(), Qt::Unchecked);

    // Reset empties a user bar; Delete removes it.
    window.customizer->insertButton(user, -1, window.exit);
    bars->setCurrentRow(1);
    click("resetBarsButton");
    // The bar still exists at this point, only without buttons, and stays selected for the
    // deletion that follows.
    QVERIFY(window.customizer->buttons(user).isEmpty());
    click("deleteBarButton");
    QVERIFY(window.customizer->userToolBars().isEmpty());
    QCOMPARE(bars->count(), 1);
    // The bar must be gone from the window too, not just from the customizer's list, or its object
    // name would clash with the next bar in slot 0.
    QVERIFY(!window.findChild<QToolBar *>(QStringLiteral("userToolBar0")));
}

// A program that ends without closing its window (a crash, a killed session) keeps every
// customisation made before: each one is written once it is complete.
void TestCustomize::customisationsKeptWithoutClosing()
{
    auto window = std::make_unique<TestWindow>();
    window->show();
    // Being hidden or shown is part of what is stored, so the window has to be really on screen
    // before a bar is toggled.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ToolbarCustomizer *c = window->customizer;
    c->insertButton(window->standard(), 0, window->exit);
    QToolBar *tools = c->createUserToolBar(QStringLiteral("Tools"));
    c->insertButton(tools, -1, window->look);
    QVERIFY(c->setButtonImage(window->exit, QStringLiteral("command:actionOpen")));
    // Hides the bar through its toggle action, as the bars menu does.
    window->standard()->toggleViewAction()->trigger();
    QVERIFY(window->standard()->isHidden());
    // Gives anything waiting in the event queue its turn before the window disappears.
    QCoreApplication::processEvents();
    // Gone without closeEvent and without save().
    window.reset();

    window = std::make_unique<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    c = window->customizer;
    // What the second window shows can come only from the settings written along the way.
    QCOMPARE(layout(*c, window->standard()), QStringLiteral("exit open save - about"));
    QCOMPARE(c->userToolBars().size(), 1);
    QCOMPARE(layout(*c, c->userToolBars().at(0)), QStringLiteral("look"));
    QCOMPARE(c->buttonImage(window->exit), QStringLiteral("command:actionOpen"));
    QVERIFY(window->standard()->isHidden());
}

void TestCustomize::customisationsSurviveRestart()
{
    auto window = std::make_unique<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ToolbarCustomizer *c = window->customizer;
    c->insertButton(window->standard(), 0, window->exit);
    c->removeButton(window->standard(), 3); // the separator
    // The bar reads "exit open save about" by now, so index 3 is "about", which goes to index 1.
    c->moveButton(window->standard(), 3, window->standard(), 1);
    // Takes slot 0 so that the bar made next gets slot 1. Deleting this one later leaves a gap in
    // front of a bar that has to keep its slot.
    QToolBar *gone = c->createUserToolBar(QStringLiteral("Gone"));
    QToolBar *tools = c->createUserToolBar();
    QVERIFY(c->renameUserToolBar(tools, QStringLiteral("Tools")));
    c->insertButton(tools, -1, window->look);
    c->insertSeparator(tools, -1);
    c->insertButton(tools, -1, window->status);
    // With slot 0 freed, "Tools" must come back as userToolBar1 for the layout to find it.
    QVERIFY(c->deleteUserToolBar(gone));
    QVERIFY(c->setButtonImage(window->exit, QStringLiteral("command:actionOpen")));
    // From here to the resize the changes concern the window and not the buttons: visibility, area
    // and size have to come back too.
    window->standard()->hide();
    window->addToolBar(Qt::LeftToolBarArea, tools);
    window->statusBar()->hide();
    window->resize(700, 450);
    const QString standardBefore = layout(*c, window->standard());
    QCOMPARE(standardBefore, QStringLiteral("exit about open save"));
    closeWindow(window);

    window = std::make_unique<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    c = window->customizer;
    QCOMPARE(layout(*c, window->standard()), standardBefore);
    QCOMPARE(c->userToolBars().size(), 1);
    // Found by position, as the pointers from before the restart belong to a destroyed window.
    QToolBar *restored = c->userToolBars().at(0);
    QCOMPARE(restored->objectName(), QStringLiteral("userToolBar1"));
    QCOMPARE(restored->windowTitle(), QStringLiteral("Tools"));
    QCOMPARE(layout(*c, restored), QStringLiteral("look - status"));
    QCOMPARE(restored->actions().last(), c->customizeAction());
    // Both the stored reference and the picture made from it are checked, since the first could
    // return without the second.
    QCOMPARE(c->buttonImage(window->exit), QStringLiteral("command:actionOpen"));
    QCOMPARE(iconImage(window->exit->icon()), iconImage(window->open->icon()));
    QVERIFY(window->standard()->isHidden());
    QVERIFY(!restored->isHidden());
    QCOMPARE(window->toolBarArea(restored), Qt::LeftToolBarArea);
    QVERIFY(window->statusBar()->isHidden());
    QCOMPARE(window->size(), QSize(700, 450));

    // An emptied standard bar stays empty.
    c->resetToolBar(c->standardToolBar());
    while (!c->buttons(window->standard()).isEmpty())
        c->removeButton(window->standard(), 0);
    closeWindow(window);
    window = std::make_unique<TestWindow>();
    // An empty bar the user made must be told apart from a bar with nothing stored, which would
    // get the default buttons.
    QCOMPARE(layout(*window->customizer, window->standard()), QString());
}

void TestCustomize::userImagesFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("tiles");
    const QList<QColor> three{Qt::red, Qt::green, Qt::blue};
    QTest::newRow("three tiles") << bitmap(three) << 3;
    // The limit of 819200 bytes is inclusive: this file is read, and one with a single byte more
    // is ignored as a whole.
    QTest::newRow("exactly the size limit") << bitmap(three, 819200) << 3;
    QTest::newRow("one byte over the limit") << bitmap(three, 819201) << 0;
    QTest::newRow("not a bitmap") << QByteArray("GIF89a not really") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // The strip is 8 pixels wide and a tile needs 16, so no whole tile fits.
    QTest::newRow("narrower than a tile") << bitmap({}) << 0;
}

void TestCustomize::userImagesFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, tiles);
    // Written before the window is made; a file added later would not be seen by this test.
    writeUserImages(userDataFolder(), contents);

    TestWindow window; // reads the file while it starts
    const QList<QPixmap> &images = window.customizer->userImages();
    QCOMPARE(images.size(), tiles);
    const QColor expected[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < tiles; ++i) {
        QCOMPARE(images[i].size(), QSize(16, 15));
        const QImage image = images[i].toImage();
        // The first and the last pixel of each tile are checked, which would show a cut that is
        // off by even one pixel in either direction.
        QCOMPARE(image.pixelColor(0, 0), expected[i]);
        QCOMPARE(image.pixelColor(15, 14), expected[i]);
    }
    int listed = 0;
    for (const auto &image : window.customizer->imageList())
        listed += image.ref.startsWith(QStringLiteral("user:"));
    QCOMPARE(listed, tiles);
}

void TestCustomize::userImagesLocation_data()
{
    // Each folder's file has one tile of its own colour: current blue, program red, user
    // data green.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QColor>("shown"); // invalid: no user images
    const auto folders = [](std::initializer_list<const char *> names) {
        QStringList list;
        for (const char *name : names)
            list << QString::fromLatin1(name);
        return list;
    };
    // The current folder's file takes part in the next two rows as well, to show that it has no
    // effect beside a file that is read.
    QTest::newRow("the current folder is never read") << folders({"current"}) << QColor();
    QTest::newRow("next to the program") << folders({"current", "program"}) << QColor(Qt::red);
    QTest::newRow("the user's data folder") << folders({"current", "data"})
                                            << QColor(Qt::green);
    // One file is used and the other ignored; their tiles are not joined, which the test sees from
    // there being one image.
    QTest::newRow("the user's file hides the program's") << folders({"program", "data"})
                                                         << QColor(Qt::green);
}

void TestCustomize::userImagesLocation()
{
    QFETCH(QStringList, folders);
    QFETCH(QColor, shown);
    // Skips just the rows that need a file there, which may be impossible where the tests are
    // installed for all users.
    if (folders.contains(QStringLiteral("program")) && !QFileInfo(programFolder()).isWritable())
        QSKIP("the test program's folder is read-only");

    for (const QString &folder : std::as_const(folders)) {
        if (folder == QStringLiteral("current"))
            writeUserImages(QDir::currentPath(), bitmap({Qt::blue}));
        else if (folder == QStringLiteral("program"))
            writeUserImages(programFolder(), bitmap({Qt::red}));
        else
            writeUserImages(userDataFolder(), bitmap({Qt::green}));
    }

    TestWindow window;
    const QList<QPixmap> &images = window.customizer->userImages();
    // An invalid colour stands for "no images", so there is no first tile to look at.
    if (!shown.isValid()) {
        QVERIFY(images.isEmpty());
        return;
    }
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].toImage().pixelColor(8, 7), shown);
}

void TestCustomize::userImageSurvivesRestart()
{
    // Light grey is the classic transparent background of toolbar bitmaps.
    writeUserImages(userDataFolder(), bitmap({QColor(192, 192, 192), Qt::magenta}));
    auto window = std::make_unique<TestWindow>();
    QCOMPARE(window->customizer->userImages().size(), 2);
    // The grey ground has become transparent, so its alpha is 0.
    QCOMPARE(window->customizer->userImages()[0].toImage().pixelColor(3, 3).alpha(), 0);
    // The number in a reference counts from 0, so with two tiles "user:1" is the last and "user:2"
    // is refused.
    QVERIFY(!window->customizer->setButtonImage(window->exit, QStringLiteral("user:2")));
    QVERIFY(window->customizer->setButtonImage(window->exit, QStringLiteral("user:1")));
    closeWindow(window);

    window = std::make_unique<TestWindow>();
    // The picture is taken from the file again in the new window; the settings hold the reference
    // to it.
    QCOMPARE(iconImage(window->exit->icon()).pixelColor(5, 5), QColor(Qt::magenta));

    // Without the file the command keeps its own image, silently.
    closeWindow(window);
    // Deleted after the window has saved, so the settings still refer to an image that no longer
    // exists when the next one starts.
    QFile::remove(userImagesIn(userDataFolder()));
    window = std::make_unique<TestWindow>();
    QVERIFY(window->customizer->userImages().isEmpty());
    // The command never had an icon of its own, so falling back to it means none.
    QVERIFY(window->exit->icon().isNull());
}

void TestCustomize::altPressStartsQuickCustomisation()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolBar *bar = window.standard();
    // This widget goes away with its button, so it must not be used once the drag below has
    // removed "open".
    QWidget *openButton = bar->widgetForAction(window.open);

    // Alt+press never runs the command; a press without Alt still does.
    QTest::mouseClick(openButton, Qt::LeftButton, Qt::AltModifier);
    QVERIFY(window.triggered.isEmpty());
    QTest::mouseClick(openButton, Qt::LeftButton);
    QCOMPARE(window.triggered, QStringList{QStringLiteral("actionOpen")});

    // The offscreen platform cannot run a drag: it ends each one at once with no bar under
    // it, which is exactly a button dropped away from every bar, so the button goes. Moves
    // by drop are shown in dropPositionsAlongBar().
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        QSKIP("needs the offscreen platform's instant drag");
    QTest::mousePress(openButton, Qt::LeftButton, Qt::AltModifier, QPoint(4, 4));
    // Three times the start distance, clearly beyond the point where a press turns into a drag.
    QTest::mouseMove(openButton, QPoint(4 + 3 * QApplication::startDragDistance(), 4));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::AltModifier); // the button is on its way out
    QCOMPARE(layout(*window.customizer, bar), QStringLiteral("save - about"));
    // Still the one entry from the plain click: dragging the button off the bar didn't run its
    // command.
    QVERIFY(window.triggered.size() == 1);

    // The customise button itself cannot be dragged away.
    QWidget *customize = bar->widgetForAction(window.customizer->customizeAction());
    QTest::mousePress(customize, Qt::LeftButton, Qt::AltModifier, QPoint(4, 4));
    QTest::mouseMove(customize, QPoint(4 + 3 * QApplication::startDragDistance(), 4));
    QTest::mouseRelease(customize, Qt::LeftButton, Qt::AltModifier);
    // The same gesture that removed "open" leaves this button in its place.
    QCOMPARE(bar->actions().last(), window.customizer->customizeAction());
}

void TestCustomize::dropPositionsAlongBar()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ToolbarCustomizer *c = window.customizer;
    QToolBar *standard = window.standard();
    QToolBar *user = c->createUserToolBar();
    c->insertButton(user, -1, window.exit);
    window.addToolBar(Qt::LeftToolBarArea, user); // vertical: positions run downwards
    // Lets the bars be laid out after the move to the left side, since the positions below are
    // read from the buttons' geometry.
    QApplication::processEvents();

    const auto centre = [](QToolBar *bar, QAction *action) {
        // In the bar's own coordinates, which are those dropIndex() takes.
        return bar->widgetForAction(action)->geometry().center();
    };
    QCOMPARE(c->dropIndex(standard, QPoint(0, 0)), 0);
    // The middle of a button is the border between two positions: "save" has index 1, so one pixel
    // to its left gives 1 and one to its right gives 2.
    QCOMPARE(c->dropIndex(standard, centre(standard, window.save) - QPoint(1, 0)), 1);
    QCOMPARE(c->dropIndex(standard, centre(standard, window.save) + QPoint(1, 0)), 2);
    // Past the last button the index is the number of buttons, 4, and doesn't count the customise
    // button.
    QCOMPARE(c->dropIndex(standard, QPoint(standard->width() - 1, 5)), 4);
    // On a vertical bar the height decides, so the same pixel steps go up and down.
    QCOMPARE(c->dropIndex(user, centre(user, window.exit) - QPoint(0, 1)), 0);
    QCOMPARE(c->dropIndex(user, centre(user, window.exit) + QPoint(0, 1)), 1);

    // A drop delivered to a bar (as the drag machinery does) moves the named button there.
    const auto drop = [&](QToolBar *from, int index, QToolBar *to, QPoint pos) {
        QMimeData mime;
        // A dragged button is described by its bar's object name and its index, on two lines, such
        // as "userToolBar0" and 1.
        mime.setData(ToolbarCustomizer::buttonMimeType(),
                     QStringLiteral("%1\n%2").arg(from->objectName()).arg(index).toUtf8());
        QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::AltModifier);
        QApplication::sendEvent(to, &enter);
        // A bar has to accept the entering drag first; in a real drag no drop would follow
        // otherwise.
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::AltModifier);
        QApplication::sendEvent(to, &dropped);
        QVERIFY(dropped.isAccepted());
        QCOMPARE(dropped.dropAction(), Qt::MoveAction);
    };
    // "open" is dropped just below the middle of "exit", so it comes after it.
    drop(standard, 0, user, centre(user, window.exit) + QPoint(0, 1));
    QCOMPARE(layout(*c, standard), QStringLiteral("save - about"));
    QCOMPARE(layout(*c, user), QStringLiteral("exit open"));
    drop(user, 1, user, centre(user, window.exit) - QPoint(0, 1));
    QCOMPARE(layout(*c, user), QStringLiteral("open exit"));
    // Within one bar: dropped just past itself it stays; before "about" it moves there.
    drop(standard, 0, standard, centre(standard, window.save) + QPoint(1, 0));
    QCOMPARE(layout(*c, standard), QStringLiteral("save - about"));
    // Before "about" is index 2 with "save" still in place and 1 once it is taken out, so it lands
    // behind the separator.
    drop(standard, 0, standard, centre(standard, window.about) - QPoint(1, 0));
    QCOMPARE(layout(*c, standard), QStringLiteral("- save about"));
}

// Makes the application object before the test object, so the windows and the settings folder have
// one to work with.
QTEST_MAIN(TestCustomize)
#include "tst_customize.moc"
