/*
 * Setters for the program list's view. Each stores its value, mostly in the EditState shared by
 * reference, and only then emits changed(), so a listener already reads the new value.
 */
#include "ViewState.h"

#include <utility>

ViewState::ViewState(EditState &values, QObject *parent)
    : QObject(parent)
    , m_values(values)
{
}

void ViewState::showAll()
{
    setFilter(kFilterAll, kFilterAll);
}

void ViewState::showSatellite(uint32_t sat)
{
    setFilter(sat, kFilterAll);
}

void ViewState::showTransponder(uint32_t tp)
{
    setFilter(kFilterAll, tp);
}

void ViewState::setFilter(uint32_t sat, uint32_t tp)
{
    // Both filters are written each time, so one choice replaces the other: showTransponder(5)
    // also sets the satellite back to kFilterAll.
    m_values.u32FilterSatId = sat;
    m_values.u32FilterTpId = tp;
    emit changed(Filter);
}

void ViewState::setTypeMask(uint8_t mask)
{
    m_values.u8ProgTypeMask = mask;
    emit changed(Type);
}

void ViewState::setFindText(std::string bytes, bool unencodable)
{
    ProgSearch search;
    search.text = std::move(bytes);
    search.unencodable = unencodable;
    // Carried over so that the comparison below sees only a change of the find text.
    search.freeOnly = m_values.search.freeOnly;
    if (search == m_values.search)
        return;
    m_values.search = std::move(search);
    emit changed(Search);
}

void ViewState::setFreeOnly(bool on)
{
    if (m_values.search.freeOnly == on)
        return;
    m_values.search.freeOnly = on;
    emit changed(Search);
}

void ViewState::resetTypeAndSearch()
{
    m_values.u8ProgTypeMask = 3;
    m_values.search = ProgSearch{};
    // One signal with both flags, sent after both values are set.
    emit changed(Type | Search);
}

void ViewState::setShownRows(int rows)
{
    m_shownRows = rows;
    emit changed(Shown);
}

void ViewState::setSelection(std::vector<uint32_t> keys)
{
    m_values.u32SelProgKeys = std::move(keys);
    emit changed(Selected);
}
