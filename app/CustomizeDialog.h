#pragma once
// The modeless toolbar customisation dialog. "Commands" lists every command of
// the menus by menu and edits the buttons of the chosen bar (add, separator, remove, move up
// and down, reset, button image); "Toolbars" shows and hides the bars and creates, renames,
// deletes and resets them. Names are typed inline in the list, so no modal input box ever
// blocks. Every widget has an object name for tests.
//
// It edits the bars, buttons and images through their own classes and follows their changes,
// whoever makes them; it knows nothing of the customizer that shows it.

#include <QDialog>
#include <QList>

class QAction;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolBar;
class ButtonImages;
class CommandCatalog;
class ToolbarSet;

class CustomizeDialog : public QDialog
{
    Q_OBJECT

public:
    CustomizeDialog(ToolbarSet &bars, const CommandCatalog &commands, ButtonImages &images,
                    QWidget *parent);

    // The bar whose buttons the "Commands" page edits.
    QToolBar *currentBar() const;
    void setCurrentBar(QToolBar *bar);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildCommandsPage();
    QWidget *buildToolbarsPage();

    void refresh();
    void fillCategories();
    void fillCommands();
    void fitCommandList();
    void fillBarChoices();
    void fillButtons();
    void fillImages();
    void fillBarList();
    void updateButtons();

    QAction *selectedCommand() const;
    int selectedButton() const;
    QToolBar *selectedListBar() const;

    void addCommand();
    void addSeparator();
    void removeSelectedButton();
    void moveSelectedButton(int step);
    void resetCurrentBar();
    void setSelectedImage();
    void resetSelectedImage();
    void newBar();
    void renameBar();
    void deleteBar();
    void resetListBar();
    void barItemChanged(QListWidgetItem *item);

    ToolbarSet &m_bars;
    const CommandCatalog &m_commands;
    ButtonImages &m_images;
    bool m_filling = false;
    QList<QToolBar *> m_barOrder; // the bars in m_barCombo and m_barList order
    QList<QAction *> m_listedCommands; // the commands in m_commandList order

    QTabWidget *m_tabs;
    QListWidget *m_categoryList;
    QListWidget *m_commandList;
    QComboBox *m_barCombo;
    QListWidget *m_buttonList;
    QListWidget *m_imageList;
    QPushButton *m_add;
    QPushButton *m_addSeparator;
    QPushButton *m_remove;
    QPushButton *m_moveUp;
    QPushButton *m_moveDown;
    QPushButton *m_resetBar;
    QPushButton *m_setImage;
    QPushButton *m_defaultImage;
    QListWidget *m_barList;
    QPushButton *m_newBar;
    QPushButton *m_renameBar;
    QPushButton *m_deleteBar;
    QPushButton *m_resetListBar;
};
