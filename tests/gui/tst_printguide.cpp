// Print Channel Guide: the dialog's choices, the PDF it saves read back with poppler's
// pdftotext and rendered with pdftoppm (the guide's names and numbers, "Page N of M" under
// every page, nothing of the largest list lost), the print preview painting the same pages,
// and the entry's state.

#include "helpers/MainRoadFixture.h"

#include "commands/GuideCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>

#ifdef QVT_HAVE_PRINTSUPPORT
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#endif

namespace {

// The dialog's answer: the layout, then the button that sends the guide on.
std::function<int(QDialog &)> answer(int group, int sort, bool large, const char *button)
{
    // Everything is captured by value because the handler runs later, when the dialog opens inside
    // trigger(), long after answer() has returned. Only the pointer of button is copied, so pass a
    // string literal. The choices are set before the click, since the click settles the dialog and
    // its result is read straight afterwards.
    return [=](QDialog &d) {
        d.findChild<QComboBox *>(QStringLiteral("groupCombo"))->setCurrentIndex(group);
        d.findChild<QComboBox *>(QStringLiteral("sortCombo"))->setCurrentIndex(sort);
        d.findChild<QCheckBox *>(QStringLiteral("largeCheck"))->setChecked(large);
        d.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        return d.result();
    };
}

// Gives an empty string when the program is not on the PATH, which init() takes as "not
// installed".
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The PDF's text, one string per page (pdftotext ends each page with a form feed).
QStringList pdfPages(const QString &pdf)
{
    QProcess p;
    // "-layout" keeps each printed row on one text line, which rowNumbers() relies on, and the
    // final "-" sends the text to standard output.
    p.start(tool("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A timeout after two minutes or a failed run gives an empty list, so callers must check the
    // page count before indexing.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The last form feed leaves an empty piece behind: "A\fB\f" splits into "A", "B" and "", and
    // dropping the third leaves the true count of 2.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Renders pages first..last as PNG; returns the files' sizes.
QList<qint64> renderPages(const QString &pdf, int first, int last, const QString &prefix)
{
    QProcess p;
    p.start(tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                               QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
                               QString::number(last), pdf, prefix});
    QList<qint64> sizes;
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return sizes;
    // pdftoppm adds the page number and ".png" to the prefix, so the results are found by pattern.
    // Any older file starting with the same prefix would be counted too; use a fresh prefix for
    // each call in a folder.
    const QFileInfo info(prefix);
    for (const QFileInfo &png : info.dir().entryInfoList({info.fileName() + QStringLiteral("*.png")},
                                                         QDir::Files, QDir::Name))
        sizes << png.size();
    return sizes;
}

// The list numbers at the start of the guide's rows, in the order they print.
QList<int> rowNumbers(const QStringList &pages)
{
    // A row is a number, a gap and more text: "  12  CCTV-4" gives 12. The footer "Page 3 of 9"
    // starts with a letter and a number alone on its line has nothing after it, so neither
    // matches.
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+\\S"));
    QList<int> numbers;
    for (const QString &page : pages) {
        const QStringList lines = page.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = row.match(line);
            if (m.hasMatch())
                numbers << m.captured(1).toInt();
        }
    }
    // Duplicates and page order are kept, so comparing with 1..N finds a lost, repeated or
    // misplaced row.
    return numbers;
}

} // namespace

// QtTest runs each private slot as a test, with init() before every one. The tests build their own
// MainRoad and queue the answers to its prompts before triggering the action, because the dialogs
// run inside trigger().
class TestPrintGuide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfOfTheDemoList();
    void largestListLosesNothing();
    void previewPaintsThePages();
    void entryNeedsProgramsAndAFile();

private:
    // Set afresh by init(). Only the two tests that read a PDF back depend on it; the preview and
    // entry tests run without the tools.
    bool m_tools = false;
};

void TestPrintGuide::init()
{
    m_tools = !tool("pdftotext").isEmpty() && !tool("pdftoppm").isEmpty();
}

