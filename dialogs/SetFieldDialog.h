#pragma once
// "Set Field...": one program field set to one value for the chosen programs, with the
// number that change, a sample of them, and for a type change how many fit the file's
// limits.

#include "db/bulk.h"
#include "db/userdb.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class BulkScopeChoice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class SetFieldDialog : public QDialog
{
    Q_OBJECT

public:
    SetFieldDialog(const UserDb &db, const EditState &es, std::vector<uint32_t> selection,
                   QWidget *parent = nullptr);

    cmd::ProgField field() const;
    // The value typed or chosen; nothing while the box holds no number of the field's range.
    std::optional<uint32_t> value() const;
    cmd::ProgScope scope() const;

public: // the widgets, for tests
    QComboBox *fieldCombo() const { return m_field; }
    QComboBox *typeCombo() const { return m_type; }
    QLineEdit *valueEdit() const { return m_value; }
    BulkScopeChoice *scopeChoice() const { return m_scope; }
    QLabel *countLabel() const { return m_count; }
    QTableWidget *sampleTable() const { return m_sample; }
    QPushButton *okButton() const { return m_ok; }

private:
    void updatePreview();

    const UserDb &m_db;
    const EditState &m_es;
    QComboBox *m_field = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_value = nullptr;
    BulkScopeChoice *m_scope = nullptr;
    QLabel *m_count = nullptr;
    QTableWidget *m_sample = nullptr;
    QPushButton *m_ok = nullptr;
};
