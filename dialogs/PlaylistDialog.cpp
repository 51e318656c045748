/*
 * Asks for playlist format, server and delivery system, and hands them back through kind(), host()
 * and system(). The server is judged by the caller's HostCheck, run by recheck at the start and on
 * each edit; a non-empty answer is shown as the problem and disables OK.
 */
#include "PlaylistDialog.h"

#include "DialogFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PlaylistDialog::PlaylistDialog(Kind kind, const QString &host, const QString &system,
                               HostCheck check, QWidget *parent)
    : QDialog(parent)
    , m_check(std::move(check))
{
    setObjectName(QStringLiteral("playlistDialog"));
    setWindowTitle(tr("Export Playlist"));

    auto *intro = new QLabel(
        tr("One entry per program in list order, each an rtsp:// address a SAT>IP server "
           "tunes. The channel list does not store the server or the delivery system: name "
           "them here."),
        this);
    intro->setWordWrap(true);

    m_format = dialogfields::makeCombo(this, QStringLiteral("formatCombo"));
    m_format->addItem(tr("SAT>IP playlist (M3U)"));
    m_format->addItem(tr("VLC playlist (XSPF)"));
    // kind() reads the format back from this index, so the order of the two entries matters.
    m_format->setCurrentIndex(kind == Kind::Xspf ? 1 : 0);
    m_host = dialogfields::makeLineEdit(this, QStringLiteral("hostEdit"), 260);
    m_host->setText(host);
    m_system = dialogfields::makeCombo(this, QStringLiteral("systemCombo"));
    m_system->addItem(tr("DVB-S2"), QStringLiteral("dvbs2"));
    m_system->addItem(tr("DVB-S"), QStringLiteral("dvbs"));
    // Anything but "dvbs", an empty string included, selects DVB-S2. system() returns the item
    // data, so translated labels do not affect it.
    m_system->setCurrentIndex(system == QLatin1String("dvbs") ? 1 : 0);

    auto *form = new QFormLayout;
    dialogfields::addField(form, tr("&Playlist:"), m_format);
    dialogfields::addField(form, tr("SAT>IP &server:"), m_host);
    dialogfields::addField(form, tr("&Delivery system:"), m_system);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problemLabel"));
    m_problem->setWordWrap(true);

    m_buttons = dialogfields::makeButtons(this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(intro);
    outer->addLayout(form);
    outer->addWidget(m_problem);
    outer->addWidget(m_buttons);

    connect(m_host, &QLineEdit::textChanged, this, &PlaylistDialog::recheck);
    // The host was set before the signal was connected, so the first check has to be made by hand.
    recheck();
    dialogfields::startOn(m_host);
}

PlaylistDialog::Kind PlaylistDialog::kind() const
{
    return m_format->currentIndex() == 1 ? Kind::Xspf : Kind::M3u;
}

QString PlaylistDialog::host() const
{
    return m_host->text().trimmed();
}

QString PlaylistDialog::system() const
{
    return m_system->currentData().toString();
}

void PlaylistDialog::recheck()
{
    // Without a check every host is accepted. The check sees the trimmed text, the same that the
    // caller gets.
    const QString why = m_check ? m_check(host()) : QString();
    m_problem->setText(why);
    m_problem->setVisible(!why.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
}
