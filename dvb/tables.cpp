/*
 * Reads public DVB-S transponder tables and compares them with the receiver's list. readTableFile
 * checks a file and has libdvbv5 read it here or in a child process, toEntry makes a TpRecord of
 * each usable entry, and the rest is kept with a reason. PublicTables lists a folder once and
 * loads the tables near a position on first request, caching entries, errors and sorted
 * frequencies. Both lookup, which answers for one transponder, and compareWithTables, which plans
 * for each satellite, draw on that cache.
 */
#include "tables.h"

#include "child_run.h"
#include "identity.h"
#include "input_file.h"
#include "tp_rows.h"

#if QVT_HAVE_LIBDVBV5
#include "library_messages.h"

#include <libdvbv5/dvb-fe.h>
#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-v5-std.h>
#endif

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>


namespace {

// The largest installed table is under 40 KB; a file a hundred times that is no table.
constexpr std::int64_t kMaxTableBytes = 4 << 20;

// A cheap filter ahead of parsePosition: "19.2E" passes, while a name part such as "West" or a
// lone "E" does not start with a digit and is left in the satellite name.
bool hasPositionSuffix(std::string_view s)
{
    return !s.empty() && (s.back() == 'E' || s.back() == 'W') && s.front() >= '0'
           && s.front() <= '9';
}

#if QVT_HAVE_LIBDVBV5
// The array size is deduced, so the bounds check follows the library's own table. A value past the
// end or at a null slot is shown as its number.
template<std::size_t N>
std::string nameIn(const char *const (&names)[N], uint32_t value)
{
    if (value < N && names[value])
        return names[value];
    return std::to_string(value);
}

// The value of a left-out field as the file writes it, where libdvbv5 names its values.
std::string valueText(uint32_t cmd, uint32_t value)
{
    switch (cmd) {
    case DTV_DELIVERY_SYSTEM: return nameIn(delivery_system_name, value);
    case DTV_MODULATION: return nameIn(fe_modulation_name, value);
    case DTV_INNER_FEC: return nameIn(fe_code_rate_name, value);
    case DTV_INVERSION: return nameIn(fe_inversion_name, value);
    case DTV_ROLLOFF: return nameIn(fe_rolloff_name, value);
    case DTV_PILOT: return nameIn(fe_pilot_name, value);
    default: return std::to_string(value);
    }
}

// A command the library has no name for still gets a distinct label, so its value is not lost from
// the left-out list.
std::string fieldName(uint32_t cmd)
{
    const char *name = dvb_cmd_name(static_cast<int>(cmd));
    return name ? name : "property " + std::to_string(cmd);
}

// Keeps the order of first appearance. The linear search suits the few distinct field names a
// table has.
void addName(std::vector<std::string> &names, const std::string &name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

// The field is zero-padded, and a text of N bytes or more fills it completely with no terminator,
// so the field has to be read with its size as the limit.
template<std::size_t N>
void setName(char (&field)[N], const std::string &text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// One library entry as a table entry, or the reason it cannot be one.
std::optional<TableEntry> toEntry(dvb_entry *e, int number, std::string &why)
{
    TableEntry out;
    out.number = number;
    out.channel = e->channel ? e->channel : "";

    // Each default is what the checks below treat as missing, and the has flags tell whether the
    // library found the property at all.
    uint32_t delsys = SYS_UNDEFINED;
    uint32_t freq = 0;
    uint32_t rate = 0;
    uint32_t pol = POLARIZATION_OFF;
    const bool hasDelsys = dvb_retrieve_entry_prop(e, DTV_DELIVERY_SYSTEM, &delsys) == 0;
    const bool hasFreq = dvb_retrieve_entry_prop(e, DTV_FREQUENCY, &freq) == 0;
    const bool hasRate = dvb_retrieve_entry_prop(e, DTV_SYMBOL_RATE, &rate) == 0;
    const bool hasPol = dvb_retrieve_entry_prop(e, DTV_POLARIZATION, &pol) == 0;

    // The count is capped at the size of the props array. Whatever a TpRecord has no use for is
    // noted, the delivery system included, so the user can be told what an import drops. If the
    // entry is refused below, these notes go with it.
    const unsigned props = std::min<unsigned>(e->n_props, DTV_MAX_COMMAND);
    for (unsigned i = 0; i < props; ++i) {
        const uint32_t cmd = e->props[i].cmd;
        if (cmd == DTV_FREQUENCY || cmd == DTV_SYMBOL_RATE || cmd == DTV_POLARIZATION)
            continue;
        out.leftOut.push_back({fieldName(cmd), valueText(cmd, e->props[i].u.data)});
    }
    if (e->lnb)
        out.leftOut.push_back({"LNB", e->lnb});

    // A table in the DVB-S folder without a delivery system is taken as DVB-S.
    if (hasDelsys && delsys != SYS_UNDEFINED && delsys != SYS_DVBS && delsys != SYS_DVBS2) {
        why = "delivery system " + valueText(DTV_DELIVERY_SYSTEM, delsys)
              + " is not DVB-S or DVB-S2";
        return std::nullopt;
    }
    // libdvbv5 stands in all ones for a value it was not given.
    if (!hasFreq || freq == 0 || freq == UINT32_MAX) {
        why = "it has no frequency";
        return std::nullopt;
    }
    // Rounds to the nearest MHz, halves up: 11778500 kHz gives 11779, 11778499 gives 11778.
    // Looking at the remainder instead of adding 500 first keeps a value near the 32-bit limit
    // from wrapping to a small one.
    const uint32_t mhz = freq / 1000 + (freq % 1000 >= 500 ? 1 : 0);
    if (mhz > 0xffff) {
        why = "frequency " + std::to_string(freq) + " kHz is more than 65535 MHz";
        return std::nullopt;
    }
    if (!hasRate || rate == 0 || rate == UINT32_MAX) {
        why = "it has no symbol rate";
        return std::nullopt;
    }
    // Checked after rounding, as rounding can cross a limit: 400 symbols per second become 0 and
    // 65535500 become 65536, and both are refused.
    const uint32_t ksps = rate / 1000 + (rate % 1000 >= 500 ? 1 : 0);
    if (ksps == 0 || ksps > 0xffff) {
        why = "symbol rate " + std::to_string(rate) + " does not fit 1 to 65535 kS/s";
        return std::nullopt;
    }
    uint8_t code = 0;
    // These codes later index the four frequency lists in PublicTables::indexed, so nothing but 0
    // to 3 may leave this switch.
    switch (hasPol ? pol : uint32_t{POLARIZATION_OFF}) {
    case POLARIZATION_V: code = 0; break;
    case POLARIZATION_H: code = 1; break;
    case POLARIZATION_L: code = 2; break;
    case POLARIZATION_R: code = 3; break;
    default:
        why = "it has no polarization";
        return std::nullopt;
    }

    // The exact values stay beside the rounded record: the name and the sorted lists behind lookup
    // use kHz, which the record's whole MHz can no longer give.
    out.freqKHz = freq;
    out.symbolRate = rate;
    out.rec = TpRecord{};
    setName(out.rec.acName, tableTpName(freq, code));
    out.rec.u16Freq = static_cast<uint16_t>(mhz);
    out.rec.u16SymbolRate = static_cast<uint16_t>(ksps);
    out.rec.u8Pol = code;
    out.rec.u8Valid = 1;
    return out;
}

// Runs the library in the calling process. Its messages are collected around the read and become
// the error text when it fails. A table whose entries were all skipped is no error here, only one
// without entries is. Names and values are copied before dvb_file_free releases the entries.
TableRead readTableHere(const std::string &path)
{
    TableRead out;
    LibraryMessages messages;
    dvb_file *file = dvb_read_file_format(path.c_str(), SYS_DVBS, FILE_DVBV5);
    const std::string said = messages.finish();
    if (!file) {
        out.error = said.empty() ? std::string("libdvbv5 cannot read it") : said;
        return out;
    }
    int number = 0;
    for (dvb_entry *e = file->first_entry; e; e = e->next) {
        ++number;
        std::string why;
        // entry is empty exactly when why was filled. leftOutFields gathers each field name once
        // for the whole file, while each entry keeps its own names and values.
        if (std::optional<TableEntry> entry = toEntry(e, number, why)) {
            for (const LeftOutField &f : entry->leftOut)
                addName(out.leftOutFields, f.name);
            out.entries.push_back(std::move(*entry));
        } else {
            out.skipped.push_back({number, e->channel ? e->channel : "", why});
        }
    }
    dvb_file_free(file);
    if (number == 0)
        out.error = said.empty() ? std::string("it lists no transponders") : said;
    return out;
}

// A read as it travels back from the child.
std::string serialized(const TableRead &r)
{
    // deserialize reads the same fields in the same order, so a change here needs its twin there.
    ByteWriter w;
    w.str(r.error);
    w.u32(static_cast<uint32_t>(r.entries.size()));
    for (const TableEntry &e : r.entries) {
        w.u32(static_cast<uint32_t>(e.number));
        w.str(e.channel);
        w.u32(e.freqKHz);
        w.u32(e.symbolRate);
        // Sent as plain memory, which works because both ends share one definition of TpRecord. It
        // must stay free of pointers and owning members.
        w.raw(&e.rec, sizeof e.rec);
        w.u32(static_cast<uint32_t>(e.leftOut.size()));
        for (const LeftOutField &f : e.leftOut) {
            w.str(f.name);
            w.str(f.value);
        }
    }
    w.u32(static_cast<uint32_t>(r.skipped.size()));
    for (const SkippedEntry &k : r.skipped) {
        w.u32(static_cast<uint32_t>(k.number));
        w.str(k.channel);
        w.str(k.reason);
    }
    w.u32(static_cast<uint32_t>(r.leftOutFields.size()));
    for (const std::string &name : r.leftOutFields)
        w.str(name);
    return w.take();
}

// Results inside the loops are not looked at one by one: r.good() stops a loop when the bytes run
// out, whatever the count says, and atEnd() decides at the end. On false out may be partly filled,
// and readTableFile discards it.
bool deserialize(std::string_view bytes, TableRead &out)
{
    ByteReader r(bytes);
    uint32_t count = 0;
    if (!r.str(out.error) || !r.u32(count))
        return false;
    for (uint32_t i = 0; i < count && r.good(); ++i) {
        TableEntry e;
        uint32_t number = 0, fields = 0;
        r.u32(number);
        r.str(e.channel);
        r.u32(e.freqKHz);
        r.u32(e.symbolRate);
        r.raw(&e.rec, sizeof e.rec);
        r.u32(fields);
        for (uint32_t f = 0; f < fields && r.good(); ++f) {
            LeftOutField field;
            r.str(field.name);
            r.str(field.value);
            e.leftOut.push_back(std::move(field));
        }
        e.number = static_cast<int>(number);
        out.entries.push_back(std::move(e));
    }
    if (!r.u32(count))
        return false;
    for (uint32_t i = 0; i < count && r.good(); ++i) {
        SkippedEntry k;
        uint32_t number = 0;
        r.u32(number);
        r.str(k.channel);
        r.str(k.reason);
        k.number = static_cast<int>(number);
        out.skipped.push_back(std::move(k));
    }
    if (!r.u32(count))
        return false;
    for (uint32_t i = 0; i < count && r.good(); ++i) {
        std::string name;
        r.str(name);
        out.leftOutFields.push_back(std::move(name));
    }
    return r.atEnd();
}
#endif

} // namespace

// File problems are reported first, even in a build without libdvbv5, which then refuses with
// noDvbLibrary(). Otherwise the text has to pass whyLibraryCannotRead before the library sees the
// file, in both run modes.
TableRead readTableFile(const std::string &path, LibraryRun run)
{
    TableRead out;
    std::int64_t size = 0;
    out.error = whyFileUnreadable(path, kMaxTableBytes, "a transponder table", size);
    if (!out.error.empty())
        return out;
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            out.error = "it cannot be read";
            return out;
        }
    }
#if !QVT_HAVE_LIBDVBV5
    (void)run;
    out.error = noDvbLibrary();
    return out;
#else
    out.error = whyLibraryCannotRead(text, LibraryFileFormat::Dvbv5);
    if (!out.error.empty())
        return out;
    if (run == LibraryRun::InProcess)
        return readTableHere(path);

