/*
 * Puts the editor's questions on screen as modal Qt dialogs; each call blocks until the user
 * answers and keeps nothing afterwards. The file questions pass the chosen URL through FileNames
 * to get a name. The questions with several answers build a QMessageBox, run it and turn the
 * clicked button into an enum value or a bool. Closing such a box without choosing gives the
 * cautious answer: Cancel, KeepMine or false.
 */
#include "UserPrompts.h"

#include "text/FileNames.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

// The dialogs answer with URLs, as their QString versions do inside: a native dialog's URL
// keeps every byte of a name that is not text, where the QString path would have lost it.
QString WidgetPrompts::getOpenFileName(QWidget *parent, const QString &filter)
{
    // Only the file scheme is allowed, since callers get a plain file name back. A cancelled
    // dialog gives an empty QUrl, which has to come out as the empty string callers read as
    // cancelled.
    const QStringList localOnly{QStringLiteral("file")};
    return FileNames::fromUrl(QFileDialog::getOpenFileUrl(parent, QString(), QUrl(), filter,
                                                          nullptr, {}, localOnly));
}

QString WidgetPrompts::getSaveFileName(QWidget *parent, const QString &initialName,
                                       const QString &filter)
{
    // QFileDialog asks before replacing an existing file unless told not to.
    const QStringList localOnly{QStringLiteral("file")};
    // The start name goes in through the directory argument: as its URL names a file, the dialog
    // opens in that folder with the name filled in.
    return FileNames::fromUrl(QFileDialog::getSaveFileUrl(
        parent, QString(), QUrl::fromLocalFile(initialName), filter, nullptr, {}, localOnly));
}

void WidgetPrompts::message(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox::information(parent, caption, text, QMessageBox::Ok);
}

void WidgetPrompts::warning(QWidget *parent, const QString &caption, const QString &text)
{
    // Without this override the base class would fall back on message() and show the information
    // icon.
    QMessageBox::warning(parent, caption, text, QMessageBox::Ok);
}

UserPrompts::SaveChoice WidgetPrompts::askSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velorin"),
                    QCoreApplication::translate("UserPrompts",
                                                "Save changes?\nThe channel list has changes "
                                                "that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Enter saves; Escape takes the Cancel button.
    box.setDefaultButton(QMessageBox::Save);
    // Qt's own button texts carry no mnemonics; Alt+S and Alt+D answer without the mouse.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("UserPrompts", "&Save"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("UserPrompts", "&Discard"));
    box.exec();
    // setText() above changed only the labels, so the buttons still map back to Save and Discard
    // here. Escape or the window's close button counts as Cancel and lands in the default case.
    const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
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
    // The dialog stays the caller's, so its fields can still be read after it closes.
    return dialog.exec();
}

UserPrompts::ProblemChoice WidgetPrompts::askSaveWithProblems(QWidget *parent,
                                                             const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("UserPrompts", "Notice"),
                    text, QMessageBox::NoButton, parent);
    // Buttons with their own text have no StandardButton value, so their pointers are kept and
    // compared with clickedButton() after exec(). The box owns them; they are valid only while it
    // lives.
    QPushButton *save = box.addButton(QCoreApplication::translate("UserPrompts", "&Save Anyway"),
                                      QMessageBox::AcceptRole);
    QPushButton *show = box.addButton(
        QCoreApplication::translate("UserPrompts", "Show &Problems"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    // Enter leads to the problems, so saving a list with errors takes a deliberate choice.
    box.setDefaultButton(show);
    box.exec();
    if (box.clickedButton() == save)
        return ProblemChoice::SaveAnyway;
    if (box.clickedButton() == show)
        return ProblemChoice::ShowProblems;
    return ProblemChoice::Cancel;
}

UserPrompts::ChangedFileChoice WidgetPrompts::askFileChanged(QWidget *parent,
                                                             const QString &text,
                                                             bool unsavedEdits)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velorin"), text, QMessageBox::NoButton,
                    parent);
    QPushButton *reload =
        box.addButton(QCoreApplication::translate("UserPrompts", "Reload"), QMessageBox::AcceptRole);
    // Stays null when there are no edits to compare with the file.
    QPushButton *compare = unsavedEdits
        ? box.addButton(QCoreApplication::translate("UserPrompts", "Compare"),
                        QMessageBox::ActionRole)
        : nullptr;
    QPushButton *keep = box.addButton(QCoreApplication::translate("UserPrompts", "Keep Mine"),
                                      QMessageBox::RejectRole);
    // Enter must never throw the user's edits away: with edits the safe answer is the
    // default, without them reloading loses nothing.
    box.setDefaultButton(unsavedEdits ? keep : reload);
    // The box has no Cancel button, so Escape and closing the window are tied to keeping the list
    // as it is.
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == reload)
        return ChangedFileChoice::Reload;
    // The null check matters: with Compare not offered, a null clickedButton() would otherwise
    // equal it.
    if (compare && box.clickedButton() == compare)
        return ChangedFileChoice::Compare;
    return ChangedFileChoice::KeepMine;
}

bool WidgetPrompts::askSaveOverChanged(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velorin"), text, QMessageBox::NoButton,
                    parent);
    QPushButton *save = box.addButton(QCoreApplication::translate("UserPrompts", "&Save Anyway"),
                                      QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Enter and Escape both cancel, so replacing the changed file takes a click or Alt+S.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == save;
}

bool WidgetPrompts::askDelete(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velorin"), text, QMessageBox::NoButton,
                    parent);
    QPushButton *remove = box.addButton(QCoreApplication::translate("UserPrompts", "&Delete"),
                                        QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // True only for a click on Delete; Cancel, Escape and closing the box all give false.
    return box.clickedButton() == remove;
}
