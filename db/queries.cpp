#include "queries.h"

#include "identity.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// Appends value as printf's "%-<width>d" does: left-aligned, padded with spaces to width.
// The tree builds a label like this for each of up to 2500 transponders per rebuild, where
// the formatted print was a tenth of the rebuild's time.
void appendLeft(std::string &out, long long value, std::size_t width)
{
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto n = static_cast<std::size_t>(result.ptr - digits.data());
    out.append(digits.data(), n);
    if (n < width)
        out.append(width - n, ' ');
}

// The same for text ("%-<width>s"): never cut, padded to width.
void appendLeft(std::string &out, std::string_view text, std::size_t width)
{
    out.append(text);
    if (text.size() < width)
        out.append(width - text.size(), ' ');
}

template<typename... Args>
std::string format(const char *fmt, Args... args)
{
    std::array<char, 512> buf{};
    std::snprintf(buf.data(), buf.size(), fmt, args...);
    return std::string(buf.data());
}

} // namespace

bool inView(const ProgRecord &p, uint8_t typeMask, uint32_t filterSatId, uint32_t filterTpId)
{
    if ((p.u8ProgType & typeMask) == 0)
        return false;
    // A transponder filter is the narrower one and wins over the satellite filter.
    if (filterTpId != kFilterAll)
        return p.u16TpIndex == filterTpId;
    if (filterSatId != kFilterAll)
        return p.u16SatIndex == filterSatId;
    return true;
}

int countViewPrograms(const UserDb &db, const EditState &es)
{
    // Counted row by row, never taken from the type counts: an edit may change a program's
    // type without touching the counts, and the move dialog's range has to be the number
    // of rows the list really shows.
    int n = 0;
    const ProgView view(db, es);
    const int rows = db.numProgs();
    for (int r = 0; r < rows; ++r)
        n += view.contains(db.progs[r]) ? 1 : 0;
    return n;
}

std::vector<int> viewIndexNumbers(const UserDb &db, const EditState &es)
{
    std::vector<int> numbers(static_cast<std::size_t>(db.numProgs()), 0);
    const ProgView view(db, es);
    int next = 1;
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        if (view.contains(db.progs[r]))
            numbers[r] = next++;
    }
    return numbers;
}

int isDuplicateTp(const UserDb &db, const EditState &es, const TpRecord &rec)
{
    // While a transponder is edited, its own stored row is not a duplicate of itself.
    const int self = es.u8EditMode == EditMode::EditTp ? rec.u16TpIndex : -1;
    return duplicateTpRow(db, rec, self) >= 0 ? 1 : 0;
}

int findTpRow(const UserDb &db, int tpIndex)
{
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        if (db.tps[r].u16TpIndex == tpIndex)
            return r;
    }
    return -1;
}

int findProgRow(const UserDb &db, uint32_t progIndex)
{
    const int rows = db.numProgs();
    for (int r = 0; r < rows; ++r) {
        if (db.progs[r].u16ProgIndex == progIndex)
            return r;
    }
    return -1;
}

void getTp(const UserDb &db, TpRecord &dst, int tpIndex)
{
    const int r = findTpRow(db, tpIndex);
    if (r >= 0)
        dst = db.tps[r];
}

int getProgram(const UserDb &db, int progIndex, ProgRecord &dst)
{
    if (progIndex < 0)
        return 0;
    const int r = findProgRow(db, static_cast<uint32_t>(progIndex));
    if (r < 0)
        return 0;
    dst = db.progs[r];
    return 1;
}

const char *polarizationName(int code)
{
    switch (code) {
    case 0: return "Vertical";
    case 1: return "Horizontal";
    case 2: return "LeftCircular";
    case 3: return "RightCircular";
    default: return "Unknow";
    }
}

std::string tpLabel(const UserDb &db, int tpIndex)
{
    const int r = findTpRow(db, tpIndex);
    if (r < 0)
        return std::string();
    const TpRecord &t = db.tps[r];
    // "%s-%d-%d-%s": every shown list row asks for it.
    std::string label;
    label.reserve(64);
    appendLeft(label, fieldText(t.acName), 0);
    label += '-';
    appendLeft(label, t.u16Freq, 0);
    label += '-';
    appendLeft(label, t.u16SymbolRate, 0);
    label += '-';
    label += polarizationName(t.u8Pol);
    return label;
}

