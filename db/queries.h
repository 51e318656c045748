#pragma once
// Read-only queries and the display texts shared by the views, dialogs and the CLI.
// Texts are byte strings: names stay in the file's code page (GBK), the rest is ASCII.

#include "userdb.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text of a fixed-size name field up to its first zero byte (at most size bytes).
std::string_view fieldText(const char *field, std::size_t size);
template<std::size_t N>
std::string_view fieldText(const char (&field)[N]) { return fieldText(field, N); }

// Whether a program row belongs to the program list's current view.
bool inView(const ProgRecord &p, uint8_t typeMask, uint32_t filterSatId, uint32_t filterTpId);
inline bool inView(const ProgRecord &p, const EditState &es)
{
    return inView(p, es.u8ProgTypeMask, es.u32FilterSatId, es.u32FilterTpId);
}

// The number of rows of the current view, counted row by row (inView).
int countViewPrograms(const UserDb &db, const EditState &es);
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
