#pragma once
// The transponder choice of the program dialog: a drop-down whose entries are the
// transponders grouped by satellite (each entry carries its transponder index as item data),
// and whose list opens as a small searchable tree: the satellites with their transponders
// under them, narrowed as the user types (satellite name, frequency, polarization, symbol
// rate or transponder name, anywhere in the text).
//
// Keyboard: typing on the closed box (or Alt+Down, F4) opens the list with what was
// typed in its filter field; Up/Down and Page Up/Down move through the transponders shown
// while the filter keeps the focus; Return picks, Escape closes without a change.

#include "db/userdb.h"

#include "LabelledComboBox.h"

class QFrame;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TpPicker : public LabelledComboBox
{
    Q_OBJECT

public:
    explicit TpPicker(QWidget *parent = nullptr);

    // One entry per transponder, satellite by satellite in table order, transponders in
    // table order under each; those of no existing satellite last. Makes the transponder
    // with this index the current entry (none: the first).
    void setTransponders(const UserDb &db, int tpIndex);

    void showPopup() override;
    void hidePopup() override;
    // The open list's parts ("tpPickerPopup", "tpFilterEdit", "tpPickerTree"), or nullptr.
    QFrame *pickerPopup() const { return m_popup; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPopup();
    void applyFilter(const QString &text);
    void pick(QTreeWidgetItem *item);

    QFrame *m_popup = nullptr;
    QLineEdit *m_filter = nullptr;
    QTreeWidget *m_tree = nullptr;
};
