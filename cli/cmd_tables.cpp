/*
 * Lists public transponder table files, or compares them with a channel list. runTables picks the
 * path: listFiles prints the folder that listTableFiles read, sorted by nearness to a longitude if
 * asked, while compare loads the list, opens the folder as PublicTables and prints what
 * compareWithTables found for each satellite. Names from the list are GBK bytes and pass through
 * utf8 before printing. Both paths print through C stdio, and runTables checks that stream once at
 * the end.
 */
#include "cli.h"

#include "positions.h"
#include "queries.h"
#include "tables.h"
#include "tp_import.h"
#include "tp_refresh.h"

#include "gbk_bytes.h"

#include <cstdio>
#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli tables [--dir DIR] [--near LONGITUDE] [--compare FILE]";

constexpr const char *kHelp =
    "Usage: qvt-cli tables [--dir DIR] [--near LONGITUDE] [--compare FILE]\n"
    "\n"
    "Lists the public DVB-S transponder tables, one file per satellite position, with\n"
    "the position each file name carries (\"-\" where it carries none), by file name.\n"
    "They come from Debian's dtv-scan-tables package.\n"
    "\n"
    "  --dir DIR      the table folder (default /usr/share/dvb/dvb-s)\n"
    "  --near L       nearest to longitude L first: 105.5E, 30W, 105.5 (east) or -30\n"
    "                 (west)\n"
    "  --compare F    instead of the files: for each satellite of the channel list F\n"
    "                 whose position has a table (within 0.3 degrees), the transponders\n"
    "                 only in the list, those only in the table (same polarization\n"
    "                 within 2 MHz is the same transponder) and those changed in the\n"
    "                 table (symbol rate, FEC, or polarization where the two are left\n"
    "                 over within 2 MHz), with the values a refresh stores (qvt-cli edit\n"
    "                 ... tp-refresh:S:TABLE); a C-band satellite (most\n"
    "                 of its transponders below 5 GHz, or its LNB type C) is compared\n"
    "                 with the table's C-band entries only, a Ku-band one with the\n"
    "                 Ku-band entries\n";

std::string utf8(std::string_view gbkBytes)
{
    return gbk::toUtf8(gbkBytes);
}

// Takes the frequency in kHz and shows a fraction only where there is one: 11778000 gives "11778
// MHz" and 11778050 gives "11778.050 MHz". The %03u keeps the leading zero, without which 50 kHz
// would read as 500.
std::string tpText(uint32_t mhzTimes1000, uint8_t pol, uint32_t ksps)
{
    char buf[64];
    const uint32_t mhz = mhzTimes1000 / 1000;
    const uint32_t khz = mhzTimes1000 % 1000;
    if (khz)
        std::snprintf(buf, sizeof buf, "%u.%03u MHz %c %u kS/s", mhz, khz,
                      polarizationLetter(pol), ksps);
    else
        std::snprintf(buf, sizeof buf, "%u MHz %c %u kS/s", mhz, polarizationLetter(pol), ksps);
    return buf;
}

// "3/4" or "3/4 -> 5/6"; a code the list does not name is shown as its number.
std::string fecText(uint8_t before, uint8_t after)
{
    // fecName answers with an empty string for a code it has no name for, and the number takes its
    // place.
    auto one = [](uint8_t code) {
        const std::string name = fecName(code);
        return name.empty() ? std::to_string(code) : name;
    };
    return before == after ? one(before) : one(before) + " -> " + one(after);
}

void listFiles(const TableFolder &folder, const std::string &near)
{
    // A copy, because sorting reorders the files and the caller's folder is const.
    std::vector<TableFile> files = folder.files;
    if (!near.empty()) {
        // Reached only for a non-empty text, so an empty --near value lists by file name, just as
        // if the option were absent.
        const std::optional<int> position = parsePosition(near);
        if (!position)
            throw Failure("tables: '" + near + "' is not a longitude (write 105.5E, 30W, 105.5 "
                          "or -30)");
        sortNearest(files, *position);
    }
    for (const TableFile &f : files) {
        const std::string position = f.position ? positionText(*f.position) : "-";
        std::printf("%7s  %s\n", position.c_str(), f.name.c_str());
    }
}