    // The lambda's string is all that returns from the child. A breakdown there turns into
    // child.error, so the caller gets a refused table and carries on.
    const ChildRun child = runInChild([&] { return serialized(readTableHere(path)); });
    if (!child.ok()) {
        out.error = child.error;
        return out;
    }
    if (!deserialize(child.bytes, out)) {
        out = TableRead{};
        out.error = "the DVB library's reading of it came back incomplete";
    }
    return out;
#endif
}


TableFile tableFileFromName(const std::string &dir, const std::string &name)
{
    TableFile f;
    f.name = name;
    f.path = (std::filesystem::path(dir) / name).string();
    f.satName = name;
    // The last '-' or '_' separates the position, so "Eutelsat-W3-7.0E" gives "Eutelsat-W3" and
    // 70. A separator at the very start is not used, as it would leave the satellite without a
    // name. If the suffix does not parse, the whole file name remains the satellite name and
    // position stays empty.
    const std::size_t cut = name.find_last_of("-_");
    if (cut != std::string::npos && cut > 0) {
        const std::string_view suffix = std::string_view(name).substr(cut + 1);
        if (hasPositionSuffix(suffix)) {
            if (const std::optional<int> p = parsePosition(suffix)) {
                f.position = p;
                f.satName = name.substr(0, cut);
            }
        }
    }
    return f;
}

