#pragma once
// The toolbars a user can customise and their buttons: the standard toolbar and up to ten
// user-defined toolbars, each ending in the customise button, which stays last whatever is
// added. New bars dock at the top; every bar may go to any edge or float and shows 16x16
// icons.
//
// A bar holds each command once. Separators are the bar's own actions; commands belong to
// the window and are only shown on bars.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMainWindow;
class QPoint;
class QToolBar;

class ToolbarSet : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxUserToolBars = 10;
    static constexpr int standardToolBarId = 0xE800;
    static constexpr int firstUserToolBarId = 0xE828; // ten ids: 0xE828 to 0xE831

    // Builds the standard toolbar "标准" (object name "standardToolBar") with
    // defaultStandardButtons, in which a null entry stands for a separator; the list is
    // also what resetting the bar brings back. When standardBar is given it is adopted
    // instead of creating one. customize is the command every bar ends in.
    ToolbarSet(QMainWindow *window, QAction *customize,
               const QList<QAction *> &defaultStandardButtons, QToolBar *standardBar,
               QObject *parent);

public: // bars
    QMainWindow *window() const { return m_window; }
    QToolBar *standardToolBar() const { return m_standard; }
    // The user-defined toolbars by slot; toolBars() puts the standard toolbar first.
    QList<QToolBar *> userToolBars() const;
    QList<QToolBar *> toolBars() const;
    bool isUserToolBar(const QToolBar *bar) const;
    QToolBar *toolBarByName(const QString &objectName) const;
    // 0xE800 for the standard toolbar, 0xE828 + slot for a user toolbar, 0 for other bars.
    static int toolBarId(const QToolBar *bar);

    // A new, empty user toolbar in the lowest free slot (object name "userToolBar<slot>"),
    // named name or "Custom <slot + 1>", docked at the top; null when all ten exist.
    QToolBar *createUserToolBar(const QString &name = QString());
    // The same in the given slot; null when the slot is taken or out of range. The window's
    // stored layout names bars by object name, so a restored bar needs its old slot.
    QToolBar *createUserToolBarAt(int slot, const QString &name);
    // False for the standard toolbar and for a name that is empty after trimming.
    bool renameUserToolBar(QToolBar *bar, const QString &name);
    bool deleteUserToolBar(QToolBar *bar);
    // The standard toolbar gets its default buttons back; a user toolbar becomes empty.
    void resetToolBar(QToolBar *bar);

public: // buttons
    // The bar's buttons and separators, without the trailing customise button.
    QList<QAction *> buttons(const QToolBar *bar) const;
    // Replaces the bar's buttons; a null entry stands for a separator.
    void setButtons(QToolBar *bar, const QList<QAction *> &commands);
    // Inserts command before the button at index (-1 or past the end: last). A command
    // already on the bar moves. False for the customise command and for separators (use
    // insertSeparator()).
    bool insertButton(QToolBar *bar, int index, QAction *command);
    void insertSeparator(QToolBar *bar, int index);
    bool removeButton(QToolBar *bar, int index);
    // Moves the button at fromIndex so that it ends up at toIndex of to (clamped). Within
    // one bar this reorders; across bars the button leaves from.
    bool moveButton(QToolBar *from, int fromIndex, QToolBar *to, int toIndex);

signals:
    // Any change of bars, buttons, names or bar visibility.
    void changed();
    // A user toolbar was added. The standard toolbar exists from construction on, so a
    // listener that must see every bar starts from toolBars().
    void userToolBarCreated(QToolBar *bar);
    // The user showed or hid a bar (its toggle action), as opposed to the window showing,
    // hiding or closing.
    void barToggledByUser();
    // The user asked for the bar's context menu at pos (bar coordinates).
    void contextMenuRequested(QToolBar *bar, const QPoint &pos);

private:
    QToolBar *addBar(const QString &title, const QString &objectName, int id);
    void setUpBar(QToolBar *bar);
    void keepCustomizeLast(QToolBar *bar);
    void insertAt(QToolBar *bar, int index, QAction *command);
    void removeAt(QToolBar *bar, int index);

    QMainWindow *m_window;
    QAction *m_customize;
    QToolBar *m_standard;
    QList<QAction *> m_defaultStandard;
    QPointer<QToolBar> m_user[maxUserToolBars];
};
