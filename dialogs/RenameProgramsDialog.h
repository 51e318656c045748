#pragma once
// "Rename Programs...": a rule (find text or a regular expression, replace text, trim,
// collapse spaces, letter case, prefix, suffix) over the chosen programs, with a live table
// of every old and new name, the number that change and the names that cannot be stored.
// The table follows the rule once typing pauses, so a keystroke never waits for it.

#include "db/bulk.h"
#include "db/userdb.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class BulkScopeChoice;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class RenamePreviewModel;

class RenameProgramsDialog : public QDialog
{
    Q_OBJECT

public:
    RenameProgramsDialog(const UserDb &db, const EditState &es, std::vector<uint32_t> selection,
                         QWidget *parent = nullptr);
    ~RenameProgramsDialog() override;

    // The plan of the rule as the preview last showed it. OK first brings it up to the rule
    // as it stands, so OK renames what the rule says.
    const cmd::RenamePlan &plan() const { return m_plan; }
    // A change of the rule waits for the pause in typing before the preview follows it.
    bool previewPending() const;
    // How long the preview waits for typing to pause.
    static constexpr int kPreviewDelayMs = 150;

public: // the widgets, for tests
    QLineEdit *findEdit() const { return m_find; }
    QLineEdit *replaceEdit() const { return m_replace; }
    QCheckBox *regexCheck() const { return m_regex; }
    QCheckBox *ignoreCaseCheck() const { return m_ignoreCase; }
    QCheckBox *trimCheck() const { return m_trim; }
    QCheckBox *collapseCheck() const { return m_collapse; }
    QComboBox *caseCombo() const { return m_case; }
    QLineEdit *prefixEdit() const { return m_prefix; }
    QLineEdit *suffixEdit() const { return m_suffix; }
    BulkScopeChoice *scopeChoice() const { return m_scope; }
    QLabel *errorLabel() const { return m_error; }
    QLabel *syntaxLabel() const { return m_syntax; }
    QLabel *countLabel() const { return m_count; }
    QTableView *previewTable() const { return m_table; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void accept() override;

private:
    void schedulePreview();
    void updatePreview();

    const UserDb &m_db;
    const EditState &m_es;
    cmd::NameCodec m_codec;
    cmd::RenamePlan m_plan;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_regex = nullptr;
    QCheckBox *m_ignoreCase = nullptr;
    QCheckBox *m_trim = nullptr;
    QCheckBox *m_collapse = nullptr;
    QComboBox *m_case = nullptr;
    QLineEdit *m_prefix = nullptr;
    QLineEdit *m_suffix = nullptr;
    BulkScopeChoice *m_scope = nullptr;
    QLabel *m_syntax = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_count = nullptr;
    QTableView *m_table = nullptr;
    RenamePreviewModel *m_model = nullptr;
    QPushButton *m_ok = nullptr;
    QTimer *m_previewTimer = nullptr;
};
