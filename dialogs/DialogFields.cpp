#include "DialogFields.h"

#include "UserPrompts.h"
#include "text/gbk.h"

#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace dialogfields {

std::optional<qint64> parseDecimal(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) {
        negative = t.at(i) == u'-';
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    // Past this every field's range is left behind; stop growing so nothing overflows.
    constexpr qint64 kSaturated = 1'000'000'000'000LL;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (value < kSaturated)
            value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

QString noticeCaption()
{
    return QCoreApplication::translate("DialogFields", "Notice");
}

QString plainLabel(const QString &labelText)
{
    QString text = labelText;
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

QLabel *addField(QFormLayout *form, const QString &labelText, QWidget *field)
{
    auto *label = new QLabel(labelText, form->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(plainLabel(labelText));
    form->addRow(label, field);
    return label;
}

QLineEdit *makeLineEdit(QWidget *parent, const QString &objectName, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    return edit;
}

QComboBox *makeCombo(QWidget *parent, const QString &objectName)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    return combo;
}

QDialogButtonBox *makeButtons(QDialog *dialog)
{
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void addEntries(QComboBox *combo, std::initializer_list<Entry> entries)
{
    for (const Entry &e : entries)
        combo->addItem(e.first, e.second);
}

void selectIndex(QComboBox *combo, int index)
{
    // A stored value without an entry shows as no selection rather than a wrong entry.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

std::optional<int> selectedValue(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().toInt();
}

void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void refuse(UserPrompts &prompts, QWidget *dialog, QWidget *field, const QString &text)
{
    prompts.message(dialog, noticeCaption(), text);
    field->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
}

std::optional<qint64> readNumber(QLineEdit *edit, NumberRange range, UserPrompts &prompts,
                                 QWidget *dialog)
{
    const std::optional<qint64> value = parseDecimal(edit->text());
    if (value && *value >= range.min && *value <= range.max)
        return value;
    refuse(prompts, dialog, edit,
           //: %1 is the field's name
           QCoreApplication::translate("DialogFields", "%1 must be a whole number from %2 to %3.")
               .arg(edit->accessibleName())
               .arg(range.min)
               .arg(range.max));
    return std::nullopt;
}

GbkNameEdit::GbkNameEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void GbkNameEdit::setStoredName(const char *field, std::size_t size, int typingLimit)
{
    const void *zero = std::memchr(field, 0, size);
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char *>(zero) - field) : size;
    m_storedBytes = QByteArray(field, static_cast<qsizetype>(length));
    const QString decoded = gbk::decode(std::string_view(field, length));
    // The typing limit must not cut a longer stored name on the way into the box.
    setMaxLength(std::max<int>(typingLimit, static_cast<int>(decoded.size())));
    setText(decoded);
    m_shownText = text();
}

void GbkNameEdit::storeName(char *field, std::size_t size) const
{
    if (text() != m_shownText) {
        gbk::storeField(field, size, text());
        return;
    }
    std::memset(field, 0, size);
    std::memcpy(field, m_storedBytes.constData(),
                std::min<std::size_t>(size, static_cast<std::size_t>(m_storedBytes.size())));
}

} // namespace dialogfields
