#pragma once
// "Import Transponders": the public transponder tables of a folder, those nearest to the
// satellite's position first, a filter box that narrows them as the user types, and a
// preview of the chosen table's transponders with a check box each. An entry the satellite
// already has (same polarization, frequency within 2 MHz) or that repeats an earlier entry
// starts unchecked; new ones start checked. The preview names the fields of the table that
// a transponder record has no place for.
//
// A table within the same orbital slot as the satellite is chosen and previewed at once; a
// table that cannot be read says so in the preview and offers nothing to import.
//
// Import (OK) checks the chosen records against the transponder table with the core's
// check; a refusal (the table would overflow, a duplicate) is told through the prompts and
// the dialog stays open. After OK, checkedRecords() are ready for cmd::importTps.
//
// Widgets by objectName: "filterEdit", "fileList", "previewTree", "summaryLabel",
// "leftOutLabel", "checkNewButton", "uncheckAllButton", "buttonBox".

#include "db/tp_import.h"
#include "db/userdb.h"
#include "dvb/tables.h"

#include <QDialog>
#include <QString>

#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class UserPrompts;

class TpImportDialog : public QDialog
{
    Q_OBJECT

public:
    // The preview tree's columns.
    enum Column { FreqColumn, PolColumn, SymbolRateColumn, ChannelColumn, MarkColumn,
                  ColumnCount };

    // folder is the listed table folder (its files are shown nearest to satellite row
    // satRow's position first).
    TpImportDialog(const UserDb &db, int satRow, const TableFolder &folder, UserPrompts &prompts,
                   QWidget *parent = nullptr);

    // The file names the list shows now, top to bottom.
    QStringList shownFiles() const;
    // The table previewed (its file name), empty when none.
    QString previewedFile() const { return m_previewed; }
    // Previews the table with this file name when the list shows it.
    bool chooseFile(const QString &name);
    const TpImportPreview &preview() const { return m_preview; }
    // The records of the checked entries, in table order, ready for cmd::importTps.
    std::vector<TpRecord> checkedRecords() const;

public slots:
    void accept() override;

private:
    void applyFilter();
    void showFile(const QString &name);
    void clearPreview(const QString &why);
    void setAllChecks(bool newOnly);
    void updateSummary();
    std::vector<bool> checks() const;

    const UserDb &m_db;
    int m_satRow;
    UserPrompts &m_prompts;
    std::vector<TableFile> m_files;
    TpImportPreview m_preview;
    QString m_previewed;
    QString m_leftOutText;
    QLineEdit *m_filter = nullptr;
    QListWidget *m_fileList = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_leftOut = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    bool m_filling = false;
};
