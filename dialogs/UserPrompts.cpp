#include "UserPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

QString WidgetPrompts::getOpenFileName(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString WidgetPrompts::getSaveFileName(QWidget *parent, const QString &initialName,
                                       const QString &filter)
{
    // QFileDialog asks before replacing an existing file unless told not to.
    return QFileDialog::getSaveFileName(parent, QString(), initialName, filter);
}

void WidgetPrompts::message(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox::information(parent, caption, text, QMessageBox::Ok);
}

UserPrompts::SaveChoice WidgetPrompts::askSaveChanges(QWidget *parent)
{
    const auto answer = QMessageBox::question(
        parent, QStringLiteral("Velorin"),
        QStringLiteral("Save changes?\nThe channel list has changes that are not saved."),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

int WidgetPrompts::execDialog(QDialog &dialog)
{
    return dialog.exec();
}
