#pragma once
// "Export Playlist...": what the list file does not know and a playlist needs before the
// file is chosen: the kind of playlist (a SAT>IP M3U, or XSPF for VLC), the SAT>IP server
// its addresses name and the delivery system they ask for. OK stays off, with the reason
// under the fields, while the server is not one an address can name.
//
// Widgets by objectName: "formatCombo", "hostEdit", "systemCombo", "problemLabel",
// "buttonBox".

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class PlaylistDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { M3u, Xspf };
    // The reason a host cannot be used, empty when it can (the caller's rule).
    using HostCheck = std::function<QString(const QString &host)>;

    PlaylistDialog(Kind kind, const QString &host, const QString &system, HostCheck check,
                   QWidget *parent = nullptr);

    Kind kind() const;
    QString host() const;
    // "dvbs2" or "dvbs".
    QString system() const;

private:
    void recheck();

    HostCheck m_check;
    QComboBox *m_format = nullptr;
    QLineEdit *m_host = nullptr;
    QComboBox *m_system = nullptr;
    QLabel *m_problem = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
