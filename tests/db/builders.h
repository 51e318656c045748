#pragma once
// Small builders for channel databases in tests: a satellite, a transponder, a program,
// whole file images in either header form, and a compact notation for program tables.

#include "diag.h"
#include "records.h"
#include "userdb.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// UserDb is about 830 KB: tests keep it on the heap.
inline std::unique_ptr<UserDb> newDb()
{
    return std::make_unique<UserDb>();
}

template<std::size_t N>
void setName(char (&field)[N], std::string_view name)
{
    std::memset(field, 0, N);
    std::memcpy(field, name.data(), name.size() < N ? name.size() : N);
}

inline SatRecord sat(std::string_view name = "Sat")
{
    SatRecord s = defaultSatRecord();
    setName(s.acName, name);
    return s;
}

inline TpRecord tp(uint16_t satIndex, uint16_t tpIndex, uint16_t freq = 11000,
                   std::string_view name = "Tp")
{
    TpRecord t = defaultTpRecord();
    setName(t.acName, name);
    t.u16SatIndex = satIndex;
    t.u16TpIndex = tpIndex;
    t.u16Freq = freq;
    t.u16SymbolRate = 27500;
    return t;
}

inline ProgRecord prog(uint8_t type, uint16_t tpIndex, std::string_view name = "P",
                       uint16_t satIndex = 0)
{
    ProgRecord p{};
    p.u8Valid = 1;
    p.u8ProgType = type;
    setName(p.acName, name);
    p.u16TpIndex = tpIndex;
    p.u16SatIndex = satIndex;
    return p;
}

// Appends rows the way the loader leaves them: indexes equal rows, counts follow.
inline int addSat(UserDb &db, std::string_view name = "Sat")
{
    const int row = db.counts.iNumNet++;
    db.sats[row] = sat(name);
    db.sats[row].u16SatIndex = static_cast<uint16_t>(row);
    return row;
}

inline int addTp(UserDb &db, int satRow, uint16_t freq = 11000, std::string_view name = "Tp")
{
    const int row = db.counts.iNumTp++;
    db.tps[row] = tp(static_cast<uint16_t>(satRow), static_cast<uint16_t>(row), freq, name);
    return row;
}

inline int addProg(UserDb &db, uint8_t type, int tpRow, std::string_view name = "P")
{
    const int row = db.numProgs();
    db.progs[row] = prog(type, static_cast<uint16_t>(tpRow), name, db.tps[tpRow].u16SatIndex);
    db.progs[row].u16ProgIndex = static_cast<uint16_t>(row);
    if (type == kProgTypeRadio)
        ++db.counts.iNumRadioProg;
    else
        ++db.counts.iNumTvProg;
    return row;
}

// A small channel list built row by row, every index equal to its row as after loading;
// names are raw bytes (GBK). The one list builder of the tests: the qvt-cli and editor
// tests wrap it with their own defaults and name types.
class DbBuilder
{
public:
    enum class Start {
        NewRecords,  // satellites and transponders start as the editor's new records
        Blank,       // every record starts all zero but its valid mark
    };
    explicit DbBuilder(Start start = Start::NewRecords)
        : m_db(newDb())
        , m_start(start)
    {
    }

    // Each returns the new record's row.
    int sat(std::string_view name)
    {
        const int row = m_db->counts.iNumNet++;
        SatRecord &s = m_db->sats[static_cast<std::size_t>(row)];
        if (m_start == Start::NewRecords) {
            s = defaultSatRecord();
        } else {
            s = SatRecord{};
            s.setValid(1);
        }
        setName(s.acName, name);
        s.u16SatIndex = static_cast<uint16_t>(row);
        return row;
    }
    int tp(int satRow, std::string_view name, uint16_t freq, uint16_t symbolRate, uint8_t pol)
    {
        const int row = m_db->counts.iNumTp++;
        TpRecord &t = m_db->tps[static_cast<std::size_t>(row)];
        if (m_start == Start::NewRecords) {
            t = defaultTpRecord();
        } else {
            t = TpRecord{};
            t.u8Valid = 1;
        }
        setName(t.acName, name);
        t.u16Freq = freq;
        t.u16SymbolRate = symbolRate;
        t.u8Pol = pol;
        t.u16SatIndex = static_cast<uint16_t>(satRow);
        t.u16TpIndex = static_cast<uint16_t>(row);
        return row;
    }
    // type 1 TV, 2 radio; on the transponder's satellite.
    int prog(int tpRow, std::string_view name, uint8_t type, uint16_t serviceId)
    {
        const int row = m_db->numProgs();
        ProgRecord &p = m_db->progs[static_cast<std::size_t>(row)];
        p = ProgRecord{};
        p.u8Valid = 1;
        p.u8ProgType = type;
        setName(p.acName, name);
        p.u16ProgIndex = static_cast<uint16_t>(row);
        p.u16TpIndex = static_cast<uint16_t>(tpRow);
        p.u16SatIndex = m_db->tps[static_cast<std::size_t>(tpRow)].u16SatIndex;
        p.u16ServiceId = serviceId;
        (type == kProgTypeRadio ? m_db->counts.iNumRadioProg : m_db->counts.iNumTvProg)++;
        return row;
    }

