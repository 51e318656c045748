/*
 * Supplies the helpers with which edit dialogs build their fields, check them and collect the
 * results. A dialog fills its boxes through the make, add and select functions; on OK,
 * RecordValues reads each box, and readNumber() or acceptName() sends bad input to refuse(), which
 * shows the message and returns the focus. GbkNameEdit remembers both the stored bytes and the
 * text shown for them, and compares that text with the box to decide whether to give the bytes
 * back or encode anew. setStoredName() therefore has to run before storeName().
 */
#include "DialogFields.h"

#include "LabelledComboBox.h"
#include "UserPrompts.h"
#include "text/gbk.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QValidator>
#include <QDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <limits>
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
    // An empty box and a lone sign both end here, since no digit is left to read.
    if (i == t.size())
        return std::nullopt;
    // Past this every field's range is left behind; stop growing so nothing overflows.
    constexpr qint64 kSaturated = 1'000'000'000'000LL;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        // Compares with the ASCII digits only, so digits of other scripts, which QChar::isDigit()
        // takes, are refused.
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The test comes before the multiplication: the last step starts below 10^12 and so ends
        // below 10^13, well inside qint64. Later digits no longer count but are still checked, so
        // a long number ending in a letter is still refused.
        if (value < kSaturated)
            value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

QString noticeCaption()
{
    return QCoreApplication::translate("DialogFields", "Notice");
}

// Turns "&Frequency :" into "Frequency". The first trim lets the colon be found when blanks follow
// it; the second removes a blank that stood before it.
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
    // The form may not be installed in a widget yet. The label then has no parent until the layout
    // is installed, when Qt gives it one.
    auto *label = new QLabel(labelText, form->parentWidget());
    label->setBuddy(field);
    // readNumber() and acceptName() name the field by this text in their messages.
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
    auto *combo = new LabelledComboBox(parent);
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

