#pragma once
// The image each command shows on its buttons and in its menu entry (a command has one image,
// wherever it appears). A user may give a command the image of another command or one of
// the user images; the choice is remembered as a reference, "command:<object name>" or
// "user:<index>", which is what the settings store.

#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

class CommandCatalog;
class QAction;

class ButtonImages : public QObject
{
    Q_OBJECT

public:
    struct Choice
    {
        QString ref;
        QIcon icon;
    };

    ButtonImages(const CommandCatalog &commands, const QList<QPixmap> &userImages,
                 QObject *parent);

public: // queries
    // The images a button can take: each command's own icon, then the user images.
    QList<Choice> choices() const;
    const QList<QPixmap> &userImages() const { return m_userImages; }
    // The ref chosen for command, or empty while it shows its own image.
    QString imageOf(const QAction *command) const;
    // Every command given another image than its own: object name -> ref.
    const QMap<QString, QString> &chosen() const { return m_chosen; }

public: // edits
    // Gives command the image ref; false when the command has no object name or ref names
    // no image.
    bool setImage(QAction *command, const QString &ref);
    // Gives command its own image back.
    void resetImage(QAction *command);

signals:
    void changed();

private:
    QIcon resolve(const QString &ref) const;

    const CommandCatalog &m_commands;
    QList<QPixmap> m_userImages;
    QMap<QString, QString> m_chosen; // command object name -> image ref
    QMap<QString, QIcon> m_ownIcons; // command object name -> its icon before any change
};