TableFolder listTableFiles(const std::string &dir)
{
    TableFolder out;
    // The error_code overloads keep a missing or unreadable folder from throwing; it ends up in
    // out.error with an empty file list.
    std::error_code ec;
    const bool isDir = std::filesystem::is_directory(dir, ec);
    if (!isDir) {
        out.error = "there is no folder " + dir;
        if (dir == kDvbSTableDir)
            out.error += " (the dtv-scan-tables package installs it)";
        return out;
    }
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        out.error = "the folder " + dir + " cannot be read: " + systemClause(ec.message().c_str());
        return out;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        // Hidden files and subfolders are passed over. An entry whose type cannot be determined
        // counts as not regular and is left out too.
        if (name.empty() || name[0] == '.' || !it->is_regular_file(typeEc))
            continue;
        out.files.push_back(tableFileFromName(dir, name));
    }
    // Directory order is unspecified. Sorting by name makes the list repeatable, and filesAt
    // relies on it for files equally far away.
    std::sort(out.files.begin(), out.files.end(),
              [](const TableFile &a, const TableFile &b) { return a.name < b.name; });
    return out;
}

void sortNearest(std::vector<TableFile> &files, int position)
{
    // A file without a position gets 1048576, far beyond a distance in tenths of a degree, so it
    // sorts after those that have one. Equal ranks fall back to the name.
    auto rank = [position](const TableFile &f) {
        return f.position ? positionDistance(*f.position, position) : 1 << 20;
    };
    std::stable_sort(files.begin(), files.end(), [&](const TableFile &a, const TableFile &b) {
        const int ra = rank(a);
        const int rb = rank(b);
        return ra != rb ? ra < rb : a.name < b.name;
    });
}

