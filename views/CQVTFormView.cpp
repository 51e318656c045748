#include "CQVTFormView.h"

#include "CQVTListView.h"

#include "doc/CQVTDoc.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

// Between the buttons and the counters when they share a line.
constexpr int kRowGap = 16;

// The property that names what a counter counts, for its accessible name.
constexpr const char *kCountsWhat = "countsWhat";

// A screen reader says the button's own text, as a user who sees it or speaks to it
// expects; what it filters is the description.
QRadioButton *makeButton(const QString &text, const QString &objectName,
                         const QString &description, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    return button;
}

} // namespace

CQVTFormView::CQVTFormView(CQVTDoc &doc, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
{
    setObjectName(QStringLiteral("formView"));
    setAccessibleName(QStringLiteral("Program type filter"));

    m_tv = makeButton(QStringLiteral("TV"), QStringLiteral("typeTv"),
                      QStringLiteral("TV programs only"), this);
    m_radio = makeButton(QStringLiteral("Radio"), QStringLiteral("typeRadio"),
                         QStringLiteral("Radio programs only"), this);
    m_tvRadio = makeButton(QStringLiteral("TV/Radio"), QStringLiteral("typeTvRadio"),
                           QStringLiteral("TV and radio programs"), this);
    auto *group = new QButtonGroup(this);
    group->addButton(m_tv, 1);
    group->addButton(m_radio, 2);
    group->addButton(m_tvRadio, 3);
    // clicked, not toggled: clicking the button that is already checked refills too.
    connect(m_tv, &QRadioButton::clicked, this, &CQVTFormView::OnTypeTv);
    connect(m_radio, &QRadioButton::clicked, this, &CQVTFormView::OnTypeRadio);
    connect(m_tvRadio, &QRadioButton::clicked, this, &CQVTFormView::OnTypeTvRadio);
    for (QRadioButton *button : {m_tv, m_radio, m_tvRadio})
        button->installEventFilter(this);

    // The buttons and the counters are two rows side by side; a bar too narrow for both
    // puts the counters under the buttons (resizeEvent).
    m_rows = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_rows->setContentsMargins(12, 1, 12, 1);
    m_rows->setSpacing(kRowGap);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(10);
    m_buttonRow->addWidget(m_tv);
    m_buttonRow->addWidget(m_radio);
    m_buttonRow->addWidget(m_tvRadio);
    m_buttonRowEnd = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_buttonRow->addSpacerItem(m_buttonRowEnd);
    m_counterRow = new QHBoxLayout;
    m_counterRow->setSpacing(4);
    m_rows->addLayout(m_buttonRow);
    m_rows->addLayout(m_counterRow, 1);
    QHBoxLayout *layout = m_counterRow;

    auto addCounter = [this, layout](const QString &label, const QString &objectName,
                                     const QString &what) {
        auto *caption = new QLabel(label, this);
        auto *counter = new QLabel(QStringLiteral("0"), this);
        counter->setObjectName(objectName);
        // The value is part of the name: a screen reader reads a label's name, not its
        // text, so "Satellites: 5" is what it must say.
        counter->setProperty(kCountsWhat, what);
        counter->setAccessibleName(what + QStringLiteral(": 0"));
        // The caption is named by what it shows, so a speech-control user who says "SAT"
        // finds it; what it stands for comes with it.
        caption->setAccessibleName(label + QLatin1Char(' ') + what);
        // Room for the largest count a list holds (7970 programs), so the bar's width does
        // not jump while counts change.
        const int digits = counter->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
        counter->setMinimumWidth(digits);
        counter->setTextInteractionFlags(Qt::TextSelectableByMouse);
        caption->setBuddy(counter);
        layout->addWidget(caption);
        layout->addWidget(counter);
        layout->addSpacing(8);
        return counter;
    };
    m_satCount = addCounter(QStringLiteral("SAT:"), QStringLiteral("countSat"),
                            QStringLiteral("Satellites"));
    m_tvCount = addCounter(QStringLiteral("TV:"), QStringLiteral("countTv"),
                           QStringLiteral("TV programs"));
    m_radioCount = addCounter(QStringLiteral("Radio:"), QStringLiteral("countRadio"),
                              QStringLiteral("Radio programs"));
    m_tvRadioCount = addCounter(QStringLiteral("TV/Radio:"), QStringLiteral("countTvRadio"),
                                QStringLiteral("TV and radio programs"));
    m_tpCount = addCounter(QStringLiteral("TP:"), QStringLiteral("countTp"),
                           QStringLiteral("Transponders"));
    layout->addStretch(1);
    // The bar is never narrower than its contents: its minimum width is what the buttons
    // and counters need, which the splitter and the window's minimum size respect, so no
    // text is ever cut ("Ra" for "Radio").

    OnInitialUpdate();
}

int CQVTFormView::oneRowWidth() const
{
    const QMargins m = m_rows->contentsMargins();
    return m.left() + m_buttonRow->minimumSize().width() + kRowGap
        + m_counterRow->minimumSize().width() + m.right();
}

QSize CQVTFormView::minimumSizeHint() const
{
    const QMargins m = m_rows->contentsMargins();
    const QSize buttons = m_buttonRow->minimumSize();
    const QSize counters = m_counterRow->minimumSize();
    return {m.left() + std::max(buttons.width(), counters.width()) + m.right(),
            m.top() + buttons.height() + 2 + counters.height() + m.bottom()};
}

void CQVTFormView::resizeEvent(QResizeEvent *event)
{
    const bool oneRow = event->size().width() >= oneRowWidth();
    const auto direction = oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_rows->direction() != direction) {
        m_rows->setDirection(direction);
        m_rows->setSpacing(oneRow ? kRowGap : 2);
        // Side by side the button row keeps its width; above the counters it leaves the
        // rest of the line empty instead of spreading the buttons.
        m_buttonRowEnd->changeSize(0, 0, oneRow ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                   QSizePolicy::Minimum);
        m_buttonRow->invalidate();
    }
    QWidget::resizeEvent(event);
}

