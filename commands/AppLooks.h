#pragma once
// The application looks: each look id (205 to 219, as stored in the settings) selects a Qt
// style, a palette and a small style sheet that tints the menus, toolbars and status bar.
// The style sheet names only those bars, so a view that sets its own palette (the program
// list's olive background) keeps it under every look.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QString>

#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The colours of one look. Every text colour is chosen to stay readable on the background it
// is drawn on (a contrast ratio of at least 4.5).
struct LookColours
{
    QColor window, windowText;
    QColor button, buttonText;
    QColor highlight, highlightedText; // selected rows and items of every view
    QColor barTop, barBottom, barBorder, barText; // toolbars: a vertical gradient
    QColor menuBar, menuBarText;
    QColor menu, menuText;
    QColor hot, hotBorder, hotText; // the item under the mouse in bars and menus
    QColor statusBar, statusText;
};

class AppLooks
{
public:
    // The four colour schemes of the Office 2007 look, numbered as the look table numbers its
    // styles: "Silvery Style" is 3 and "Aqua Green" 2.
    enum class Office2007Scheme { Blue = 0, Black = 1, Aqua = 2, Silver = 3 };

    static constexpr int windows2000 = 205;
    static constexpr int officeXp = 206;
    static constexpr int windowsXp = 207;
    static constexpr int office2003 = 208;
    static constexpr int visualStudio2005 = 209;
    static constexpr int visualStudio2008 = 210;
    static constexpr int office2007Blue = 215;
    static constexpr int office2007Black = 216;
    static constexpr int office2007Silver = 217;
    static constexpr int office2007Aqua = 218;
    static constexpr int windows7 = 219;

public: // the look table
    // The eleven ids of the table, in menu order, 219 last.
    static QList<int> lookIds();
    static bool isKnownLook(int id);
    // The View menu's text for a look; empty for 219 and unknown ids, which have no entry.
    static QString menuText(int id);
    // The scheme a look id selects; none for the looks that are not Office 2007 schemes,
    // including unknown ids, which keep the scheme in force.
    static std::optional<Office2007Scheme> schemeOf(int id);

    // What a look draws with. An unknown id draws as the Office 2007 look in the scheme in
    // force (inForce; LookCommands keeps which one that is).
    static QString styleName(int id, Office2007Scheme inForce = Office2007Scheme::Blue);
    static LookColours colours(int id, Office2007Scheme inForce = Office2007Scheme::Blue);
    static QPalette palette(int id, Office2007Scheme inForce = Office2007Scheme::Blue);
    static QString styleSheet(int id, Office2007Scheme inForce = Office2007Scheme::Blue);

public: // applying a look
    // Shows the wait cursor while it works; makes the id's style, palette and style sheet the
    // application's own (an unknown id in the scheme inForce); redraws mainWindow (may be
    // null) and all its children at once; and writes the id, known or not, to the settings.
    static void applyLook(int id, QWidget *mainWindow,
                          Office2007Scheme inForce = Office2007Scheme::Blue);

    // The stored look (default 210).
    static int storedLook();
    // The look to start with: the stored look, written back so that a first run stores 210.
    static int initialLook();

    // Checks the action whose data() equals id and unchecks all others; none stays checked
    // for 219 and for unknown ids, which have no menu entry.
    static void checkLookActions(const QList<QAction *> &actions, int id);

};

// The look commands of the View menu: one checkable action per menu entry (205 to 210,
// 215 to 218), data() the look id, object name "actionLook<id>", a status tip naming the
// look, in one exclusive group. They keep the look in force for the window's lifetime.
class LookCommands : public QObject
{
    Q_OBJECT

public:
    explicit LookCommands(QWidget *mainWindow);

    const QList<QAction *> &actions() const { return m_actions; }
    QAction *action(int id) const;

    // Fills menu (typically "Aplication Appearance(&A)") with the six looks and the
    // "Office 2007(&7)" submenu of the four schemes.
    void populateMenu(QMenu *menu) const;

    // Applies initialLook() and marks its entry; call once while the main window is built.
    void applyInitialLook();
    // Applies a look as its command does and moves the mark.
    void setLook(int id);

    // The id last applied; the stored look before the first one.
    int currentLook() const;
    // The Office 2007 scheme last selected; Blue until one of 215 to 218 is applied. An
    // unknown look draws in it.
    AppLooks::Office2007Scheme office2007Scheme() const { return m_scheme; }

private:
    int m_current = 0;
    AppLooks::Office2007Scheme m_scheme = AppLooks::Office2007Scheme::Blue;
    QWidget *m_window;
    QActionGroup *m_group;
    QList<QAction *> m_actions;
};
