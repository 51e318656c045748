#pragma once
// Building blocks shared by the edit dialogs: labelled fields, checked number boxes, list
// entries that carry their stored value, and the name box that round-trips GBK bytes.

#include "db/record_edit.h"

#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class UserPrompts;

namespace dialogfields {

// The values a numeric field accepts (a record field's, db/record_edit.h).
struct NumberRange
{
    qint64 min;
    qint64 max;
};

// A whole decimal number with an optional sign; surrounding white space is ignored and
// anything else (hex, trailing letters, an empty box) is not a number. Values far beyond
// any field saturate instead of overflowing, so they still fail every range check.
std::optional<qint64> parseDecimal(const QString &text);

// The caption of every message the dialogs show.
QString noticeCaption();

// A label's text as a person reads it: without the mnemonic marker and a trailing colon.
QString plainLabel(const QString &labelText);

// Adds a "label  field" row: the label (with its mnemonic) is the field's buddy, and the
// label's plain text is the field's accessible name. Returns the label.
QLabel *addField(QFormLayout *form, const QString &labelText, QWidget *field);

QLineEdit *makeLineEdit(QWidget *parent, const QString &objectName, int maxLength);
QComboBox *makeCombo(QWidget *parent, const QString &objectName);
// OK (the default button, also taken by Return) and Cancel (also Escape), wired to the
// dialog's accept() and reject().
QDialogButtonBox *makeButtons(QDialog *dialog);

// Appends entries in the given order, each with its stored value as item data.
using Entry = std::pair<QString, int>;
void addEntries(QComboBox *combo, std::initializer_list<Entry> entries);
// Selects the entry at position index, or nothing when the list has no such entry.
void selectIndex(QComboBox *combo, int index);
// The stored value of the selected entry; nothing when the list shows no selection.
std::optional<int> selectedValue(const QComboBox *combo);

// Makes Tab visit the widgets in the given order.
void chainTabOrder(std::initializer_list<QWidget *> widgets);

// The field a dialog opens on, with its preset text selected, so what the user types
// replaces the preset instead of joining it ("1" and a typed 3 must give 3, not 13).
// Tab and a label's mnemonic select a field's text as they reach it (Qt does that).
void startOn(QLineEdit *field);

// Tells the user (caption "Notice") why OK cannot be taken and puts the focus on the field
// to fix; the dialog stays open.
void refuse(UserPrompts &prompts, QWidget *dialog, QWidget *field, const QString &text);

// Reads a number box against its field's range. A value that is not a number or does not
// fit is refused with a message naming the field (its accessible name) and the range.
std::optional<qint64> readNumber(QLineEdit *edit, NumberRange range, UserPrompts &prompts,
                                 QWidget *dialog);

// A name box over a fixed-size GBK name field. It shows the stored name whole, decoded,
// even when it is longer than the typing limit. While the text stays as shown, the stored
// bytes are given back exactly, so names that are not valid GBK or are too long to type
// survive an edit of other fields; edited text is encoded and cut to the field at a
// character boundary.
//
// Typing stops where the field is full in GBK bytes (a Chinese character takes two), so a
// typed name is stored whole. An edited name is checked by acceptName(): it may not be
// empty and may hold only characters GBK has; a name left as it was shown is stored as it
// was, even an empty one.
class GbkNameEdit : public QLineEdit
{
public:
    explicit GbkNameEdit(QWidget *parent = nullptr);

    // typingLimit is the most characters the receiver shows; the field's size in bytes
    // limits the typing too.
    void setStoredName(const char *field, std::size_t size, int typingLimit);
    // Writes the name into field, zero padded over all size bytes.
    void storeName(char *field, std::size_t size) const;
    // Whether the name can be stored as typed. When not, tells the user why (an empty
    // name, the characters GBK cannot hold), puts the focus back on the box and returns
    // false.
    bool acceptName(UserPrompts &prompts, QWidget *dialog);
    // Whether the text differs from the name as it was shown.
    bool isEdited() const { return text() != m_shownText; }

private:
    QByteArray m_storedBytes;
    QString m_shownText;
};

// What a dialog's boxes and lists hold, gathered on OK as the values of the record's
// settable fields (db/record_edit.h), which builds the record the dialog stores. Numbers
// are checked against their field's range as they are read.
class RecordValues
{
public:
    RecordValues(recedit::RecordType type, UserPrompts &prompts, QWidget *dialog);

    // The record field of that name; it must be a settable field of the type.
    const recedit::EditField &field(const char *name) const;
    // The name as the box stores it, once acceptName() took it; false (and the user told
    // why) when not.
    bool name(GbkNameEdit *edit);
    // The box's number, when it is one in the field's range; false (and the user told why)
    // when not.
    bool number(QLineEdit *edit, const char *fieldName);
    // The value of the list's selected entry. A list showing no selection holds a stored
    // value it has no entry for: the record keeps it.
    void choice(const QComboBox *combo, const char *fieldName);
    // A value read otherwise (already checked).
    void set(const char *fieldName, qint64 value);

    const std::vector<recedit::FieldValue> &values() const { return m_values; }

private:
    recedit::RecordType m_type;
    UserPrompts &m_prompts;
    QWidget *m_dialog;
    std::vector<recedit::FieldValue> m_values;
};

// The characters of text that GBK cannot hold, each once, in the order they first appear.
QStringList unencodableCharacters(const QString &text);
// The number of bytes text takes in GBK.
int gbkSize(const QString &text);

} // namespace dialogfields
