#pragma once
// Quick customisation: with Alt held, a toolbar button is dragged instead of pressed. Dropped
// on a bar of the set it moves there, at the drop position; dropped away from every bar it is
// removed. While the customisation dialog is open buttons move without Alt, as users expect
// from customisation mode.
//
// The filter watches every bar of the set and each bar's buttons; it changes the bars only
// through the set.

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QToolBar;
class QWidget;
class ToolbarSet;

class ButtonDragFilter : public QObject
{
    Q_OBJECT

public:
    // The mime type of a dragged button: "<bar object name>\n<button index>".
    static QString mimeType();

    // customizing tells whether buttons move without Alt (the dialog is open).
    ButtonDragFilter(ToolbarSet &bars, std::function<bool()> customizing, QObject *parent);

    // Where a button dropped at pos (bar coordinates) is inserted: the index of the first
    // button whose centre lies beyond pos along the bar, or the button count.
    int dropIndex(const QToolBar *bar, const QPoint &pos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QToolBar *bar);
    bool quickCustomizing(Qt::KeyboardModifiers modifiers) const;
    QToolBar *barOfButton(const QWidget *button, int *index) const;
    void startDrag(QToolBar *bar, int index, QWidget *button);
    bool barEvent(QToolBar *bar, QEvent *event);
    bool buttonEvent(QWidget *button, QEvent *event);
    bool handleDrop(QToolBar *bar, QEvent *event);
    void moveToDropPosition(QToolBar *source, int from, QToolBar *target, int insertAt);

    ToolbarSet &m_bars;
    std::function<bool()> m_customizing;

    // The drag in progress.
    QPointer<QWidget> m_pressed;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_dragOverBar = false; // the dragged button is over a bar that takes it
    QPointer<QToolBar> m_dropBar;
    int m_dropIndex = -1;
};
