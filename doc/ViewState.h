#pragma once
// What the editor's program list is showing: the tree's satellite or transponder filter,
// the type buttons' filter, the find text with "Free to air only", and how many rows that
// view gives. The one owner of these values; the tree, the filter bar, the find field and
// the list write them here and follow changed() instead of calling one another.
//
// The values live in the document's EditState, because a program command counts its rows
// in the view it was made in (row 3 of the view), so each undo step keeps them: an undo
// brings back the view the step was made in and a redo runs in it again. Undo and redo put
// them back with the tables and tell the views through CQVTDoc::changed; the list refills
// then and reports its rows here, which the filter bar follows.
//
// A filter or type set to the value it has still announces a change: clicking the row or
// the button already chosen shows the view afresh. The find text and "Free to air only"
// announce only a real change, as they follow each key typed.
//
// The selection is the set of programs selected in the list, as program keys in list
// order, any number up to the whole list: the program commands act on all of it. It lives
// in the same EditState, because the core commands that keep it naming the same programs
// across a reorder read and rewrite it there; it is not part of an undo step.

#include "db/userdb.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class ViewState : public QObject
{
    Q_OBJECT

public:
    // What a change touched (flags of changed()).
    enum Aspect : unsigned {
        Filter = 1u,    // the tree's satellite or transponder
        Type = 2u,      // TV, radio or both
        Search = 4u,    // the find text, "Free to air only"
        Shown = 8u,     // the rows the list shows for the view
        Selected = 16u, // the programs selected in the list
    };

    // values are the document's edit values, which outlive this object.
    explicit ViewState(EditState &values, QObject *parent = nullptr);

public: // the view
    uint32_t filterSat() const { return m_values.u32FilterSatId; }
    uint32_t filterTp() const { return m_values.u32FilterTpId; }
    uint8_t typeMask() const { return m_values.u8ProgTypeMask; }
    const ProgSearch &search() const { return m_values.search; }
    // The rows the list showed at its last fill.
    int shownRows() const { return m_shownRows; }
    // The selected programs' keys, in list order.
    const std::vector<uint32_t> &selection() const { return m_values.u32SelProgKeys; }

public: // writes
    // Every program, the programs of satellite row sat, or of transponder index tp.
    void showAll();
    void showSatellite(uint32_t sat);
    void showTransponder(uint32_t tp);
    // 1 TV, 2 radio, 3 both.
    void setTypeMask(uint8_t mask);
    // The find text as GBK bytes; unencodable: the typed text holds a character GBK lacks,
    // which no name can hold. "Free to air only" stays as it is.
    void setFindText(std::string bytes, bool unencodable);
    void setFreeOnly(bool on);
    // Both types, no find text, not only free to air, as a new list starts.
    void resetTypeAndSearch();
    // The list reports the rows it shows after each fill.
    void setShownRows(int rows);
    // The list reports the programs selected in it after each change of its selection,
    // and none after a fill.
    void setSelection(std::vector<uint32_t> keys);

signals:
    void changed(unsigned aspects);

private:
    void setFilter(uint32_t sat, uint32_t tp);

    EditState &m_values;
    int m_shownRows = 0;
};