// Takes a position, not a stored value. A caller may pass a stored value only when the entries
// carry 0, 1, 2 and so on in list order.
void selectIndex(QComboBox *combo, int index)
{
    // A stored value without an entry shows as no selection rather than a wrong entry.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

std::optional<int> selectedValue(const QComboBox *combo)
{
    // Without this test a list with no selection would give 0, since an invalid QVariant converts
    // to that, and it could not be told from a stored 0.
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().toInt();
}

// Links each widget to the one before it, so A, B, C becomes A to B and B to C. Qt needs both
// widgets of a pair in the same window, so they must have their parent by now.
void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void startOn(QLineEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void refuse(UserPrompts &prompts, QWidget *dialog, QWidget *field, const QString &text)
{
    prompts.message(dialog, noticeCaption(), text);
    // Set after the message call, so the field has the focus once the user is back in the dialog.
    field->setFocus(Qt::OtherFocusReason);
    // For a combo box the cast gives null, and it gets the focus only.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
}

// Both ends of the range are accepted: for 0 to 65535, "65535" passes while "65536", "-1" and
// "abc" are refused. An empty result means the user has already been told, so the caller only has
// to return.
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

namespace {

// Takes text only while it fits the name field in GBK bytes.
class GbkSizeValidator : public QValidator
{
public:
    GbkSizeValidator(int maxBytes, QObject *parent)
        : QValidator(parent)
        , m_maxBytes(maxBytes)
    {
    }
    void setMaxBytes(int maxBytes) { m_maxBytes = maxBytes; }
    State validate(QString &input, int &) const override
    {
        // Invalid makes QLineEdit undo the whole change, a paste included. With a limit of 16,
        // "CCTV" and six Chinese characters fill the field (4 + 12 bytes), and one more is not
        // taken.
        return gbkSize(input) <= m_maxBytes ? Acceptable : Invalid;
    }

private:
    int m_maxBytes;
};

} // namespace

int gbkSize(const QString &text)
{
    // The largest int as the limit means nothing is cut, so the size is that of the full encoded
    // text.
    return static_cast<int>(gbk::encodeCut(text, std::numeric_limits<int>::max()).size());
}

QStringList unencodableCharacters(const QString &text)
{
    QStringList found;
    qsizetype from = 0;
    while (from < text.size()) {
        const std::optional<char32_t> c = gbk::firstUnencodable(text.mid(from));
        if (!c)
            break;
        // A character above U+FFFF becomes two UTF-16 units, so the step below uses the string's
        // size instead of 1.
        const QString one = QString::fromUcs4(&*c, 1);
        if (!found.contains(one))
            found << one;
        // Continues behind the character just found. In "aöbö", if ö is the one refused, from goes
        // 0, 2, 4 and ö is listed once. The step is at least 1, so the loop ends even when
        // indexOf() finds nothing.
        const qsizetype at = text.indexOf(one, from);
        from = (at < 0 ? from : at) + std::max<qsizetype>(one.size(), 1);
    }
    return found;
}

GbkNameEdit::GbkNameEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Sets no real limit until setStoredName() gives one. That method casts the validator back to
    // this class, so no other kind may be installed on the box.
    setValidator(new GbkSizeValidator(std::numeric_limits<int>::max(), this));
}

bool GbkNameEdit::acceptName(UserPrompts &prompts, QWidget *dialog)
{
    // An untouched name skips both checks, because storeName() will write its stored bytes and
    // encode nothing.
    if (!isEdited())
        return true;
    const QString field = accessibleName().isEmpty()
        ? QCoreApplication::translate("GbkNameEdit", "Name")
        : accessibleName();
    if (text().trimmed().isEmpty()) {
        // An empty name would be an invisible row in the tree and the list.
        refuse(prompts, dialog, this,
               QCoreApplication::translate("GbkNameEdit",
                                           "%1 must not be empty: type a name.")
                   .arg(field));
        return false;
    }
    const QStringList bad = unencodableCharacters(text());
    if (!bad.isEmpty()) {
        QStringList quoted;
        for (const QString &c : bad)
            quoted << QStringLiteral("\u201C%1\u201D").arg(c);
        refuse(prompts, dialog, this,
               QCoreApplication::translate(
                   "GbkNameEdit",
                   "%1 holds characters the receiver cannot store: %2.\n"
                   "Names are stored in GBK (Chinese, plain Latin letters, digits and common "
                   "signs). Replace those characters, for example \u201C\u00F6\u201D with "
                   "\u201Coe\u201D.")
                   .arg(field, quoted.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

void GbkNameEdit::setStoredName(const char *field, std::size_t size, int typingLimit)
{
    // The name ends at the first zero byte, or at the end of the field when there is none. Bytes
    // behind the zero are not kept; storeName() writes zeros there.
    const void *zero = std::memchr(field, 0, size);
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char *>(zero) - field) : size;
    m_storedBytes = QByteArray(field, static_cast<qsizetype>(length));
    const QString decoded = gbk::decode(std::string_view(field, length));
    // The typing limit must not cut a longer stored name on the way into the box; the
    // field's bytes hold any stored name, so they stay the limit for what is typed.
    setMaxLength(std::max<int>(typingLimit, static_cast<int>(decoded.size())));
    // The limit is the larger of the field's size and the size of the decoded text, which can
    // differ from the stored bytes. Both limits are set before setText(), which cuts its text to
    // the maximum length.
    static_cast<GbkSizeValidator *>(const_cast<QValidator *>(validator()))
        ->setMaxBytes(std::max(static_cast<int>(size), gbkSize(decoded)));
    setText(decoded);
    // Read back from the box, as QLineEdit may alter what it is given and later comparisons use
    // text().
    m_shownText = text();
}

void GbkNameEdit::storeName(char *field, std::size_t size) const
{
    // Only the text counts: a name that was changed and typed back again still returns its stored
    // bytes.
    if (text() != m_shownText) {
        gbk::storeField(field, size, text());
        return;
    }
    // Zeroing first pads a short name. A name that fills the field gets no closing zero, and the
    // minimum keeps the copy inside a field smaller than the one read.
    std::memset(field, 0, size);
    std::memcpy(field, m_storedBytes.constData(),
                std::min<std::size_t>(size, static_cast<std::size_t>(m_storedBytes.size())));
}

RecordValues::RecordValues(recedit::RecordType type, UserPrompts &prompts, QWidget *dialog)
    : m_type(type)
    , m_prompts(prompts)
    , m_dialog(dialog)
{
}

const recedit::EditField &RecordValues::field(const char *name) const
{
    const recedit::EditField *f = recedit::editField(m_type, name);
    // Checked in debug builds only, so the names passed in must match the record type's fields
    // exactly.
    Q_ASSERT_X(f, "RecordValues::field", name);
    return *f;
}

bool RecordValues::name(GbkNameEdit *edit)
{
    if (!edit->acceptName(m_prompts, m_dialog))
        return false;
    const recedit::EditField &f = field("acName");
    // For the name field, max is used as its length in bytes, and the buffer is made exactly that
    // long.
    std::string bytes(static_cast<std::size_t>(f.max), '\0');
    edit->storeName(bytes.data(), bytes.size());
    m_values.push_back({&f, 0, std::move(bytes)});
    return true;
}

// A refused number adds nothing to the values; the caller has to stop on false.
bool RecordValues::number(QLineEdit *edit, const char *fieldName)
{
    const recedit::EditField &f = field(fieldName);
    const std::optional<qint64> value = readNumber(edit, {f.min, f.max}, m_prompts, m_dialog);
    if (!value)
        return false;
    m_values.push_back({&f, *value, {}});
    return true;
}

void RecordValues::choice(const QComboBox *combo, const char *fieldName)
{
    if (const std::optional<int> value = selectedValue(combo))
        set(fieldName, *value);
}

// Appends without a range check and without looking for an earlier value, so a field set twice is
// in the list twice.
void RecordValues::set(const char *fieldName, qint64 value)
{
    m_values.push_back({&field(fieldName), value, {}});
}

} // namespace dialogfields