void compare(const std::string &dir, const std::string &listPath)
{
    auto db = newDb();
    EditState es;
    // The list is loaded before the table folder is opened, so if both are bad the list's error is
    // the one reported.
    loadOrFail(*db, es, listPath);
    PublicTables tables(dir);
    if (!tables.folder().ok())
        throw Failure("tables: " + tables.folder().error);
    const std::vector<SatTableComparison> result = compareWithTables(*db, tables);
    // No matching table is an ordinary answer and not a failure: the command still ends with 0.
    if (result.empty()) {
        std::printf("no satellite of %s stands where a table of its band does\n",
                    listPath.c_str());
        return;
    }
    // The comparison refers to satellites and transponders by row number in db, so db must stay
    // alive and unchanged until the last line is printed.
    for (const SatTableComparison &c : result) {
        std::string files;
        for (const std::string &f : c.files)
            files += (files.empty() ? "" : ", ") + f;
        std::printf("satellite %d \"%s\" at %s: %s\n", c.satRow,
                    utf8(fieldText(db->sats[c.satRow].acName)).c_str(),
                    positionText(c.position).c_str(), files.c_str());
        // A table that cannot be read is noted under its satellite, and the differences found are
        // still printed after it.
        for (const std::string &e : c.errors)
            std::printf("  cannot read %s\n", e.c_str());
        for (const int r : c.onlyInList) {
            // List records hold whole MHz, so the frequency is multiplied by 1000 for tpText:
            // 11778 becomes 11778000 and prints without a fraction.
            const TpRecord &t = db->tps[r];
            std::printf("  only in the list:  %s (transponder %d \"%s\")\n",
                        tpText(uint32_t{t.u16Freq} * 1000, t.u8Pol, t.u16SymbolRate).c_str(),
                        t.u16TpIndex, utf8(fieldText(t.acName)).c_str());
        }
        for (const SatTableComparison::TableOnly &t : c.onlyInTable) {
            // A table entry has its frequency in kHz beside the record, so a fraction of a MHz is
            // shown here. Its channel name is printed as it stands, without the GBK conversion.
            const TableEntry &e = t.entry;
            std::printf("  only in the table: %s (%s entry %d \"%s\")\n",
                        tpText(e.freqKHz, e.rec.u8Pol, e.rec.u16SymbolRate).c_str(),
                        t.file.c_str(), e.number, e.channel.c_str());
        }
        for (const SatTableComparison::Changed &ch : c.changed) {
            // Left of the arrow stand the list's present values, right of it those from ch.after.
            // The frequency is given once, on the left, and fecText shows a single FEC when the
            // two codes are equal.
            const TpRecord &t = db->tps[ch.tpRow];
            std::printf("  changed:           %s -> %c %u kS/s FEC %s (transponder %d \"%s\"; "
                        "%s entry %d)\n",
                        tpText(uint32_t{t.u16Freq} * 1000, t.u8Pol, t.u16SymbolRate).c_str(),
                        polarizationLetter(ch.after.u8Pol), unsigned{ch.after.u16SymbolRate},
                        fecText(t.u8Fec, ch.after.u8Fec).c_str(), t.u16TpIndex,
                        utf8(fieldText(t.acName)).c_str(), ch.file.c_str(), ch.entry.number);
        }
        // Agreement is stated only if there are fewer read errors than files. With one file and
        // one error the empty difference lists prove nothing, so the line is left out; with two
        // files and one error it can still appear.
        if (c.errors.size() < c.files.size() && c.onlyInList.empty() && c.onlyInTable.empty()
            && c.changed.empty())
            std::printf("  the list and the table agree\n");
    }
}

} // namespace

int runTables(const std::vector<std::string> &words)
{
    const Args args("tables", words, {"--dir", "--near", "--compare"}, {});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(0, 0, kUsage);
    const std::string dir = args.value("--dir", kDvbSTableDir);
    const std::string near = args.value("--near", "");
    if (args.has("--compare")) {
        // Nearness only orders the file listing, so it is refused with a comparison instead of
        // being ignored.
        if (args.has("--near"))
            throw Failure("tables: --near and --compare do not go together");
        compare(dir, args.value("--compare", ""));
    } else {
        const TableFolder folder = listTableFiles(dir);
        if (!folder.ok())
            throw Failure("tables: " + folder.error);
        listFiles(folder, near);
    }
    // Neither path checks its printf calls. The flush pushes out what is buffered, so that ferror
    // covers the whole output of whichever path ran.
    std::fflush(stdout);
    if (std::ferror(stdout))
        throw Failure("tables: cannot write to standard output");
    return 0;
}

} // namespace cli
