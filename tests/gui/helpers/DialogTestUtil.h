#pragma once
// Driving the edit dialogs through their real widgets: typing, choosing list entries,
// pressing OK, and reading results and layout facts back.

#include "db/userdb.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace dlgtest {

// The database is large (about 830 KB): keep it off the stack.
inline std::unique_ptr<UserDb> makeDb()
{
    return std::make_unique<UserDb>();
}

template<typename Record>
QByteArray bytesOf(const Record &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

// Space-separated hex, so a failed comparison points at the byte.
template<typename Record>
QByteArray hexOf(const Record &r)
{
    return bytesOf(r).toHex(' ');
}

// Fills a name field with exactly these bytes (no terminator when they fill it).
template<std::size_t N>
void setName(char (&field)[N], std::string_view bytes)
{
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
}

// Types as a user would: ASCII through key clicks, other characters as an input method
// commits them.
// A valid transponder with the fields the dialogs show in their lists.
inline TpRecord tp(std::string_view name, int index, int sat, int freq, int symbolRate,
                   int pol)
{
    TpRecord t{};
    setName(t.acName, name);
    t.u16TpIndex = static_cast<uint16_t>(index);
    t.u16SatIndex = static_cast<uint16_t>(sat);
    t.u16Freq = static_cast<uint16_t>(freq);
    t.u16SymbolRate = static_cast<uint16_t>(symbolRate);
    t.u8Pol = static_cast<uint8_t>(pol);
    t.u8Valid = 1;
    return t;
}

inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(w, &commit);
        }
    }
}

// Replaces the whole text of an edit by typing over it.
inline void retype(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// Ends a selection in a list as the user does, also when the entry was already current.
inline void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline QPushButton *okButton(QDialog &d)
{
    auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

inline void pressOk(QDialog &d)
{
    QTest::mouseClick(okButton(d), Qt::LeftButton);
}

inline QStringList entryTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

inline QList<int> entryValues(const QComboBox *combo)
{
    QList<int> values;
    for (int i = 0; i < combo->count(); ++i)
        values << combo->itemData(i).toInt();
    return values;
}

// What a field's label promises: for each (objectName, label text) in visual order, a
// QLabel with a mnemonic whose plain text is the label is the field's buddy, the field's
// accessible name is that text, and Tab visits the fields in this order. Returns what
// does not hold, or an empty string.
inline QString checkFieldLabels(QDialog &d, const QList<std::pair<QString, QString>> &fields)
{
    QList<QWidget *> widgets;
    for (const auto &[name, labelText] : fields) {
        auto *field = d.findChild<QWidget *>(name);
        if (!field)
            return QStringLiteral("no field %1").arg(name);
        widgets << field;
        const QLabel *label = nullptr;
        for (const QLabel *l : d.findChildren<QLabel *>())
            if (l->buddy() == field)
                label = l;
        if (!label)
            return QStringLiteral("%1 has no label buddy").arg(name);
        if (!label->text().contains(u'&'))
            return QStringLiteral("label of %1 has no mnemonic").arg(name);
        if (QString(label->text()).remove(u'&') != labelText)
            return QStringLiteral("label of %1 reads %2").arg(name, label->text());
        if (field->accessibleName() != labelText)
            return QStringLiteral("%1 is named %2").arg(name, field->accessibleName());
    }
    // Walk the focus chain as Tab does and keep the listed fields.
    QList<QWidget *> visited;
    QWidget *w = widgets.first();
    do {
        if (widgets.contains(w) && !visited.contains(w))
            visited << w;
        w = w->nextInFocusChain();
    } while (w != widgets.first());
    if (visited != widgets) {
        QStringList order;
        for (const QWidget *v : visited)
            order << v->objectName();
        return QStringLiteral("Tab order: %1").arg(order.join(u' '));
    }
    return QString();
}

} // namespace dlgtest
