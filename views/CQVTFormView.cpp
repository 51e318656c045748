#include "CQVTFormView.h"

#include "doc/CQVTDoc.h"
#include "text/gbk.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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

// The property that marks a counter's caption ("SAT:"): its words are in the counter's name.
constexpr const char *kCaption = "counterCaption";

// The filter bar as a screen reader walks it: each counter once, named by what it counts
// and its value ("Satellites: 5"). The captions beside the counters are left out, or the
// reader would say what each counter counts twice.
class FilterBarAccessible : public QAccessibleWidget
{
public:
    explicit FilterBarAccessible(QWidget *bar)
        : QAccessibleWidget(bar)
    {
    }

    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList shown = parts();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown.at(index))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(parts().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QWidgetList parts() const
    {
        QWidgetList list;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !w->property(kCaption).toBool())
                list << w;
        }
        return list;
    }
};

QAccessibleInterface *filterBarFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CQVTFormView") && object->isWidgetType())
        return new FilterBarAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

CQVTFormView::CQVTFormView(CQVTDoc &doc, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
{
    static const bool accessibleBar = [] {
        QAccessible::installFactory(filterBarFactory);
        return true;
    }();
    (void)accessibleBar;
    setObjectName(QStringLiteral("formView"));
    setAccessibleName(tr("Program type filter"));

    //: The type filter's buttons and counters: TV and radio programs
    m_tv = makeButton(tr("TV"), QStringLiteral("typeTv"),
                      tr("TV programs only"), this);
    m_radio = makeButton(tr("Radio"), QStringLiteral("typeRadio"),
                         tr("Radio programs only"), this);
    m_tvRadio = makeButton(tr("TV/Radio"), QStringLiteral("typeTvRadio"),
                           tr("TV and radio programs"), this);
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
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 1, 12, 2);
    outer->setSpacing(2);
    m_rows = new QBoxLayout(QBoxLayout::LeftToRight);
    m_rows->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_rows);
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
        //: A counter's name for screen readers: what it counts and its value
        counter->setAccessibleName(tr("%1: %2").arg(what).arg(0));
        // The caption is not read on its own (see FilterBarAccessible); the counter carries
        // its words as the description.
        caption->setProperty(kCaption, true);
        counter->setAccessibleDescription(label);
        // Room for the largest count a list holds (7970 programs), so the bar's width does
        // not jump while counts change.
        const int digits = counter->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
        counter->setMinimumWidth(digits);
        counter->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(caption);
        layout->addWidget(counter);
        layout->addSpacing(8);
        return counter;
    };
    //: Counter caption: the number of satellites
    m_satCount = addCounter(tr("SAT:"), QStringLiteral("countSat"),
                            tr("Satellites"));
    m_tvCount = addCounter(tr("TV:"), QStringLiteral("countTv"),
                           tr("TV programs"));
    m_radioCount = addCounter(tr("Radio:"), QStringLiteral("countRadio"),
                              tr("Radio programs"));
    m_tvRadioCount = addCounter(tr("TV/Radio:"), QStringLiteral("countTvRadio"),
                                tr("TV and radio programs"));
    //: Counter caption: the number of transponders
    m_tpCount = addCounter(tr("TP:"), QStringLiteral("countTp"),
                           tr("Transponders"));
    m_shownCount = addCounter(tr("Shown:"), QStringLiteral("countShown"), tr("Shown"));
    m_shownCount->setToolTip(tr("Programs the list shows: the tree's choice, the type and "
                                "the find text together"));
    layout->addStretch(1);

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("findEdit"));
    m_find->setPlaceholderText(
        tr("Find programs by name, service ID, TS ID, PID or frequency (Ctrl+F)"));
    m_find->setAccessibleName(tr("Find programs"));
    m_find->setAccessibleDescription(
        tr("Shows only the programs whose name holds the text, or whose service ID, TS ID, "
           "PID or transponder frequency is the number typed. Escape clears it."));
    m_find->setClearButtonEnabled(true);
    m_find->installEventFilter(this);
    connect(m_find, &QLineEdit::textChanged, this, &CQVTFormView::setSearchText);
    // "Free to air only" narrows the view with the find text: programs without a CA system.
    m_free = new QCheckBox(tr("Free to air only"), this);
    m_free->setObjectName(QStringLiteral("freeToAirCheck"));
    m_free->setToolTip(tr("Show only the programs without a conditional access system "
                          "(CA System ID 0)"));
    connect(m_free, &QCheckBox::toggled, this, [this](bool on) { m_doc.view().setFreeOnly(on); });
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_free);
    outer->addLayout(findRow);

    m_findAction = new QAction(tr("&Find Programs"), this);
    m_findAction->setObjectName(QStringLiteral("actionFind"));
    m_findAction->setShortcut(QKeySequence::Find);
    m_findAction->setShortcutContext(Qt::WindowShortcut);
    m_findAction->setStatusTip(tr("Go to the find field above the program list"));
    connect(m_findAction, &QAction::triggered, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });
    addAction(m_findAction);
    // The bar is never narrower than its contents: its minimum width is what the buttons
    // and counters need, which the splitter and the window's minimum size respect, so no
    // text is ever cut ("Ra" for "Radio").

    connect(&m_doc.view(), &ViewState::changed, this, [this](unsigned aspects) {
        if (aspects & ViewState::Shown)
            OnUpdateCounts();
        else if (aspects & (ViewState::Type | ViewState::Search))
            showView();
    });

    OnInitialUpdate();
}