std::string resolveTableFile(const std::string &nameOrPath, const std::string &dir)
{
    // A text with '/' or one that exists as given is used unchanged, so a file in the working
    // directory wins over a table of the same name in dir. If neither exists, the given text is
    // returned, and the error on opening it names what the user typed.
    std::error_code ec;
    if (nameOrPath.find('/') != std::string::npos
        || std::filesystem::exists(nameOrPath, ec))
        return nameOrPath;
    const std::string inDir = (std::filesystem::path(dir) / nameOrPath).string();
    return std::filesystem::exists(inDir, ec) ? inDir : nameOrPath;
}

PublicTables::PublicTables(std::string dir) : m_folder(listTableFiles(dir)) {}

// The pointers lead into m_folder.files, so they hold only as long as this object and that list
// stay unchanged. The stable sort keeps name order among files at equal distance.
std::vector<const TableFile *> PublicTables::filesAt(int position) const
{
    std::vector<const TableFile *> out;
    for (const TableFile &f : m_folder.files) {
        if (f.position && positionDistance(*f.position, position) <= kSamePositionTenths)
            out.push_back(&f);
    }
    std::stable_sort(out.begin(), out.end(), [position](const TableFile *a, const TableFile *b) {
        return positionDistance(*a->position, position) < positionDistance(*b->position, position);
    });
    return out;
}

// The key is the exact position, so neighbouring positions get entries of their own even when they
// share files. Failed files are remembered as errors too, and a later request does not read them
// again.
PublicTables::Indexed &PublicTables::indexed(int position)
{
    const auto found = m_cache.find(position);
    if (found != m_cache.end())
        return found->second;
    Indexed &ix = m_cache[position];
    for (const TableFile *f : filesAt(position)) {
        // The name is added before the read, so a file that fails is still listed. This also makes
        // files.size() - 1 the index of the current file, which entryFile stores for each entry;
        // entries and entryFile have to grow together.
        ix.tables.files.push_back(f->name);
        TableRead read = readTableFile(f->path);
        if (!read.ok()) {
            ix.tables.errors.push_back(f->name + ": " + read.error);
            continue;
        }
        for (TableEntry &e : read.entries) {
            // First index 0 is C band and 1 the other, second is the polarization code. The
            // frequency is taken here because the entry is moved away on the next line.
            ix.freqs[bandOfKHz(e.freqKHz) == Band::C ? 0 : 1][e.rec.u8Pol].push_back(e.freqKHz);
            ix.tables.entries.push_back(std::move(e));
            ix.tables.entryFile.push_back(static_cast<int>(ix.tables.files.size()) - 1);
        }
    }
    // lookup searches these lists by bisection, which is only valid on sorted data, and several
    // files may have contributed to one list.
    for (auto &band : ix.freqs)
        for (auto &list : band)
            std::sort(list.begin(), list.end());
    return ix;
}