// Four prints share one window, and their order matters: the second sets the choices that the
// third expects to find again.
void TestPrintGuide::pdfOfTheDemoList()
{
    if (!m_tools)
        QSKIP("pdftotext and pdftoppm (Debian poppler-utils) are needed to read the PDF");
    MainRoad r;
    QCOMPARE(runCli({QStringLiteral("demo"), r.path(QStringLiteral("demo.bin"))}), 0);
    QVERIFY(r.openThroughMenu(r.path(QStringLiteral("demo.bin"))));

    // A name without its ending gets ".pdf"; the status line gives what was saved.
    r.prompts.dialogHandlers.enqueue(answer(0, 0, false, "pdfButton"));
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("guide")));
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    QVERIFY(r.prompts.messages.isEmpty());
    // The proposed name comes from the open list, demo.bin giving demo-guide.pdf in the same
    // folder. value(0) yields an empty string if no name was asked for, so the comparison fails
    // without an out-of-range access.
    QCOMPARE(r.prompts.saveInitialNames.value(0), r.path(QStringLiteral("demo-guide.pdf")));
    const QString pdf = r.path(QStringLiteral("guide.pdf"));
    const QStringList pages = pdfPages(pdf);
    QVERIFY(!pages.isEmpty());
    // The page count in the status line is held against what pdftotext found in the file, not
    // against a fixed number.
    const QString status = r.frame->statusBar()->currentMessage();
    QVERIFY2(status.contains(QStringLiteral("70 programs"))
                 && status.contains(QStringLiteral("guide.pdf"))
                 && status.contains(QStringLiteral("(%1 pages)").arg(pages.size())),
             qPrintable(status));

    QVERIFY(pages[0].contains(QStringLiteral("Channel guide: demo.bin")));
    const QString all = pages.join(QLatin1Char('\n'));
    for (const char *text : {"亚洲7号 (105.5E)", "凤凰卫视中文台", "CCTV-4", "Free-to-air"})
        QVERIFY2(all.contains(QString::fromUtf8(text)), text);
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY2(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())),
                 qPrintable(pages[i].right(200)));
    // Every program once, by the list's numbers, in list order within each satellite.
    QList<int> numbers = rowNumbers(pages);
    QList<int> expected;
    for (int n = 1; n <= 70; ++n)
        expected << n;
    QCOMPARE(numbers, expected);
    // One image per page shows that the whole file renders, not just that its text can be
    // extracted.
    QCOMPARE(renderPages(pdf, 1, pages.size(), r.path(QStringLiteral("small"))).size(),
             pages.size());

    // The larger print takes more pages; the dialog offers the choices of last time.
    bool largeOffered = false;
    // Wraps answer() to look at the check box before it is changed. The flag starts false, so the
    // test also fails if the dialog never opens.
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        largeOffered = !d.findChild<QCheckBox *>(QStringLiteral("largeCheck"))->isChecked();
        return answer(1, 1, true, "pdfButton")(d);
    });
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("large.pdf")));
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    QVERIFY(largeOffered);
    const QStringList large = pdfPages(r.path(QStringLiteral("large.pdf")));
    QVERIFY2(large.size() > pages.size(), qPrintable(QString::number(large.size())));
    numbers = rowNumbers(large);
    // Another grouping and sorting may print the rows in a different order, so they are sorted
    // first. Duplicates survive sorting, and the comparison still demands each number exactly
    // once.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, expected);
    bool kept = false;
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        kept = d.findChild<QComboBox *>(QStringLiteral("groupCombo"))->currentIndex() == 1
               && d.findChild<QComboBox *>(QStringLiteral("sortCombo"))->currentIndex() == 1
               && d.findChild<QCheckBox *>(QStringLiteral("largeCheck"))->isChecked();
        // Rejecting ends the print here, so no file name needs to be queued for this round.
        return QDialog::Rejected;
    });
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    QVERIFY(kept);

    // A target that cannot be written is told in words, and nothing else is asked.
    QVERIFY(QDir(r.path(QString())).mkdir(QStringLiteral("folder.pdf")));
    // A directory already has the target's name, so it cannot be opened as a file for writing,
    // whatever rights the user running the test has.
    r.prompts.dialogHandlers.enqueue(answer(0, 0, false, "pdfButton"));
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("folder.pdf")));
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    QCOMPARE(r.prompts.messages.size(), 1);
    QVERIFY2(r.prompts.messages[0].text.startsWith(QStringLiteral("Could not write")),
             qPrintable(r.prompts.messages[0].text));
    // The failed save must leave the directory in place, neither removed nor replaced.
    QVERIFY(QFileInfo(r.path(QStringLiteral("folder.pdf"))).isDir());
}