int CQVTFormView::oneRowWidth() const
{
    const QMargins m = layout()->contentsMargins();
    return m.left() + m_buttonRow->minimumSize().width() + kRowGap
        + m_counterRow->minimumSize().width() + m.right();
}

QSize CQVTFormView::minimumSizeHint() const
{
    const QMargins m = layout()->contentsMargins();
    const QSize buttons = m_buttonRow->minimumSize();
    const QSize counters = m_counterRow->minimumSize();
    // Buttons and counters on two lines at the narrowest, the find field under them.
    return {m.left() + std::max(buttons.width(), counters.width()) + m.right(),
            m.top() + buttons.height() + 2 + counters.height() + 2
                + m_find->minimumSizeHint().height() + m.bottom()};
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
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        // Escape clears the find text and goes back to the list; Down and Return go to
        // the list with what the text found.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Down || key == Qt::Key_Return
            || key == Qt::Key_Enter) {
            if (key == Qt::Key_Escape)
                m_find->clear();
            emit findLeft();
            return true;
        }
    }
    // Tab enters the group at the checked button, as in a dialog's radio group; the arrow
    // keys then move the choice.
    if (event->type() == QEvent::FocusIn && watched != m_find) {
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
    m_doc.view().resetTypeAndSearch();
    for (QLabel *counter : {m_tvCount, m_radioCount, m_tvRadioCount, m_tpCount, m_satCount,
                            m_shownCount})
        setCount(counter, 0);
}

void CQVTFormView::OnTypeTv()
{
    m_doc.view().setTypeMask(1);
}

void CQVTFormView::OnTypeRadio()
{
    m_doc.view().setTypeMask(2);
}

void CQVTFormView::OnTypeTvRadio()
{
    m_doc.view().setTypeMask(3);
}

void CQVTFormView::setSearchText(const QString &text)
{
    const QByteArray bytes = gbk::encodeCut(text, static_cast<int>(text.size()) * 2 + 2);
    m_doc.view().setFindText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             gbk::firstUnencodable(text).has_value());
}

void CQVTFormView::OnUpdateCounts()
{
    showView();
    const DbCounts &c = m_doc.db().counts;
    setCount(m_tvCount, c.iNumTvProg);
    setCount(m_radioCount, c.iNumRadioProg);
    setCount(m_tvRadioCount, c.iNumTvProg + c.iNumRadioProg);
    setCount(m_tpCount, c.iNumTp);
    setCount(m_satCount, c.iNumNet);
    setCount(m_shownCount, m_doc.view().shownRows());
}

void CQVTFormView::showView()
{
    // An undo puts back the type and the find text the step was made with; the buttons and
    // the field show the ones in force.
    const ViewState &view = m_doc.view();
    const uint8_t mask = view.typeMask();
    QRadioButton *typeButton = mask == 1 ? m_tv : mask == 2 ? m_radio : mask == 3 ? m_tvRadio
                                                                               : nullptr;
    if (typeButton && !typeButton->isChecked())
        typeButton->setChecked(true);
    const ProgSearch &search = view.search();
    const QByteArray typed = gbk::encodeCut(m_find->text(),
                                            static_cast<int>(m_find->text().size()) * 2 + 2);
    if (!search.unencodable
        && std::string_view(typed.constData(), static_cast<std::size_t>(typed.size()))
               != search.text) {
        const QSignalBlocker quiet(m_find);
        m_find->setText(gbk::decode(search.text));
    }
    if (m_free->isChecked() != search.freeOnly) {
        const QSignalBlocker quiet(m_free);
        m_free->setChecked(search.freeOnly);
    }
}

void CQVTFormView::setCount(QLabel *counter, long value)
{
    const QString text = QString::number(value);
    if (counter->text() == text)
        return;
    counter->setText(text);
    counter->setAccessibleName(tr("%1: %2").arg(counter->property(kCountsWhat).toString(), text));
}
