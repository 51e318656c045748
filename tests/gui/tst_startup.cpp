// What the editor's start leaves out: it writes no settings that it only read, and its icons
// read their images when first asked for, giving the same pixels as icons read at once.

#include "helpers/TestSettings.h"

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "app/Icons.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

// The settings file's inode, change time and bytes: a save writes a new file and renames it
// over the old one, so a rewrite shows even where the bytes stayed the same.
struct FileState
{
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    QByteArray bytes;
    bool operator==(const FileState &) const = default;
};

FileState settingsFileState()
{
    const QString path = QSettings().fileName();
    FileState state;
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        state.inode = st.st_ino;
        state.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    return state;
}

// Builds the editor's window, shows it and lets its posted work (deferred saves) run.
void startEditor(bool closeAtEnd)
{
    CQVTApp app;
    CMainFrame frame(app);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (closeAtEnd)
        frame.close();
}

// The icon as the files of its sizes give it, read at once.
QIcon readAtOnce(const QString &name, const QList<int> &sizes)
{
    QIcon icon;
    for (int s : sizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(s), QSize(s, s));
    return icon;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startWritesNoSettingsItOnlyRead();
    void iconsGiveTheImagesOfTheirFiles_data();
    void iconsGiveTheImagesOfTheirFiles();

private:
    TestSettings m_settings;
};

void TestStartup::startWritesNoSettingsItOnlyRead()
{
    m_settings.clear();
    // A first run stores the look and, on closing, the bars and the window's layout.
    startEditor(true);
    const FileState stored = settingsFileState();
    QVERIFY(stored.inode != 0);
    QVERIFY(stored.bytes.contains("ApplicationLook"));

    // A later start reads all of it and changes nothing, so the file stays as it was.
    startEditor(false);
    QVERIFY(settingsFileState() == stored);
}

void TestStartup::iconsGiveTheImagesOfTheirFiles_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("sizes");
    const QList<int> commandSizes{16, 24, 32};
    QTest::newRow("open") << Icons::open() << u"open"_qs << commandSizes;
    QTest::newRow("undo") << Icons::undo() << u"undo"_qs << commandSizes;
    QTest::newRow("app") << Icons::app() << u"velorin"_qs
                         << QList<int>{16, 24, 32, 48, 64, 128, 256};
}

void TestStartup::iconsGiveTheImagesOfTheirFiles()
{
    QFETCH(QIcon, icon);
    QFETCH(QString, name);
    QFETCH(QList<int>, sizes);

    // Before any image is read: the window system asks for the sizes first.
    QList<QSize> expectedSizes;
    for (int s : sizes)
        expectedSizes << QSize(s, s);
    QCOMPARE(icon.availableSizes(), expectedSizes);
    QVERIFY(!icon.isNull());

    // The first pixmap reads the files (and registers the program's resources).
    (void)icon.pixmap(16);
    const QIcon reference = readAtOnce(name, sizes);
    QVERIFY(!reference.isNull());

    // Sizes between and beyond the files', in every mode a button or menu draws.
    for (const int size : {16, 20, 24, 32, 40, 300}) {
        for (const QIcon::Mode mode :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            const QImage got = icon.pixmap(size, mode).toImage();
            const QImage want = reference.pixmap(size, mode).toImage();
            QVERIFY2(got == want, qPrintable(QStringLiteral("size %1, mode %2")
                                                 .arg(size)
                                                 .arg(int(mode))));
            QCOMPARE(icon.actualSize(QSize(size, size), mode),
                     reference.actualSize(QSize(size, size), mode));
        }
    }
    // A copy shares what was read and paints the same.
    QImage painted(32, 32, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QImage paintedReference = painted;
    {
        QPainter painter(&painted);
        QIcon(icon).paint(&painter, QRect(0, 0, 32, 32), Qt::AlignCenter, QIcon::Disabled);
    }
    {
        QPainter painter(&paintedReference);
        reference.paint(&painter, QRect(0, 0, 32, 32), Qt::AlignCenter, QIcon::Disabled);
    }
    QVERIFY(painted == paintedReference);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
