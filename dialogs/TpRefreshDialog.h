#pragma once
// "Refresh Transponders": a satellite's transponders against a public source at its
// position and in its band (db/tp_refresh.h). The source is one of the public tables within
// the satellite's orbital slot, or a satellites.xml file the user picks ("satellites.xml
// file..." opens the file dialog). The preview has three groups, each row with a check box:
// changed (the list's values beside the source's), new, and gone (with the programs on each
// transponder). Changed and new start checked, gone unchecked.
//
// Apply (OK) checks the choice with the core's check; a refusal is told and the dialog
// stays open. A choice that deletes gone transponders asks once more, naming how many
// programs go with them. After OK, plan() and choice() are ready for cmd::refreshTps.
//
// Widgets by objectName: "sourceCombo", "previewTree", "summaryLabel", "buttonBox".

#include "db/tp_refresh.h"
#include "db/userdb.h"
#include "dvb/tables.h"

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTreeWidget;
class UserPrompts;

class TpRefreshDialog : public QDialog
{
    Q_OBJECT

public:
    // The preview tree's columns.
    enum Column { TpColumn, ListColumn, SourceColumn, ProgramsColumn, ColumnCount };

    // tables are the public tables at satellite row satRow's position, nearest first.
    TpRefreshDialog(const UserDb &db, int satRow, std::vector<TableFile> tables,
                    UserPrompts &prompts, QWidget *parent = nullptr);

    // The sources the chooser offers, top to bottom (the last is "satellites.xml file...").
    QStringList sourceNames() const;
    // Compares with the source at this place of the chooser; the last one asks for a file.
    void chooseSource(int index);
    // What the preview compares with ("Asia-105.5E", "satellites.xml: ..."); empty if none.
    QString sourceName() const { return m_sourceName; }
    const RefreshPlan &plan() const { return m_plan; }
    // The check boxes, one per plan item.
    std::vector<bool> choice() const;

public slots:
    void accept() override;

private:
    void showSource(int index);
    void showPlan();
    void clearPreview(const QString &why);
    void updateSummary();
    QString pathOf(int index) const;

    const UserDb &m_db;
    int m_satRow;
    UserPrompts &m_prompts;
    std::vector<TableFile> m_tables;
    QStringList m_xmlFiles;     // the satellites.xml files chosen so far
    RefreshPlan m_plan;
    QString m_sourceName;
    int m_shownIndex = -1;
    QComboBox *m_source = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_summary = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    bool m_filling = false;
};