const PositionTables &PublicTables::at(int position)
{
    return indexed(position).tables;
}

PublicListing PublicTables::lookup(const UserDb &db, const TpRecord &tp)
{
    // The satellite index comes from the record and may point past the list. This check has to
    // precede db.sats[satRow].
    const int satRow = tp.u16SatIndex;
    if (satRow >= db.counts.iNumNet)
        return PublicListing::NoTable;
    const Indexed &ix = indexed(satPosition(db.sats[satRow]));
    // A position's tables may cover one band only: a transponder of the other band is
    // no more listed than unlisted.
    const auto &band = ix.freqs[bandOfMHz(tp.u16Freq) == Band::C ? 0 : 1];
    if (std::all_of(std::begin(band), std::end(band), [](const auto &l) { return l.empty(); }))
        return PublicListing::NoTable;
    // band has four lists, so a larger code must not reach the index below. The answer is
    // NotListed, as tables for this band do exist.
    if (tp.u8Pol > 3)
        return PublicListing::NotListed;
    // The table's frequencies of that polarization are sorted: the first one at or above
    // the window's low end is the only candidate.
    const auto &list = band[tp.u8Pol];
    const SameTpWindow window = sameTpWindow(tpFreqKHz(tp));
    // With a list of 11479000, 11494000, 11523000 and a window from 11492000 to 11496000, the
    // search lands on 11494000, which is within the high end: Listed. Were 11494000 absent, it
    // would land on 11523000, beyond the window: NotListed.
    const auto it = std::lower_bound(list.begin(), list.end(), window.lowKHz);
    return it != list.end() && *it <= window.highKHz ? PublicListing::Listed
                                                     : PublicListing::NotListed;
}

// Goes through the satellites in list order and leaves out those without a table. A satellite that
// agrees with its tables is still returned, with empty difference lists, so the caller can tell
// agreement from not compared.
std::vector<SatTableComparison> compareWithTables(const UserDb &db, PublicTables &tables)
{
    std::vector<SatTableComparison> out;
    const SatIdentities sats(db);
    const TpRows rows(db);
    for (int s = 0; s < db.counts.iNumNet; ++s) {
        const SatIdentity &id = sats.of(s);
        const PositionTables &pt = tables.at(id.position);
        if (pt.files.empty())
            continue;
        const RefreshPlan plan = planTpRefresh(db, s, pt.entries);
        // Tables that cover only another band would make the whole satellite look outdated, so it
        // is passed over. If a file failed to read, it is kept so that the error reaches the
        // caller.
        if (plan.noEntriesOfBand && pt.errors.empty())
            continue;
        SatTableComparison c;
        c.satRow = s;
        c.position = id.position;
        c.files = pt.files;
        c.errors = pt.errors;
        // Goes from the plan item to its table entry and on to that entry's file. It needs a valid
        // sourceIndex, so it is called for Changed and New only; a Gone item has no entry in a
        // table.
        auto fileOf = [&pt](const RefreshItem &item) {
            return pt.files[static_cast<std::size_t>(
                pt.entryFile[static_cast<std::size_t>(item.sourceIndex)])];
        };
        for (const RefreshItem &item : plan.items) {
            // The row matters for Changed and Gone only. A negative index is replaced by 0 because
            // the cast would turn -1 into 65535.
            const int row = rows.row(static_cast<uint16_t>(item.tpIndex < 0 ? 0 : item.tpIndex));
            switch (item.kind) {
            case RefreshKind::Changed:
                c.changed.push_back({row, item.entry, fileOf(item), item.after});
                break;
            case RefreshKind::New:
                c.onlyInTable.push_back({item.entry, fileOf(item)});
                break;
            case RefreshKind::Gone:
                c.onlyInList.push_back(row);
                break;
            }
        }
        out.push_back(std::move(c));
    }
    return out;
}
