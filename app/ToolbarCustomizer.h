#pragma once
// Toolbar customisation for any QMainWindow, assembled from its parts:
// - ToolbarSet: the standard toolbar and up to ten user-defined toolbars and their buttons;
// - CommandCatalog: the commands of the menus that a bar may offer;
// - ButtonImages: the image each command shows, with the user images of UserImagesFile;
// - ButtonDragFilter: quick customisation, dragging buttons with Alt held;
// - ToolbarPersistence: all of it, and the window's layout, in the settings.
// This class adds what joins them for the user: the customise command "自定义..." at the end
// of every bar, the bars' context menu and the modeless CustomizeDialog. The calls below are
// the parts' own, gathered in one place for the window that owns the customizer.

#include "ButtonImages.h"
#include "CommandCatalog.h"
#include "ToolbarSet.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class ButtonDragFilter;
class CustomizeDialog;
class QAction;
class QMainWindow;
class QMenu;
class QPoint;
class QToolBar;
class QWidget;

class ToolbarCustomizer : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxUserToolBars = ToolbarSet::maxUserToolBars;
    static constexpr int standardToolBarId = ToolbarSet::standardToolBarId;
    static constexpr int firstUserToolBarId = ToolbarSet::firstUserToolBarId;
    static constexpr const char *notACommandProperty = CommandCatalog::notACommandProperty;
    using Category = CommandCatalog::Category;
    using ButtonImage = ButtonImages::Choice;

    // The mime type of a button dragged with Alt.
    static QString buttonMimeType();

    // The standard toolbar gets defaultStandardButtons (a null entry is a separator); when
    // standardBar is given it is adopted instead of creating one. Loads the user images
    // (UserImagesFile). Call restore() once the window's menus and actions exist.
    ToolbarCustomizer(QMainWindow *window, const QList<QAction *> &defaultStandardButtons,
                      QToolBar *standardBar = nullptr);
    ~ToolbarCustomizer() override;

public: // the parts
    ToolbarSet &bars() const { return *m_bars; }
    const CommandCatalog &commands() const { return *m_commands; }
    ButtonImages &images() const { return *m_images; }

public: // bars (ToolbarSet)
    QMainWindow *window() const { return m_bars->window(); }
    // "自定义..." (object name "actionCustomize"): opens the customisation dialog.
    QAction *customizeAction() const { return m_customize; }
    QToolBar *standardToolBar() const { return m_bars->standardToolBar(); }
    QList<QToolBar *> userToolBars() const { return m_bars->userToolBars(); }
    QList<QToolBar *> toolBars() const { return m_bars->toolBars(); }
    bool isUserToolBar(const QToolBar *bar) const { return m_bars->isUserToolBar(bar); }
    static int toolBarId(const QToolBar *bar) { return ToolbarSet::toolBarId(bar); }
    QToolBar *createUserToolBar(const QString &name = QString())
    {
        return m_bars->createUserToolBar(name);
    }
    bool renameUserToolBar(QToolBar *bar, const QString &name)
    {
        return m_bars->renameUserToolBar(bar, name);
    }
    bool deleteUserToolBar(QToolBar *bar) { return m_bars->deleteUserToolBar(bar); }
    void resetToolBar(QToolBar *bar) { m_bars->resetToolBar(bar); }

public: // buttons (ToolbarSet, ButtonDragFilter)
    QList<QAction *> buttons(const QToolBar *bar) const { return m_bars->buttons(bar); }
    bool insertButton(QToolBar *bar, int index, QAction *command)
    {
        return m_bars->insertButton(bar, index, command);
    }
    void insertSeparator(QToolBar *bar, int index) { m_bars->insertSeparator(bar, index); }
    bool removeButton(QToolBar *bar, int index) { return m_bars->removeButton(bar, index); }
    bool moveButton(QToolBar *from, int fromIndex, QToolBar *to, int toIndex)
    {
        return m_bars->moveButton(from, fromIndex, to, toIndex);
    }
    int dropIndex(const QToolBar *bar, const QPoint &pos) const;

public: // commands and button images (CommandCatalog, ButtonImages)
    QList<Category> commandCategories() const { return m_commands->categories(); }
    QString commandLabel(const QAction *command) const { return m_commands->label(command); }
    QAction *findCommand(const QString &objectName) const { return m_commands->find(objectName); }
    QList<ButtonImage> imageList() const { return m_images->choices(); }
    bool setButtonImage(QAction *command, const QString &ref)
    {
        return m_images->setImage(command, ref);
    }
    void resetButtonImage(QAction *command) { m_images->resetImage(command); }
    QString buttonImage(const QAction *command) const { return m_images->imageOf(command); }
    const QList<QPixmap> &userImages() const { return m_images->userImages(); }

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

public: // persistence (ToolbarPersistence)
    // Call from closeEvent().
    void save() const;
    // Returns whether a window state was restored. From then on every change of the bars,
    // buttons and images is written to the settings as soon as it is complete, and a bar
    // the user shows or hides is written with the window's layout.
    bool restore();
    // Writes the bars, buttons and images now (a queued write does it after a change).
    void saveCustomisations();

signals:
    // Any change of bars, buttons, names, images or bar visibility.
    void changed();
    void userToolBarCreated(QToolBar *bar);

private:
    void showBarsMenu(QToolBar *bar, const QPoint &pos);
    void scheduleSave();

    QAction *m_customize;
    ToolbarSet *m_bars;
    std::unique_ptr<CommandCatalog> m_commands;
    ButtonImages *m_images;
    ButtonDragFilter *m_dragFilter;
    QPointer<QAction> m_statusBarAction;
    QPointer<CustomizeDialog> m_dialog;
    bool m_savesOnChange = false;
    bool m_savePending = false;
    // The customisations as last stored or restored (ToolbarPersistence::customisations).
    mutable QStringList m_stored;
};
