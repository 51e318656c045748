#include "GuideWindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares the registration function where it is used, so it must be used
// in the global namespace.
static void initGuideResources()
{
    Q_INIT_RESOURCE(guide);
}

QUrl GuideWindow::guidePage(const QString &language)
{
    // The dialogs are a static library: its resources are registered only when asked for.
    static const bool registered = [] {
        initGuideResources();
        return true;
    }();
    (void)registered;
    const QString page = QStringLiteral(":/guide/%1/index.html").arg(language);
    if (!language.isEmpty() && QFile::exists(page))
        return QUrl(QStringLiteral("qrc") + page);
    return QUrl(QStringLiteral("qrc:/guide/en/index.html"));
}

GuideWindow::GuideWindow(const QString &language, QWidget *parent)
    : QDialog(parent)
    , m_home(guidePage(language))
{
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(tr("Velorin Help"));
    // A window the user keeps open beside the editor, with the usual title bar buttons.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("guideBrowser"));
    m_browser->setAccessibleName(tr("User guide"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(m_home);

    auto *back = new QPushButton(tr("&Back"), this);
    back->setObjectName(QStringLiteral("guideBack"));
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    auto *contents = new QPushButton(tr("&Contents"), this);
    contents->setObjectName(QStringLiteral("guideContents"));
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(back);
    row->addWidget(contents);
    row->addStretch(1);
    row->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(row);
    resize(760, 640);
}
