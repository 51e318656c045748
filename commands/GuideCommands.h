#pragma once
// "Print Channel Guide..." (File menu, Ctrl+P): the list as a guide to keep by the
// receiver. A dialog asks for the layout (remembered for next time), then the guide goes
// to Qt's print preview, which prints to a printer or a PDF file, or straight to a PDF
// file. The page is the one "qvt-cli guide" writes (dump/channel_guide), in the interface's
// language, laid out by commands/GuidePrinting with a page number under each page.
//
// The entry is off while the list has no programs. The status line tells what was printed
// or saved, with the number of programs and pages.

#include <QObject>
#include <QString>

class CQVTDoc;
class QAction;
class QWidget;
class UserPrompts;

class GuideCommands : public QObject
{
    Q_OBJECT

public:
    // window parents the dialogs and shows the status messages (when it is a main window).
    GuideCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window);

    QAction *printGuideAction() const { return m_printGuide; }  // "actionPrintGuide"
    void updateActions();
    // Whether this build offers the print preview (Qt's print support); else PDF only.
    static bool canPreview();

public: // the command
    void OnPrintGuide();

private:
    void savePdf(const QString &html, int programs);
    void preview(const QString &html, int programs);
    void status(const QString &text);
    void notice(const QString &text);
    QString listName() const;

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    QWidget *m_window;
    QAction *m_printGuide = nullptr;
};