std::string formatTpLabel(unsigned position, const TpRecord &tp)
{
    // "[position:%-4d]-[index:%-4d]-[%-16s]-[%-5d]-[%-5d]-[%-10s]"
    std::string label;
    label.reserve(96);
    label += "[position:";
    appendLeft(label, static_cast<int>(position), 4);
    label += "]-[index:";
    appendLeft(label, tp.u16TpIndex, 4);
    label += "]-[";
    appendLeft(label, fieldText(tp.acName), 16);
    label += "]-[";
    appendLeft(label, tp.u16Freq, 5);
    label += "]-[";
    appendLeft(label, tp.u16SymbolRate, 5);
    label += "]-[";
    appendLeft(label, std::string_view(polarizationName(tp.u8Pol)), 10);
    label += ']';
    return label;
}

std::string progDialogTpText(const TpRecord &tp)
{
    const std::string name(fieldText(tp.acName));
    return format("[%s]-%d-%d-%s", name.c_str(), int(tp.u16Freq), int(tp.u16SymbolRate),
                  polarizationName(tp.u8Pol));
}

namespace {

struct ColumnInfo
{
    const char *title;
    int widthChars;
};

constexpr std::array<ColumnInfo, kProgColumnCount> kColumns{{
    {"Index", 6},
    {"Service Name", 13},
    {"TvRadioType", 12},
    {"Tp Index", 9},
    {"Service ID", 11},
    {"TS ID", 6},
    {"Original Net ID", 16},
    {"Service Type", 13},
    {"Video PID", 10},
    {"Audio1 PID", 11},
    {"Audio1 PID Track", 17},
    {"Audio2 PID", 11},
    {"PCR PID", 8},
    {"PMT PID", 8},
    {"CA System ID", 13},
    {"Program Num", 18},
    {"Service Reserved", 17},
}};

std::string number(long long v)
{
    return std::to_string(v);
}

} // namespace

const char *progColumnTitle(int column)
{
    if (column < 0 || column >= kProgColumnCount)
        return "";
    return kColumns[static_cast<std::size_t>(column)].title;
}

int progColumnWidthChars(int column)
{
    if (column < 0 || column >= kProgColumnCount)
        return 0;
    return kColumns[static_cast<std::size_t>(column)].widthChars;
}

std::string progCellText(const UserDb &db, const ProgRecord &p, int column, int row)
{
    switch (static_cast<ProgColumn>(column)) {
    case ProgColumn::Index: return number(static_cast<long long>(row) + 1);
    case ProgColumn::ServiceName: return std::string(fieldText(p.acName));
    case ProgColumn::TvRadioType:
        return p.u8ProgType == kProgTypeTv ? "TV"
             : p.u8ProgType == kProgTypeRadio ? "Radio" : "Unknow";
    case ProgColumn::TpIndex: return tpLabel(db, p.u16TpIndex);
    case ProgColumn::ServiceId: return number(p.u16ServiceId);
    case ProgColumn::TsId: return number(p.u16TsId);
    case ProgColumn::OrigNetId: return number(p.u16OrigNetId);
    // The receiver stores the service type as a signed value; bit 31 shows as a minus sign.
    case ProgColumn::ServiceType: return number(static_cast<int32_t>(p.u32ServiceType));
    case ProgColumn::VideoPid: return number(p.u16VideoPid);
    case ProgColumn::Audio1Pid: return number(p.u16Audio1Pid);
    case ProgColumn::Audio1Track: return "Stereo";
    case ProgColumn::Audio2Pid: return number(p.u16Audio2Pid);
    case ProgColumn::PcrPid: return number(p.u16PcrPid);
    case ProgColumn::PmtPid: return number(p.u16PmtPid);
    case ProgColumn::CaSystemId: return number(p.u16CaSystemId);
    case ProgColumn::ProgramNum: return number(p.u16ProgIndex);
    case ProgColumn::ServiceReserved: return std::string();
    }
    return std::string();
}
