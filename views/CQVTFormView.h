#pragma once
// The filter bar above the program list: "TV", "Radio" and "TV/Radio" choose the view's
// type (ViewState), which the list follows; five counters show the database totals and
// "Shown" the rows the list shows, rewritten after every fill. Below them the find field
// narrows the view as the user types: Ctrl+F (findAction) goes there, Escape clears it and
// leaves it (findLeft), as Down and Return do. The buttons and the find field show the view
// in force, also when an undo brought back another one.

#include <QWidget>

class CQVTDoc;
class QAction;
class QBoxLayout;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QRadioButton;

class CQVTFormView : public QWidget
{
    Q_OBJECT

public:
    explicit CQVTFormView(CQVTDoc &doc, QWidget *parent = nullptr);

    // Back to the start: both types, no find text, every counter "0".
    void OnInitialUpdate();

public: // the widgets, for the main window's focus order and for tests
    QRadioButton *tvButton() const { return m_tv; }
    QRadioButton *radioButton() const { return m_radio; }
    QRadioButton *tvRadioButton() const { return m_tvRadio; }
    QLabel *satCounter() const { return m_satCount; }
    QLabel *tvCounter() const { return m_tvCount; }
    QLabel *radioCounter() const { return m_radioCount; }
    QLabel *tvRadioCounter() const { return m_tvRadioCount; }
    QLabel *tpCounter() const { return m_tpCount; }
    QLabel *shownCounter() const { return m_shownCount; }
    QLineEdit *findEdit() const { return m_find; }
    // "Free to air only": the view shows only programs without a CA system.
    QCheckBox *freeToAirCheck() const { return m_free; }
    // "Find Programs" (Ctrl+F): puts the focus in the find field, its text selected.
    QAction *findAction() const { return m_findAction; }
    QRadioButton *checkedButton() const;

public slots:
    void OnTypeTv();
    void OnTypeRadio();
    void OnTypeTvRadio();
    // Rewrites the counters from the database counts and the rows shown.
    void OnUpdateCounts();

signals:
    // The user leaves the find field for the list (Escape, Down, Return).
    void findLeft();

public:

    // Wide enough for the wider of the two rows: below the width of one row the counters
    // go under the buttons, so nothing is ever cut.
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSearchText(const QString &text);
    // The buttons, the find field and the check box show the view in force.
    void showView();
    // Shows a counter's value, also in its accessible name ("Satellites: 5").
    static void setCount(QLabel *counter, long value);

    CQVTDoc &m_doc;
    QRadioButton *m_tv = nullptr;
    QRadioButton *m_radio = nullptr;
    QRadioButton *m_tvRadio = nullptr;
    QLabel *m_satCount = nullptr;
    QLabel *m_tvCount = nullptr;
    QLabel *m_radioCount = nullptr;
    QLabel *m_tvRadioCount = nullptr;
    QLabel *m_tpCount = nullptr;
    QLabel *m_shownCount = nullptr;
    QLineEdit *m_find = nullptr;
    QCheckBox *m_free = nullptr;
    QAction *m_findAction = nullptr;
    QBoxLayout *m_rows = nullptr;     // one row, or two when narrow
    QHBoxLayout *m_buttonRow = nullptr;
    QHBoxLayout *m_counterRow = nullptr;
    QSpacerItem *m_buttonRowEnd = nullptr;
    int oneRowWidth() const;
};
