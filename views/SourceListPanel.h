#pragma once
// The source list: a second channel list (another receiver's userdb.bin, or an older one)
// shown read-only beside the list being edited, to copy programs, transponders and whole
// satellites from. It has its own tree, program list, type buttons and find field, and its
// own view state: nothing here touches the document, its edit values or its history.
//
// Rows are dragged out of it as copies (a private MIME type naming records of this source
// list; see sourcedrag), never moved: nothing is ever removed from the source. The copy
// command itself belongs to the commands layer; the panel says what the user has chosen
// (chosen(), or the item a context menu was opened for) and offers the menu entries the
// commands give it.

#include "MenuRunner.h"

#include "db/list_copy.h"
#include "db/userdb.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class ProgListModel;
class QLabel;
class QLineEdit;
class QMimeData;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTableView;
class QTreeView;
class SatTreeModel;

// Drags out of the source list. The data names records of one opened source list of this
// program run (its id), so a drag from a list closed or replaced meanwhile, or from another
// running editor, names nothing here.
namespace sourcedrag {

QString mimeType();
// A drag of these records of source list listId (the caller owns the result).
QMimeData *make(quint64 listId, const CopyRequest &request);
// The records a drag names, when it is one of this program's drags of source list listId
// and its data is whole; else nothing.
std::optional<CopyRequest> read(const QMimeData *data, quint64 listId);

} // namespace sourcedrag

class SourceListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SourceListPanel(QWidget *parent = nullptr);
    ~SourceListPanel() override;

public: // the list shown
    // Shows this list, read from path, with the tree open at its root and every program of
    // both types listed; the find text is cleared. Each list shown gets a new listId().
    void setList(std::shared_ptr<const UserDb> db, const QString &path);
    // Shows nothing (an empty list) and forgets the file.
    void clear();
    bool hasList() const { return m_db != nullptr; }
    // The list shown; it stays valid for whoever holds it after the panel moves on.
    std::shared_ptr<const UserDb> list() const { return m_db; }
    QString path() const { return m_path; }
    quint64 listId() const { return m_listId; }

public: // what the user has chosen
    // The records a copy takes now: the tree's chosen satellite or transponder when the
    // tree was used last, else the programs selected in the list. Empty when nothing is.
    CopyRequest chosen() const;
    // The programs selected in the source list, in list order.
    CopyRequest selectedPrograms() const;
    // A tree row's records: a satellite with everything on it, or a transponder with its
    // programs; empty for the root and no row.
    CopyRequest treeItemRecords(const QModelIndex &item) const;

public: // view state
    // TV 1, radio 2, both 3; checks the matching button and refills the list.
    void setTypeMask(uint8_t mask);
    uint8_t typeMask() const { return m_typeMask; }
    // Lists the programs of a tree row (the root: all) and makes it the tree's current row.
    void showTreeItem(const QModelIndex &item);

public: // context menus
    void setContextMenuActions(const QList<QAction *> &actions) { m_menuActions = actions; }
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    // A right click on a tree row: it becomes the chosen row, then the menu at globalPos.
    void rightClickTree(const QModelIndex &item, const QPoint &globalPos);
    // A right click on list row `row`: an unselected row becomes the only selected one,
    // then the menu at globalPos.
    void rightClickList(int row, const QPoint &globalPos);

public: // the parts, for the window and tests
    QLabel *titleLabel() const { return m_title; }
    QPushButton *closeButton() const { return m_close; }
    QTreeView *tree() const { return m_tree; }
    QTableView *programs() const { return m_list; }
    QRadioButton *tvButton() const { return m_tv; }
    QRadioButton *radioButton() const { return m_radio; }
    QRadioButton *tvRadioButton() const { return m_tvRadio; }
    QLineEdit *findEdit() const { return m_find; }
    const SatTreeModel &treeModel() const { return *m_treeModel; }
    const ProgListModel &listModel() const { return *m_listModel; }
    // The text that names the source list: "Source: NAME.bin", or "Source List".
    QString title() const;

signals:
    // The menu's entries may be enabled for what is chosen now.
    void menuAboutToOpen();
    // What chosen() returns may have changed.
    void chosenChanged();
    void closeRequested();
    void titleChanged(const QString &title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Used { List, Tree };
    void refill();
    void runMenu(const QPoint &globalPos);

    std::shared_ptr<const UserDb> m_db;
    // The tables the models read: an empty list while none is shown.
    std::unique_ptr<UserDb> m_shown;
    QString m_path;
    quint64 m_listId = 0;

    // The source's own view state.
    uint8_t m_typeMask = 3;
    uint32_t m_satId = kFilterAll;
    uint32_t m_tpId = kFilterAll;
    Used m_used = Used::List;

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QTreeView *m_tree = nullptr;
    QTableView *m_list = nullptr;
    QRadioButton *m_tv = nullptr;
    QRadioButton *m_radio = nullptr;
    QRadioButton *m_tvRadio = nullptr;
    QLineEdit *m_find = nullptr;
    SatTreeModel *m_treeModel = nullptr;
    ProgListModel *m_listModel = nullptr;
    QList<QAction *> m_menuActions;
    MenuRunner m_menuRunner = execMenu;
};
