/*
 * Sets up the application's identity and logging, and gives the program one lasting object through
 * which to question the user. prompts() hands out a forwarder that looks up the current answerer
 * at each question, so a reference taken before setPrompts() also reaches the replacement. Until
 * something is installed, and again after nullptr, the widget prompts made in the constructor
 * answer.
 */
#include "CQVTApp.h"

#include "Diagnostics.h"
#include "settings/Settings.h"
#include "dialogs/UserPrompts.h"

#include <QCoreApplication>

namespace {

// Hands every question to whatever answers the application's questions at the time.
class ForwardingPrompts : public UserPrompts
{
public:
    // target refers to the pointer itself and does not copy it, so a later assignment to the
    // application's m_prompts takes effect at the next question. The pointer variable must outlive
    // this object.
    explicit ForwardingPrompts(UserPrompts *const &target) : m_target(target) {}
    QString getOpenFileName(QWidget *parent, const QString &filter) override
    {
        return m_target->getOpenFileName(parent, filter);
    }
    QString getSaveFileName(QWidget *parent, const QString &initialName,
                            const QString &filter) override
    {
        return m_target->getSaveFileName(parent, initialName, filter);
    }
    void message(QWidget *parent, const QString &caption, const QString &text) override
    {
        m_target->message(parent, caption, text);
    }
    void warning(QWidget *parent, const QString &caption, const QString &text) override
    {
        m_target->warning(parent, caption, text);
    }
    SaveChoice askSaveChanges(QWidget *parent) override
    {
        return m_target->askSaveChanges(parent);
    }
    int execDialog(QDialog &dialog) override { return m_target->execDialog(dialog); }
    ProblemChoice askSaveWithProblems(QWidget *parent, const QString &text) override
    {
        return m_target->askSaveWithProblems(parent, text);
    }
    ChangedFileChoice askFileChanged(QWidget *parent, const QString &text,
                                     bool unsavedEdits) override
    {
        return m_target->askFileChanged(parent, text, unsavedEdits);
    }
    bool askSaveOverChanged(QWidget *parent, const QString &text) override
    {
        return m_target->askSaveOverChanged(parent, text);
    }
    bool askDelete(QWidget *parent, const QString &text) override
    {
        return m_target->askDelete(parent, text);
    }

private:
    UserPrompts *const &m_target;
};

} // namespace

// Members are initialised in the order they are declared: the widget prompts must exist before
// m_prompts points to them, and m_prompts before the forwarder binds to it.
CQVTApp::CQVTApp(QObject *parent)
    : QObject(parent)
    , m_widgetPrompts(std::make_unique<WidgetPrompts>())
    , m_prompts(m_widgetPrompts.get())
    , m_forward(std::make_unique<ForwardingPrompts>(m_prompts))
{
    setApplicationInfo();
    // The core's lines are for developers: they go to the logging, off unless asked for.
    Diagnostics::routeCoreToLogging();
}

CQVTApp::~CQVTApp() = default;

void CQVTApp::setApplicationInfo()
{
    Settings::setApplicationIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(QVT_VERSION));
}

UserPrompts &CQVTApp::prompts()
{
    return *m_forward;
}

void CQVTApp::setPrompts(UserPrompts *prompts)
{
    m_prompts = prompts ? prompts : m_widgetPrompts.get();
}
