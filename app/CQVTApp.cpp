#include "CQVTApp.h"

#include "Settings.h"
#include "UserPrompts.h"

#include <QCoreApplication>

CQVTApp::CQVTApp(QObject *parent)
    : QObject(parent)
    , m_db(std::make_unique<UserDb>())
    , m_widgetPrompts(std::make_unique<WidgetPrompts>())
    , m_prompts(m_widgetPrompts.get())
{
    setApplicationInfo();
}

CQVTApp::~CQVTApp() = default;

void CQVTApp::setApplicationInfo()
{
    Settings::setApplicationIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(QVT_VERSION));
}

void CQVTApp::setPrompts(UserPrompts *prompts)
{
    m_prompts = prompts ? prompts : m_widgetPrompts.get();
}