    UserDb &db() { return *m_db; }

private:
    std::unique_ptr<UserDb> m_db;
    Start m_start;
};

// A file image built slot by slot, with the records exactly as given (nothing renumbered).
struct Image
{
    bool deadBeef = false;
    DbCounts counts{};
    std::vector<SatRecord> sats;
    std::vector<TpRecord> tps;
    std::vector<ProgRecord> progs;
    std::size_t trailing = 0; // bytes after the tables

    // Counts that match the records, programs counted by their slot (TV unless radio).
    Image &fitCounts()
    {
        counts.iNumNet = static_cast<int32_t>(sats.size());
        counts.iNumTp = static_cast<int32_t>(tps.size());
        counts.iNumRadioProg = 0;
        for (const ProgRecord &p : progs)
            counts.iNumRadioProg += p.u8ProgType == kProgTypeRadio;
        counts.iNumTvProg = static_cast<int32_t>(progs.size()) - counts.iNumRadioProg;
        return *this;
    }

    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> out;
        auto put = [&](const void *p, std::size_t n) {
            const auto *b = static_cast<const uint8_t *>(p);
            out.insert(out.end(), b, b + n);
        };
        if (deadBeef) {
            const uint32_t header[4] = {0xDEADBEEFu, 1, 2, 3};
            put(header, sizeof header);
        } else {
            put("db15S\0\0\0", 8);
        }
        put(&counts, sizeof counts);
        for (const SatRecord &s : sats)
            put(&s, sizeof s);
        for (const TpRecord &t : tps)
            put(&t, sizeof t);
        for (const ProgRecord &p : progs)
            put(&p, sizeof p);
        out.insert(out.end(), trailing, uint8_t{0xAB});
        return out;
    }
};

// Program tables written as letters: "a b [c] D". Each letter is one program whose name is
// the letter; lower case is TV, upper case radio; a digit after the letter is its
// transponder (default 0); brackets mark the selection, in table order. All transponders
// belong to satellite 0 except odd-numbered ones, which belong to satellite 1.
struct Programs
{
    std::vector<uint32_t> selection; // keys of the bracketed programs
};

inline Programs setPrograms(UserDb &db, std::string_view text)
{
    db.clear();
    addSat(db, "S0");
    addSat(db, "S1");
    for (int t = 0; t < 10; ++t)
        addTp(db, t % 2, static_cast<uint16_t>(10000 + t));
    Programs out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        const bool selected = c == '[';
        if (selected)
            ++i;
        const char letter = text[i++];
        int tpRow = 0;
        if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            tpRow = text[i++] - '0';
        if (selected && i < text.size() && text[i] == ']')
            ++i;
        const uint8_t type = std::isupper(static_cast<unsigned char>(letter)) ? kProgTypeRadio
                                                                               : kProgTypeTv;
        const int row = addProg(db, type, tpRow, std::string(1, letter));
        if (selected)
            out.selection.push_back(static_cast<uint32_t>(row));
    }
    return out;
}

// The program table back as letters (names), in table order; "-" for a cleared row.
inline std::string programs(const UserDb &db)
{
    std::string out;
    for (int r = 0; r < db.numProgs(); ++r) {
        if (!out.empty())
            out += ' ';
        const char c = db.progs[r].acName[0];
        out += c ? std::string(1, c) : std::string("-");
    }
    return out;
}

// The key of the program named by a letter, or a key no program has.
inline uint32_t keyOf(const UserDb &db, char letter)
{
    for (int r = 0; r < db.numProgs(); ++r) {
        if (db.progs[r].acName[0] == letter)
            return db.progs[r].u16ProgIndex;
    }
    return 0xfffff;
}

// Collects the diagnostic lines of one test; silences them otherwise.
class DiagCapture
{
public:
    DiagCapture()
    {
        setDiagSink([this](std::string_view s) { m_text += s; });
    }
    ~DiagCapture() { setDiagSink({}); }
    DiagCapture(const DiagCapture &) = delete;
    DiagCapture &operator=(const DiagCapture &) = delete;
    const std::string &text() const { return m_text; }
    void clear() { m_text.clear(); }

private:
    std::string m_text;
};

inline bool sameBytes(const UserDb &a, const UserDb &b)
{
    return std::memcmp(&a, &b, sizeof(UserDb)) == 0;
}

} // namespace tb
