#pragma once
// Toolbar customisation for any QMainWindow: the standard toolbar and up to ten user-defined
// toolbars, each ending in a customise button; a context menu that lists the bars; a
// modeless customisation dialog; quick customisation by dragging buttons with Alt held; and
// persistence of every bar's buttons, names, button images and the window's bar layout.
//
// A command is a QAction with an object name; that name is what the settings store, so
// actions without one can be shown on a bar but are not offered for customisation. Neither
// are menu actions whose property notACommandProperty is true (entries that stand for
// changing data, such as a recent-files list).

#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class CustomizeDialog;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

class ToolbarCustomizer : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxUserToolBars = 10;
    static constexpr int standardToolBarId = 0xE800;
    static constexpr int firstUserToolBarId = 0xE828; // ten ids: 0xE828 to 0xE831
    static constexpr qint64 maxUserImagesFileSize = 819200;
    static constexpr QSize userImageSize{16, 15};
    static constexpr char notACommandProperty[] = "notACommand";

    // The mime type of a button dragged with Alt: "<bar object name>\n<button index>".
    static QString buttonMimeType();

    // Builds the standard toolbar "标准" (object name "standardToolBar") with
    // defaultStandardButtons, in which a null entry stands for a separator; the list is also
    // what resetting the bar brings back. When standardBar is given it is adopted instead of
    // creating one. Loads "UserImages.bmp" from the current folder. Call restore() once the
    // window's menus and actions exist.
    ToolbarCustomizer(QMainWindow *window, const QList<QAction *> &defaultStandardButtons,
                      QToolBar *standardBar = nullptr);
    ~ToolbarCustomizer() override;

public: // bars
    QMainWindow *window() const { return m_window; }
    // "自定义..." (object name "actionCustomize"): opens the customisation dialog. It is the
    // last button of every bar.
    QAction *customizeAction() const { return m_customize; }
    QToolBar *standardToolBar() const { return m_standard; }
    // The user-defined toolbars by slot; toolBars() puts the standard toolbar first.
    QList<QToolBar *> userToolBars() const;
    QList<QToolBar *> toolBars() const;
    bool isUserToolBar(const QToolBar *bar) const;
    // 0xE800 for the standard toolbar, 0xE828 + slot for a user toolbar, 0 for other bars.
    static int toolBarId(const QToolBar *bar);

    // A new, empty user toolbar in the lowest free slot (object name "userToolBar<slot>"),
    // named name or "Custom <slot + 1>", docked at the top; null when all ten exist.
    QToolBar *createUserToolBar(const QString &name = QString());
    // False for the standard toolbar and for a name that is empty after trimming.
    bool renameUserToolBar(QToolBar *bar, const QString &name);
    bool deleteUserToolBar(QToolBar *bar);
    // The standard toolbar gets its default buttons back; a user toolbar becomes empty.
    void resetToolBar(QToolBar *bar);

public: // buttons
    // The bar's buttons and separators, without the trailing customise button.
    QList<QAction *> buttons(const QToolBar *bar) const;
    // Inserts command before the button at index (-1 or past the end: last). A bar holds a
    // command once: a command already on the bar moves. False for the customise command and
    // for separators (use insertSeparator()).
    bool insertButton(QToolBar *bar, int index, QAction *command);
    void insertSeparator(QToolBar *bar, int index);
    bool removeButton(QToolBar *bar, int index);
    // Moves the button at fromIndex so that it ends up at toIndex of to (clamped). Within
    // one bar this reorders; across bars the button leaves from.
    bool moveButton(QToolBar *from, int fromIndex, QToolBar *to, int toIndex);
    // Where a button dropped at pos (bar coordinates) is inserted: the index of the first
    // button whose centre lies beyond pos along the bar, or the button count.
    int dropIndex(const QToolBar *bar, const QPoint &pos) const;

