// qvt: the Velorin channel list editor.
//   qvt [FILE]      start the editor; a FILE is opened as "Open(&O)..." would
//   qvt --help      usage, without a display
//   qvt --version   version, without a display
//   qvt --verbose   the diagnostic lines on standard error (Qt logging, "velorin.core")

#include "app/CMainFrame.h"
#include "app/CQVTApp.h"
#include "app/Diagnostics.h"
#include "settings/Translations.h"
#include "views/CQVTListView.h"
#include "text/FileNames.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char kUsage[] =
    "Usage: qvt [options] [FILE]\n"
    "Velorin, the editor for the channel list (userdb.bin) of a DVB-S receiver.\n"
    "\n"
    "Arguments:\n"
    "  FILE           a user database file to open at start\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --verbose      write the program's diagnostic lines to standard error\n"
    "\n"
    "Qt's own options (-platform, -reverse, ...) are accepted too.\n";

// --help and --version answer before QApplication exists, so they work without a display.
int answerWithoutDisplay(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--version") == 0) {
            std::printf("qvt (Velorin) %s\n", QVT_VERSION);
            return 0;
        }
    }
    return -1;
}

// QVT_EXIT_AFTER_FIRST_FRAME set: the process ends as soon as the window has shown its first
// frame with the program list painted (filled when a file was given), for timing the start
// from outside. Nothing is saved, so it ends at once, without tearing the window down.
class ExitAfterFirstFrame : public QObject
{
public:
    explicit ExitAfterFirstFrame(QWidget *list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The frame is complete once this paint pass has put it on the screen.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (const int code = answerWithoutDisplay(argc, argv); code >= 0)
        return code;

    // Lets the desktop match the window to velorin.desktop for its icon and name (Wayland
    // reports it as the window's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("velorin"));
    QApplication application(argc, argv);
    CQVTApp app;
    // Before the first widget: each takes its texts when it is built. After CQVTApp, which
    // names the settings that hold the chosen language.
    Translations::installChosen();

    // Qt has taken its own options out of argv by now. A file name may be in any encoding,
    // so the arguments are read from argv as bytes: QApplication::arguments() would drop
    // every byte that is not UTF-8.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("File to open."));
    const QCommandLineOption verbose(QStringLiteral("verbose"));
    parser.addOption(verbose);
    if (!parser.parse(QStringList{QStringLiteral("qvt")} + FileNames::arguments(argc, argv))) {
        std::fprintf(stderr, "qvt: %s\n%s", qPrintable(parser.errorText()), kUsage);
        return 2;
    }
    if (parser.isSet(verbose))
        Diagnostics::enableVerbose();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "qvt: give at most one file\n%s", kUsage);
        return 2;
    }

    CMainFrame frame(app);
    frame.show();
    if (!files.isEmpty())
        frame.openFile(files.first());
    std::unique_ptr<ExitAfterFirstFrame> exitAfterFirstFrame;
    if (!qEnvironmentVariableIsEmpty("QVT_EXIT_AFTER_FIRST_FRAME"))
        exitAfterFirstFrame = std::make_unique<ExitAfterFirstFrame>(frame.listView()->viewport());
    return QApplication::exec();
}
