#pragma once
// Read-only queries and the display texts shared by the views, dialogs and the CLI.
// Texts are byte strings: names stay in the file's code page (GBK), the rest is ASCII.

#include "names.h"
#include "progsearch.h"
#include "userdb.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Whether a program row belongs to what the tree's filter and the type buttons select
// (the counters count this; the find field may narrow the view further).
bool inView(const ProgRecord &p, uint8_t typeMask, uint32_t filterSatId, uint32_t filterTpId);

// The program list's current view: the type filter, the tree's satellite or transponder
// filter and the find field together. These are the rows the list shows and the program
// commands count ("row 3 of the view"). Prepared once per pass over the table.
class ProgView
{
public:
    ProgView(const UserDb &db, const EditState &es)
        : m_typeMask(es.u8ProgTypeMask)
        , m_satId(es.u32FilterSatId)
        , m_tpId(es.u32FilterTpId)
        , m_search(db, es.search)
    {
    }
    bool contains(const ProgRecord &p) const
    {
        return inView(p, m_typeMask, m_satId, m_tpId) && m_search.matches(p);
    }
    // Whether the view holds every program of the table.
    bool isWholeTable() const
    {
        return m_typeMask == 3 && m_satId == kFilterAll && m_tpId == kFilterAll
            && !m_search.active();
    }

private:
    uint8_t m_typeMask;
    uint32_t m_satId;
    uint32_t m_tpId;
    ProgMatcher m_search;
};

// The number of rows of the current view, counted row by row (ProgView).
int countViewPrograms(const UserDb &db, const EditState &es);
// The number the list's Index column gives each program of the current view, in channel
// order (1 for the first row), by table row; 0 for the programs the view does not show.
std::vector<int> viewIndexNumbers(const UserDb &db, const EditState &es);
int isDuplicateTp(const UserDb &db, const EditState &es, const TpRecord &rec);
void getTp(const UserDb &db, TpRecord &dst, int tpIndex);
int getProgram(const UserDb &db, int progIndex, ProgRecord &dst);
// Row of the first transponder / program in use with the index, or -1.
int findTpRow(const UserDb &db, int tpIndex);
int findProgRow(const UserDb &db, uint32_t progIndex);

const char *polarizationName(int code);
// "%s-%d-%d-%s": name, frequency, symbol rate, polarization; empty when no transponder
// has the index.
std::string tpLabel(const UserDb &db, int tpIndex);
// The tree's transponder label:
// "[position:%-4d]-[index:%-4d]-[%-16s]-[%-5d]-[%-5d]-[%-10s]".
std::string formatTpLabel(unsigned position, const TpRecord &tp);
// The program dialog's transponder entry: "[%s]-%d-%d-%s".
std::string progDialogTpText(const TpRecord &tp);

// The program list's columns.
enum class ProgColumn {
    Index, ServiceName, TvRadioType, TpIndex, ServiceId, TsId, OrigNetId, ServiceType,
    VideoPid, Audio1Pid, Audio1Track, Audio2Pid, PcrPid, PmtPid, CaSystemId, ProgramNum,
    ServiceReserved,
};
constexpr int kProgColumnCount = 17;
const char *progColumnTitle(int column);
int progColumnWidthChars(int column);  // pixels = chars * 7
// The text of one cell; row is the 0-based row of the fill (column "Index" shows row + 1).
std::string progCellText(const UserDb &db, const ProgRecord &p, int column, int row);
