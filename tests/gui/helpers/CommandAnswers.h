#pragma once
// Answers for the edit dialogs that the context-menu commands open: each is a FakePrompts
// dialog handler that shows the real dialog, fills its real widgets and presses its real
// OK or Cancel button. A dialog that refuses OK stays open; the handler then gives up with
// Cancel, as a user would.

#include "DialogTestUtil.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace answers {

using Handler = std::function<int(QDialog &)>;

// The dialog's widget with this objectName; the test fails (and stops) without it.
template<typename W>
W *field(QDialog &d, const char *name)
{
    W *w = d.findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("the dialog has no field %s", name);
    return w;
}

inline void pressCancel(QDialog &d)
{
    auto *box = field<QDialogButtonBox>(d, "buttonBox");
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Fills the dialog with fill, then presses OK.
inline Handler ok(std::function<void(QDialog &)> fill = {})
{
    return [fill](QDialog &d) {
        d.show();
        if (fill)
            fill(d);
        dlgtest::pressOk(d);
        if (d.isVisible())
            pressCancel(d);
        return d.result();
    };
}

// Looks at the dialog with see, then presses Cancel.
inline Handler cancel(std::function<void(QDialog &)> see = {})
{
    return [see](QDialog &d) {
        d.show();
        if (see)
            see(d);
        pressCancel(d);
        return d.result();
    };
}

// The move dialog: types the target and presses OK.
inline Handler moveTo(const QString &typed, QString *hintSeen = nullptr)
{
    return ok([typed, hintSeen](QDialog &d) {
        if (hintSeen)
            *hintSeen = field<QLabel>(d, "rangeLabel")->text();
        dlgtest::retype(field<QLineEdit>(d, "moveToEdit"), typed);
    });
}

// Chooses the list entry whose item data is value; the test fails without one.
inline void chooseValue(QDialog &d, const char *combo, int value)
{
    auto *c = field<QComboBox>(d, combo);
    const int entry = c->findData(value);
    if (entry < 0)
        qFatal("%s has no entry with the value %d", combo, value);
    dlgtest::choose(c, entry);
}

inline void type(QDialog &d, const char *edit, const QString &text)
{
    dlgtest::retype(field<QLineEdit>(d, edit), text);
}

} // namespace answers
