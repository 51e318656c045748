// File names in any byte encoding: every byte string survives the trip through a QString
// and back, names that are UTF-8 read as Qt reads them, and the bytes of other encodings
// show as replacement characters only where a user reads the name.

#include "text/FileNames.h"

#include <QFile>
#include <QRandomGenerator>
#include <QUrl>
#include <QtTest>

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void randomBytesRoundTrip();
    void dialogUrlsAndArguments();
};

void TestFileNames::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");     // valid UTF-8
    QTest::addColumn<QString>("shown");

    QTest::newRow("ASCII") << QByteArray("/tmp/userdb.bin") << true
                           << QStringLiteral("/tmp/userdb.bin");
    QTest::newRow("UTF-8") << QByteArray("/tmp/\xe4\xb8\xad\xe6\x98\x9f.bin") << true
                           << QStringLiteral("/tmp/中星.bin");
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x93\xa1.bin") << true
                                     << QStringLiteral("\U0001F4E1.bin");
    // U+10080: the low half of its surrogate pair lies in the range of the byte escapes.
    QTest::newRow("pair with an escape-range low half")
        << QByteArray("\xf0\x90\x82\x80") << true << QStringLiteral("\U00010080");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.bin") << false
                             << QStringLiteral("caf\ufffd.bin");
    QTest::newRow("GBK") << QByteArray("\xb2\xe2\xca\xd4.bin") << false
                         << QStringLiteral("\ufffd\ufffd\ufffd\ufffd.bin");
    QTest::newRow("escape after a pair") << QByteArray("\xf0\x90\x82\x80\x80") << false
                                         << QStringLiteral("\U00010080\ufffd");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << false
                                       << QStringLiteral("\ufffd\ufffd\ufffd");
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << false
                                    << QStringLiteral("a\ufffd\ufffd");
    QTest::newRow("cut sequence at the end") << QByteArray("x\xe4\xb8") << false
                                             << QStringLiteral("x\ufffd\ufffd");
}

void TestFileNames::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QFETCH(QString, shown);
    const QString name = FileNames::fromLocal(bytes);
    QCOMPARE(FileNames::toLocal(name), bytes);
    QCOMPARE(FileNames::isText(name), text);
    QCOMPARE(FileNames::shown(name), shown);
    if (text) {
        QCOMPARE(name, QFile::decodeName(bytes));
        QCOMPARE(FileNames::toLocal(name), QFile::encodeName(name));
    }
}

void TestFileNames::randomBytesRoundTrip()
{
    QRandomGenerator rng(8);
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes(rng.bounded(1, 24), Qt::Uninitialized);
        // Mostly bytes of multi-byte sequences, where the mistakes would be; no NUL, which
        // no file name holds.
        for (char &c : bytes)
            c = char(rng.bounded(4) == 0 ? rng.bounded(1, 0x80) : rng.bounded(0x80, 0x100));
        const QByteArray back = FileNames::toLocal(FileNames::fromLocal(bytes));
        if (back != bytes)
            QFAIL(qPrintable(QStringLiteral("%1 came back as %2")
                                 .arg(QString::fromLatin1(bytes.toHex(' ')),
                                      QString::fromLatin1(back.toHex(' ')))));
    }
}

void TestFileNames::dialogUrlsAndArguments()
{
#ifdef Q_OS_WIN
    // A dialog's URL names a drive; the file is the drive's path, not "/C:/...".
    QCOMPARE(FileNames::fromUrl(QUrl::fromLocalFile(QStringLiteral("C:/频道 列表/userdb.bin"))),
             QStringLiteral("C:/频道 列表/userdb.bin"));
    QVERIFY(FileNames::fromUrl(QUrl(QStringLiteral("https://example.org/a.bin"))).isEmpty());
#else
    // A native dialog names the chosen file by URL, its bytes percent-encoded.
    const QUrl chosen(QStringLiteral("file:///tmp/caf%E9%20x.bin"));
    QCOMPARE(FileNames::toLocal(FileNames::fromUrl(chosen)), QByteArray("/tmp/caf\xe9 x.bin"));
    QCOMPARE(FileNames::fromUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/中星.bin"))),
             QStringLiteral("/tmp/中星.bin"));
    QVERIFY(FileNames::fromUrl(QUrl()).isEmpty());
    QVERIFY(FileNames::fromUrl(QUrl(QStringLiteral("https://example.org/a.bin"))).isEmpty());

    char program[] = "qvt";
    char latin1[] = "caf\xe9.bin";
    char *argv[] = {program, latin1, nullptr};
    const QStringList args = FileNames::arguments(2, argv);
    QCOMPARE(args.size(), 1);
    QCOMPARE(FileNames::toLocal(args.first()), QByteArray(latin1));

    QCOMPARE(FileNames::absolute(QStringLiteral("/a/./b/../c.bin")), QStringLiteral("/a/c.bin"));
    const QString relative = FileNames::fromLocal("caf\xe9.bin");
    QCOMPARE(FileNames::toLocal(FileNames::absolute(relative)),
             QFile::encodeName(QDir::currentPath()) + "/caf\xe9.bin");
#endif
}

QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
