#pragma once
// Paints the cells of the program list and the items of the tree as the style's own item
// delegate does, for a fraction of the cost.
//
// The style lays out and shapes every cell's text twice per paint (once to see whether it
// must be elided, once to draw it), and that is nearly all of the time a refill or a scroll
// costs. This delegate lets the style draw everything but the text (the panel, the
// selection, the focus frame) and draws the text itself from a cache of laid-out texts
// (QStaticText) kept by string: a text is shaped once, the first time it is shown, and
// measured only when it might not fit its cell. Cells the fast path does not cover (icons,
// check boxes, wrapping, right-to-left text, control characters, alignments other than
// left) go to the base class, so what the user sees is the same either way.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

class QStyle;

class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The style's size for the cell, kept by text: fitting the tree's column measures every
    // shown label, and a rebuild shows the same labels again.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Laid-out texts held.
    qsizetype cachedTexts() const { return m_texts.size(); }

private:
    struct Text
    {
        QStaticText full;
        // The width of the text without trailing spaces; negative until it is measured.
        qreal width = -1;
        // The elided form for the last width the text did not fit into.
        int elidedFor = -1;
        QStaticText elided;
        bool plain = true; // no character the static layout would treat differently
    };

    // Whether the fast path draws this cell exactly as the style would.
    static bool fastPathCovers(const QStyleOptionViewItem &option);
    Text &entry(const QString &text) const;
    // Brings the cache to the painter's font: a new font drops every layout.
    void useFont(const QFont &font) const;

    // Enough for every text of several screens of the widest list; dropped as a whole when
    // full, which costs one layout per shown text afterwards, as without a cache.
    static constexpr qsizetype kMaxTexts = 16384;

    mutable QHash<QString, Text> m_texts;
    mutable QHash<QString, QSize> m_sizes;
    // What the kept sizes were measured with.
    mutable QFont m_sizeFont;
    mutable const QStyle *m_sizeStyle = nullptr;
    mutable QFont m_font;
    // The widest advance of a printable ASCII character in m_font: a text of n such
    // characters fits any width of at least n times this, so it needs no measuring.
    mutable qreal m_maxAsciiAdvance = 0;
    // The height of a line of m_font, rounded as the style rounds it.
    mutable int m_lineHeight = 0;
};