void TestPrintGuide::largestListLosesNothing()
{
    if (!m_tools)
        QSKIP("pdftotext and pdftoppm (Debian poppler-utils) are needed to read the PDF");
    MainRoad r;
    QCOMPARE(runCli({QStringLiteral("demo"), r.path(QStringLiteral("max.bin")),
                     QStringLiteral("--max")}),
             0);
    QVERIFY(r.openThroughMenu(r.path(QStringLiteral("max.bin"))));
    r.prompts.dialogHandlers.enqueue(answer(0, 0, false, "pdfButton"));
    r.prompts.saveFiles.enqueue(r.path(QStringLiteral("max.pdf")));
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    const QString pdf = r.path(QStringLiteral("max.pdf"));
    // If pdftotext fails the list is empty, and the range check below reports 0 pages. The rows
    // alone need 7970 / 45, about 177 pages; the wide range leaves room for headings and font
    // differences.
    const QStringList pages = pdfPages(pdf);
    // About 45 rows to an A4 page and a heading per satellite: some 180 pages.
    QVERIFY2(pages.size() > 150 && pages.size() < 250, qPrintable(QString::number(pages.size())));
    QList<int> expected;
    // 7970 is the number of programs that "demo --max" is expected to write; the two must change
    // together.
    for (int n = 1; n <= 7970; ++n)
        expected << n;
    QCOMPARE(rowNumbers(pages), expected);
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
        // A group's head is never left at a page's foot without a row under it.
        QStringList lines = pages[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // SkipEmptyParts drops only lines of no length, so lines of blanks are removed here. The
        // page number is then the last line, and the one at size() - 2 is the lowest line of the
        // guide itself.
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        // Guards the index below.
        QVERIFY(lines.size() > 2);
        QVERIFY2(!lines[lines.size() - 2].contains(QStringLiteral("Free-to-air")),
                 qPrintable(lines[lines.size() - 2]));
    }
    // Only the last two pages are rendered, for instance 177 and 178 of 178, which spares the time
    // of drawing them all.
    const QList<qint64> pngs = renderPages(pdf, pages.size() - 1, pages.size(),
                                           r.path(QStringLiteral("last")));
    QCOMPARE(pngs.size(), 2);
    for (const qint64 size : pngs)
        QVERIFY(size > 1000);
}

void TestPrintGuide::previewPaintsThePages()
{
#ifndef QVT_HAVE_PRINTSUPPORT
    QSKIP("this build has no Qt print support: the guide is saved as PDF only");
#else
    MainRoad r;
    DbBuilder b;
    const int sat = b.sat(QStringLiteral("Astra"));
    const int tp = b.tp(sat, QStringLiteral("T"), 11494);
    for (int i = 0; i < 120; ++i)
        b.prog(tp, QStringLiteral("Program %1").arg(i + 1));
    QVERIFY(r.openBuilt(b, QStringLiteral("hundred.bin")));
    int previewPages = 0;
    QString title;
    // Two handlers are queued in the order the dialogs open: the guide's own dialog first, then
    // the preview it leads to.
    r.prompts.dialogHandlers.enqueue(answer(0, 0, false, "previewButton"));
    r.prompts.dialogHandlers.enqueue([&](QDialog &d) {
        // With any other dialog the cast gives null; the title then stays empty and the comparison
        // after the trigger fails.
        auto *preview = qobject_cast<QPrintPreviewDialog *>(&d);
        if (!preview)
            return int(QDialog::Rejected);
        title = preview->windowTitle();
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        // pageCount() counts only pages already generated, so the preview is made to paint them
        // first.
        widget->updatePreview();
        previewPages = widget->pageCount();
        return int(QDialog::Rejected);
    });
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    QCOMPARE(title, QStringLiteral("Print Channel Guide"));
    // 120 rows at about 45 to a page.
    QVERIFY2(previewPages >= 2 && previewPages <= 4, qPrintable(QString::number(previewPages)));
    // Looking at the preview saves nothing, so no message about a saved guide may appear.
    QVERIFY(r.frame->statusBar()->currentMessage().isEmpty());
#endif
}

void TestPrintGuide::entryNeedsProgramsAndAFile()
{
    MainRoad r;
    QAction *print = r.frame->action(QStringLiteral("actionPrintGuide"));
    QVERIFY(print);
    // No list is open yet, so the entry must be disabled.
    QVERIFY(!print->isEnabled());
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(r.frame->menuBar()->findChild<QMenu *>(QStringLiteral("menuFile"))->actions().contains(
        print));
    DbBuilder b;
    // The inner calls run first, each result being the parent of the next: satellite, transponder,
    // program. One program is enough to enable the entry.
    b.prog(b.tp(b.sat(QStringLiteral("S")), QStringLiteral("T"), 11000), QStringLiteral("One"));
    QVERIFY(r.openBuilt(b));
    QVERIFY(print->isEnabled());
    // Cancelled at the file name: nothing written, nothing said.
    r.prompts.dialogHandlers.enqueue(answer(0, 0, false, "pdfButton"));
    r.frame->action(QStringLiteral("actionPrintGuide"))->trigger();
    // No file name was queued, which stands for cancelling. The count proves that the question was
    // reached, so the missing PDF is due to the cancel and not to an earlier stop.
    QCOMPARE(r.prompts.saveAsked, 1);
    QVERIFY(r.prompts.messages.isEmpty());
    QCOMPARE(QDir(r.path(QString())).entryList({QStringLiteral("*.pdf")}).size(), 0);
}

// The test class is declared in a .cpp file, so the moc output has to be included below it for
// Q_OBJECT to link.
QTEST_MAIN(TestPrintGuide)
#include "tst_printguide.moc"