QRadioButton *CQVTFormView::checkedButton() const
{
    for (QRadioButton *button : {m_tv, m_radio, m_tvRadio}) {
        if (button->isChecked())
            return button;
    }
    return m_tvRadio;
}

bool CQVTFormView::eventFilter(QObject *watched, QEvent *event)
{
    // Tab enters the group at the checked button, as in a dialog's radio group; the arrow
    // keys then move the choice.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QRadioButton *checked = checkedButton();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            && watched != checked)
            checked->setFocus(reason);
    }
    return QWidget::eventFilter(watched, event);
}

void CQVTFormView::OnInitialUpdate()
{
    m_doc.editState().u8ProgTypeMask = 3;
    for (QLabel *counter : {m_tvCount, m_radioCount, m_tvRadioCount, m_tpCount, m_satCount})
        setCount(counter, 0);
    m_tvRadio->setChecked(true);
}

void CQVTFormView::OnTypeTv()
{
    setTypeMask(1);
}

void CQVTFormView::OnTypeRadio()
{
    setTypeMask(2);
}

void CQVTFormView::OnTypeTvRadio()
{
    setTypeMask(3);
}

void CQVTFormView::setTypeMask(uint8_t mask)
{
    m_doc.editState().u8ProgTypeMask = mask;
    if (m_list)
        m_list->refillList();
}

void CQVTFormView::OnUpdateCounts()
{
    // An undo puts back the type the list showed when the step was made; the buttons show
    // the type in force.
    const uint8_t mask = m_doc.editState().u8ProgTypeMask;
    QRadioButton *typeButton = mask == 1 ? m_tv : mask == 2 ? m_radio : mask == 3 ? m_tvRadio
                                                                               : nullptr;
    if (typeButton && !typeButton->isChecked())
        typeButton->setChecked(true);
    const DbCounts &c = m_doc.db().counts;
    setCount(m_tvCount, c.iNumTvProg);
    setCount(m_radioCount, c.iNumRadioProg);
    setCount(m_tvRadioCount, c.iNumTvProg + c.iNumRadioProg);
    setCount(m_tpCount, c.iNumTp);
    setCount(m_satCount, c.iNumNet);
}

void CQVTFormView::setCount(QLabel *counter, long value)
{
    const QString text = QString::number(value);
    if (counter->text() == text)
        return;
    counter->setText(text);
    counter->setAccessibleName(counter->property(kCountsWhat).toString() + QStringLiteral(": ")
                               + text);
}
