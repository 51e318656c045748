/*
 * Draws and measures view cells, keeping the costly text work in caches. Painting and measuring
 * both fill in a copy of the option from the index, ask whether the cell is simple enough, and
 * hand the untouched option to the base class when it is not. The layouts are keyed by string
 * alone and so hold for one font, which is why paint must call useFont before entry. The sizes are
 * kept apart, with a font and style of their own.
 */
#include "CellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>

namespace {

// Characters that a one-line QStaticText draws differently from the style's text layout:
// controls (tabs, line breaks) and the separators that break lines.
bool isPlain(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029;
    });
}

// Whether every character is printable ASCII.
bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

qreal naturalWidth(const QString &text, const QFont &font)
{
    // The style compares the line's natural width, which leaves out trailing spaces.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return QFontMetricsF(font).horizontalAdvance(text.left(end));
}

} // namespace

CellDelegate::CellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool CellDelegate::fastPathCovers(const QStyleOptionViewItem &option)
{
    // The flags are to be read after initStyleOption, which sets them from the index's data;
    // before it an icon or a check box would go unnoticed. Elision is limited to the right because
    // that is the one elided form the cache keeps.
    constexpr auto unsupported = QStyleOptionViewItem::WrapText
                               | QStyleOptionViewItem::HasCheckIndicator
                               | QStyleOptionViewItem::HasDecoration;
    return !(option.features & unsupported) && option.direction == Qt::LeftToRight
        && !(option.state & QStyle::State_Editing)
        && (option.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
        && (option.displayAlignment & Qt::AlignVertical_Mask) == Qt::AlignVCenter
        && option.textElideMode == Qt::ElideRight;
}

void CellDelegate::useFont(const QFont &font) const
{
    // The advance is 0 until a first call has measured a font, so that call does its work even
    // when the font equals the default-constructed m_font.
    if (font == m_font && m_maxAsciiAdvance > 0)
        return;
    m_texts.clear();
    m_font = font;
    const QFontMetricsF metrics(font);
    m_maxAsciiAdvance = 0;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        m_maxAsciiAdvance = std::max(m_maxAsciiAdvance, metrics.horizontalAdvance(QChar(c)));
    m_lineHeight = qRound(metrics.height());
}

// The reference points into the hash, so use it up before the next call, which may insert or
// clear. A hit returns before the size check, so a full cache still serves the texts it holds; the
// 16385th different text empties it and becomes its first entry.
CellDelegate::Text &CellDelegate::entry(const QString &text) const
{
    auto it = m_texts.find(text);
    if (it != m_texts.end())
        return *it;
    if (m_texts.size() >= kMaxTexts)
        m_texts.clear();
    Text made;
    made.full.setText(text);
    // Under the default format, text that looks like HTML would be drawn as rich text.
    made.full.setTextFormat(Qt::PlainText);
    made.plain = isPlain(text);
    return *m_texts.insert(text, std::move(made));
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!fastPathCovers(opt))
        return QStyledItemDelegate::sizeHint(option, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // Sizes are looked up by text alone, so one measured with another style or font would be taken
    // for current.
    if (style != m_sizeStyle || opt.font != m_sizeFont) {
        m_sizes.clear();
        m_sizeStyle = style;
        m_sizeFont = opt.font;
    }
    if (const auto it = m_sizes.constFind(opt.text); it != m_sizes.cend())
        return *it;
    if (m_sizes.size() >= kMaxTexts)
        m_sizes.clear();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(opt.text, size);
    return size;
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!fastPathCovers(opt)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setFont(opt.font);
    // The static layouts are made with the painter's font as the painter resolves it, so
    // that drawing them never lays them out again.
    useFont(painter->font());
    Text &text = entry(opt.text);
    // The answer is stored with the text, so later paints need no new scan. The painter is put
    // back first, so that the base class starts from the caller's state.
    if (!text.plain) {
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The panel and the selection as the style draws them for a cell without text; the
    // focus frame comes after the text, as the style paints it over the text.
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QString shown = std::exchange(opt.text, QString());
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    const bool hasFocus = opt.state & QStyle::State_HasFocus;
    opt.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // The text where the style puts it: its text rectangle less the focus frame's margin on
    // either side, centred vertically on the whole pixel, in the colour of the cell's state.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                               .adjusted(margin, 0, -margin, 0);
    // Disabled wins over inactive: an enabled cell in an inactive window uses the Inactive
    // colours, a disabled one the Disabled colours in either case.
    QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected)
                                                 ? QPalette::HighlightedText
                                                 : QPalette::Text));

    const QStaticText *draw = &text.full;
    const int available = textRect.width();
    // With a widest advance of 9.5, ten ASCII characters need at most 95, plus 1 to spare: a width
    // of 96 skips measuring, while 95 goes on to the exact test. Other characters may be wider
    // than any ASCII one, so they are measured.
    const bool surelyFits = isAscii(shown)
        && qreal(shown.size()) * m_maxAsciiAdvance + 1 <= qreal(available);
    if (!surelyFits) {
        if (text.width < 0)
            text.width = naturalWidth(shown, m_font);
        if (text.width > qreal(available)) {
            // The last elided form is reused while the width stays the same. A text 100 wide is
            // elided for a cell of 80 and again for 90; at 120 the full layout is drawn and the
            // form for 90 is kept.
            if (text.elidedFor != available) {
                text.elided.setText(
                    QFontMetricsF(m_font).elidedText(shown, Qt::ElideRight, qreal(available)));
                text.elided.setTextFormat(Qt::PlainText);
                text.elidedFor = available;
            }
            draw = &text.elided;
        }
    }
    const int top = textRect.top() + (textRect.height() - m_lineHeight) / 2;
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    painter->drawStaticText(QPointF(textRect.left(), top), *draw);

    if (hasFocus) {
        opt.state |= QStyle::State_HasFocus;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            focusGroup, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
