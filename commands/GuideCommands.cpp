/*
 * Takes the open list to paper in one pass: the command asks for a layout, remembers it, has the
 * guide built as HTML from the list as it stands, and hands that HTML with its program count to
 * one of two ends, a PDF file or the print preview. Both ends paint through guideprint and share
 * one page number pattern. The action is on or off by the document's program count, looked at
 * again at each changed or reset signal. Problems are told in a message box, success in the status
 * bar.
 */
#include "GuideCommands.h"

#include "GuidePrinting.h"

#include "dialogs/PrintGuideDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "settings/Settings.h"
#include "text/FileNames.h"

#include "channel_guide.h"
#include "share_lists.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QStatusBar>

#ifdef QVT_HAVE_PRINTSUPPORT
#include <QtPrintSupport/qtprintsupportglobal.h>
#if QT_CONFIG(printpreviewdialog)
// Both canPreview() and preview() test this one macro, so what the dialog is told and what is
// compiled in agree. The print support header has to come before QT_CONFIG, as it defines the
// feature being asked for.
#define QVT_PRINT_PREVIEW 1
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif
#endif

namespace {

using GuideLabels = guide::Labels;

// Ten seconds, after which the status bar drops the message by itself.
constexpr int kStatusMillis = 10000;

// For messages only: savePdf() opens the file by the path it was given, through
// FileNames::toLocal, not by this text.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(FileNames::shown(path));
}

// The guide's strings are bytes in UTF-8, and OnPrintGuide() decodes the finished HTML as UTF-8,
// so every text put into it has to pass through here.
std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The marks stay open here: guideprint::paint fills %1 with the page and %2 with the page count. A
// translation has to keep both.
QString pagePattern()
{
    return GuideCommands::tr("Page %1 of %2");
}

// The guide's words in the interface's language.
GuideLabels translatedLabels()
{
    // The texts are looked up on each call, so a guide follows the translation loaded at that
    // moment. Their %1 marks are passed on unfilled, and one and many programs are separate texts
    // because no count is known here.
    GuideLabels l;
    l.heading = utf8(GuideCommands::tr("Channel guide: %1"));
    l.printed = utf8(GuideCommands::tr("Printed %1"));
    l.programsOne = utf8(GuideCommands::tr("%1 program"));
    l.programsMany = utf8(GuideCommands::tr("%1 programs"));
    l.number = utf8(GuideCommands::tr("No."));
    l.name = utf8(GuideCommands::tr("Name"));
    l.type = utf8(GuideCommands::tr("Type"));
    l.satellite = utf8(GuideCommands::tr("Satellite"));
    l.freeColumn = utf8(GuideCommands::tr("Free-to-air"));
    l.free = utf8(GuideCommands::tr("Free"));
    l.tv = utf8(GuideCommands::tr("TV"));
    l.radio = utf8(GuideCommands::tr("Radio"));
    l.noSatellite = utf8(GuideCommands::tr("No satellite"));
    l.page = utf8(pagePattern());
    return l;
}

// A name the user typed without an extension gets ".pdf", unless that would name a file
// the save dialog did not ask about replacing.
QString withPdfSuffix(const QString &path)
{
    // The suffix is whatever follows the last dot, so "guide" may become "guide.pdf" while
    // "guide.v2" counts as having an extension and stays as typed.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    const QString longer = path + QStringLiteral(".pdf");
    return FileNames::exists(longer) ? path : longer;
}

} // namespace

// The window becomes the QObject parent and so deletes this object. The document and the prompts
// are held by reference and have to outlive it.
GuideCommands::GuideCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window)
    : QObject(window)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_window(window)
{
    setObjectName(QStringLiteral("guideCommands"));
    m_printGuide = new QAction(tr("Print Channel &Guide..."), this);
    m_printGuide->setObjectName(QStringLiteral("actionPrintGuide"));
    m_printGuide->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_printGuide, &QAction::triggered, this, &GuideCommands::OnPrintGuide);
    connect(&m_doc, &CQVTDoc::changed, this, &GuideCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &GuideCommands::updateActions);
    // No signal has come yet, so the first state is set by hand.
    updateActions();
}

// Settled when the program is built, not by asking for installed printers.
bool GuideCommands::canPreview()
{
#ifdef QVT_PRINT_PREVIEW
    return true;
#else
    return false;
#endif
}

void GuideCommands::updateActions()
{
    // This counts the programs in the list, while the guide counts those it prints. The action can
    // therefore be on for a list that gives an empty guide, which OnPrintGuide() checks for
    // itself.
    const bool on = m_doc.db().numProgs() > 0;
    m_printGuide->setEnabled(on);
    m_printGuide->setStatusTip(
        on ? tr("Print the programs with their numbers, or save them as PDF, to keep by the "
                "receiver")
           : tr("The list has no programs to print"));
}

// The file's name without its folder, used in the guide's heading and as the title of the PDF or
// print job.
QString GuideCommands::listName() const
{
    return m_doc.filePath().isEmpty() ? tr("untitled") : QFileInfo(m_doc.filePath()).fileName();
}

void GuideCommands::status(const QString &text)
{
    // A window that is null or no main window has no status bar here, and the text is dropped.
    if (auto *window = qobject_cast<QMainWindow *>(m_window))
        window->statusBar()->showMessage(text, kStatusMillis);
}

