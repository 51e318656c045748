#pragma once
// The "Differences" panel: what diffOpenList found between the current list and another
// one, grouped by kind with the count in each group's title: added (only this list has it),
// removed (only the other list has it), changed and moved. Each entry names its record and
// its row in both lists; a changed entry opens to its fields, each with this list's value
// and the other list's.
//
// A click, Return or a double-click on an entry asks for its record to be shown in the
// current list; an entry that only the other list has is described instead.

#include "db/diff.h"

#include <QTreeWidget>

class DifferencesView : public QTreeWidget
{
    Q_OBJECT

public:
    enum Kind { Added, Removed, Changed, Moved };

    explicit DifferencesView(QWidget *parent = nullptr);

    // Shows diff, computed as diffOpenList(current, other); otherName names the other list
    // in the headers. Keeps the open groups and the chosen entry where they still exist.
    void setDiff(const ListDiff &diff, const UserDb &current, const UserDb &other,
                 const QString &otherName);
    void clearDiff();

    // "2 added, 1 removed, 0 changed, 1 moved": the counts of diff in the panel's words, for
    // whatever else tells a difference from the open list (the Versions dialog).
    static QString countsText(const ListDiff &diff);

    // The group item of a kind (always present after setDiff).
    QTreeWidgetItem *groupItem(Kind kind) const;
    // "2 added, 1 removed, 0 changed, 1 moved", or the sentence for equal lists.
    QString summary() const { return m_summary; }

signals:
    // The user chose an entry whose record the current list has at row.
    void recordActivated(DbTable table, int row);
    // The user chose an entry that only the other list has; text says so.
    void otherOnlyActivated(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activate(QTreeWidgetItem *item);

    QString m_summary;
};