public: // commands and button images
    struct Category
    {
        QString title; // the top-level menu's title without its mnemonic
        QList<QAction *> commands; // every command of the menu and its submenus, in order
    };
    QList<Category> commandCategories() const;
    // The text a command is listed with: its menu and submenus, then its own text, each
    // without mnemonic and shortcut ("View > Office 2007 > Blue Style").
    QString commandLabel(const QAction *command) const;
    QAction *findCommand(const QString &objectName) const;

    struct ButtonImage
    {
        QString ref; // "command:<object name>" or "user:<index>"
        QIcon icon;
    };
    // The images a button can take: each command's own icon, then the user images.
    QList<ButtonImage> imageList() const;
    // Gives command the image ref (also in menus, as a command has one image); false when ref
    // names no image.
    bool setButtonImage(QAction *command, const QString &ref);
    void resetButtonImage(QAction *command);
    // The ref chosen for command, or empty for its own image.
    QString buttonImage(const QAction *command) const;

    const QList<QPixmap> &userImages() const { return m_userImages; }
    // The 16x15 tiles of a bitmap, left to right; empty when the file is missing, larger
    // than maxUserImagesFileSize or not a readable BMP. Light grey (192, 192, 192), the
    // classic toolbar background, becomes transparent.
    static QList<QPixmap> loadUserImages(const QString &path);

public: // menus and dialog
    // Appends a checkable entry per toolbar (and the status bar), a separator and "自定义...".
    // The main window's createPopupMenu() returns a menu filled by this.
    void populateBarsMenu(QMenu *menu) const;
    QMenu *createBarsMenu(QWidget *parent) const;
    // The window's own "Status Bar" action, listed instead of a generic one.
    void setStatusBarAction(QAction *action) { m_statusBarAction = action; }

    // Shows the modeless customisation dialog, creating it on first use.
    CustomizeDialog *showCustomizeDialog();
    CustomizeDialog *customizeDialog() const;

public: // persistence
    // Writes every bar's buttons, the user toolbars' names, the button images and the
    // window's geometry, bar layout and status bar visibility. Call from closeEvent().
    void save() const;
    // Recreates the stored user toolbars and buttons, then the button images, then restores
    // the window state (which needs the bars to exist). Returns whether a window state was
    // restored.
    bool restore();

signals:
    // Any change of bars, buttons, names, images or bar visibility.
    void changed();
    void userToolBarCreated(QToolBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *addBar(const QString &title, const QString &objectName, int id);
    QToolBar *createUserToolBarAt(int slot, const QString &name);
    void moveToDropPosition(QToolBar *source, int from, QToolBar *target, int insertAt);
    void setUpBar(QToolBar *bar);
    void watchButtons(QToolBar *bar);
    void keepCustomizeLast(QToolBar *bar);
    void setButtons(QToolBar *bar, const QList<QAction *> &commands);
    void insertAt(QToolBar *bar, int index, QAction *command);
    void removeAt(QToolBar *bar, int index);
    QToolBar *barOfButton(const QWidget *button, int *index) const;
    QToolBar *barByName(const QString &objectName) const;
    bool quickCustomizing(Qt::KeyboardModifiers modifiers) const;
    void startDrag(QToolBar *bar, int index, QWidget *button);
    bool handleDrop(QToolBar *bar, QEvent *event);
    QStringList buttonNames(const QToolBar *bar) const;
    void setButtonNames(QToolBar *bar, const QStringList &names);
    QIcon resolveImage(const QString &ref) const;
    void showBarsMenu(QToolBar *bar, const QPoint &pos);

    QMainWindow *m_window;
    QAction *m_customize;
    QToolBar *m_standard;
    QList<QAction *> m_defaultStandard;
    QPointer<QToolBar> m_user[maxUserToolBars];
    QList<QPixmap> m_userImages;
    QMap<QString, QString> m_images; // command object name -> image ref
    QMap<QString, QIcon> m_ownIcons; // command object name -> its icon before any change
    QPointer<QAction> m_statusBarAction;
    QPointer<CustomizeDialog> m_dialog;

    // Quick customisation in progress.
    QPointer<QWidget> m_pressed;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_dragOverBar = false; // the dragged button is over a bar that takes it
    QPointer<QToolBar> m_dropBar;
    int m_dropIndex = -1;
};