void GuideCommands::notice(const QString &text)
{
    m_prompts.message(m_window, tr("Notice"), text);
}

void GuideCommands::OnPrintGuide()
{
    PrintGuideDialog dialog(canPreview(), m_window);
    // The layout is stored as words, and a missing word means the other choice: an empty list
    // gives satellite, number and normal size, while "type" with "large" gives type, number and
    // large.
    const QStringList stored = Settings::guideLayout();
    dialog.setChoices(stored.contains(QStringLiteral("type")) ? PrintGuideDialog::Group::Type
                                                              : PrintGuideDialog::Group::Satellite,
                      stored.contains(QStringLiteral("name")) ? PrintGuideDialog::Sort::Name
                                                              : PrintGuideDialog::Sort::Number,
                      stored.contains(QStringLiteral("large")));
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    const bool byType = dialog.group() == PrintGuideDialog::Group::Type;
    const bool byName = dialog.sort() == PrintGuideDialog::Sort::Name;
    QStringList words{byType ? QStringLiteral("type") : QStringLiteral("sat"),
                      byName ? QStringLiteral("name") : QStringLiteral("number")};
    if (dialog.large())
        words << QStringLiteral("large");
    // Stored as soon as the dialog is accepted, so the layout is remembered even if the save
    // dialog or the preview is then cancelled.
    Settings::setGuideLayout(words);

    guide::Options options;
    options.listName = utf8(listName());
    options.date = share::today();
    options.group = byType ? guide::Group::Type : guide::Group::Satellite;
    options.sort = byName ? guide::Sort::Name : guide::Sort::Number;
    options.large = dialog.large();
    options.labels = translatedLabels();
    const guide::Guide page = guide::makeGuide(m_doc.db(), options);
    // Stops before any file name is asked for or preview opened.
    if (page.programs == 0) {
        notice(tr("The list has no TV or radio programs to print."));
        return;
    }
    const QString html = QString::fromUtf8(page.html.data(),
                                           static_cast<qsizetype>(page.html.size()));
    if (dialog.target() == PrintGuideDialog::Target::Pdf)
        savePdf(html, page.programs);
    else
        preview(html, page.programs);
}

void GuideCommands::savePdf(const QString &html, int programs)
{
    const QString current = m_doc.filePath();
    // Suggests a name beside the list's file. Only the last extension is cut, so "home.v2.db"
    // gives "home.v2-guide.pdf" in the same folder.
    const QString initial = current.isEmpty()
        ? QStringLiteral("channel-guide.pdf")
        : QFileInfo(current).dir().filePath(QFileInfo(current).completeBaseName()
                                            + QStringLiteral("-guide.pdf"));
    QString path = m_prompts.getSaveFileName(m_window, initial,
                                             tr("PDF files (*.pdf);;All files (*)"));
    if (path.isEmpty())
        return;
    path = withPdfSuffix(path);
    const guideprint::Pdf pdf =
        guideprint::makePdf(html, pagePattern(), tr("Channel guide: %1").arg(listName()));
    // The PDF is complete in memory before the disk is touched, so a failed layout leaves a file
    // of the chosen name alone.
    if (pdf.pages == 0) {
        notice(tr("Could not lay the channel guide out as PDF. Nothing was written."));
        return;
    }
    // The length is passed along because a PDF may hold zero bytes, which would end a plain C
    // string early. An empty result means success.
    const std::string error = share::writeFile(FileNames::toLocal(path).toStdString(),
                                               std::string(pdf.bytes.constData(),
                                                           static_cast<std::size_t>(
                                                               pdf.bytes.size())));
    if (!error.empty()) {
        notice(tr("Could not write \"%1\": %2.\nAn existing file of that name was left as it "
                  "was. Choose another folder or name, or free some disk space.")
                   .arg(shownPath(path), QString::fromStdString(error)));
        return;
    }
    status(tr("Saved the channel guide of %n programs to %1 (%2 pages).", nullptr, programs)
               .arg(shownPath(path))
               .arg(pdf.pages));
}

void GuideCommands::preview(const QString &html, int programs)
{
#ifdef QVT_PRINT_PREVIEW
    QPrinter printer(QPrinter::HighResolution);
    guideprint::setGuidePage(printer);
    printer.setDocName(tr("Channel guide: %1").arg(listName()));
    QPrintPreviewDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("guidePreview"));
    dialog.setWindowTitle(tr("Print Channel Guide"));
    // Set by the painting below and read after the dialog has closed. The preview asks for
    // painting again when the page setup changes, so this holds the count of the last painting.
    int pages = 0;
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&pages, &html](QPrinter *target) {
                pages = guideprint::paint(html, *target, pagePattern());
            });
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    // The printer object carries the choices made in the preview. It counts as a saved file only
    // with both the PDF format and a file name; otherwise the message names the printer, or says
    // "the printer" when it has no name.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        status(tr("Saved the channel guide of %n programs to %1 (%2 pages).", nullptr, programs)
                   .arg(shownPath(printer.outputFileName()))
                   .arg(pages));
    else
        status(tr("Sent the channel guide of %n programs to %1 (%2 pages).", nullptr, programs)
                   .arg(printer.printerName().isEmpty() ? tr("the printer")
                                                        : printer.printerName())
                   .arg(pages));
#else
    (void)html;
    (void)programs;
#endif
}
