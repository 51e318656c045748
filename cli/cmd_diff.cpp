/*
 * Loads two list files into separate databases, has diffLists compare them and prints the result
 * as text or JSON. The items of a ListDiff hold row numbers, so both writers also need the two
 * databases to look the names up. runDiff wraps diffFiles only to change the exit status of
 * failures. The text writer has external linkage because the edit command's dry run prints through
 * it too.
 */
#include "cli.h"
#include "diff.h"
#include "dump_formats.h"
#include "gbk_bytes.h"
#include "queries.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli diff A B [--format text|json]";

constexpr const char *kHelp =
    "Usage: qvt-cli diff A B [--format text|json]\n"
    "\n"
    "Loads both files as the editor opens them and prints what changed from A to B.\n"
    "Records are matched by identity, not by row: satellites by name and longitude;\n"
    "transponders by satellite, polarization, symbol rate and a frequency within 2 MHz;\n"
    "programs by service id, TS id, original network id and transponder. Each record is\n"
    "then added (only in B), removed (only in A), changed (stored fields that differ,\n"
    "old and new value; indexes and references that follow from position are not\n"
    "compared) or moved (out of its table's order: only the fewest records whose moves\n"
    "explain B's order). Rows are 0-based; aN is row N of A, bN row N of B.\n"
    "\n"
    "  --format F   text (default): one line per item,\n"
    "                 added TABLE bN \"NAME\"\n"
    "                 removed TABLE aN \"NAME\"\n"
    "                 changed TABLE aN bN \"NAME\": FIELD OLD -> NEW, ...\n"
    "                 moved TABLE aN bN \"NAME\"\n"
    "               json: {\"added\", \"removed\", \"changed\", \"moved\"}, each an array of\n"
    "               {\"table\", \"rowA\", \"rowB\", \"name\"} (null for a row a list has\n"
    "               not); changed items also have \"fields\": {FIELD: [OLD, NEW]}\n"
    "\n"
    "Exit status, as diff(1): 0 when the lists hold the same records in the same order,\n"
    "1 when they differ, 2 when a file cannot be read or the arguments are wrong.\n";

std::string utf8(std::string_view gbkBytes)
{
    return gbk::toUtf8(gbkBytes);
}

// The record's name as the user knows it: from B when B has it.
std::string nameOf(const UserDb &a, const UserDb &b, const DiffItem &item)
{
    // The database and the row must be chosen by the same test, since a row number means something
    // only in its own list. A removed item has a negative rowB and so is looked up in A; the code
    // relies on at least one of the two rows being set.
    const UserDb &db = item.rowB >= 0 ? b : a;
    const int row = item.rowB >= 0 ? item.rowB : item.rowA;
    switch (item.table) {
    case DbTable::Satellites: return utf8(fieldText(db.sats[row].acName));
    case DbTable::Transponders: return utf8(fieldText(db.tps[row].acName));
    case DbTable::Programs: return utf8(fieldText(db.progs[row].acName));
    }
    return {};
}

// What v.bytes holds depends on the kind: GBK text for a Name, digits ready to print for Hex.
// Names are quoted, so a comma or an arrow inside one cannot be taken for the separators of the
// line; hex digits 1f print as 0x1f.
std::string textValue(const StoredValue &v)
{
    switch (v.kind) {
    case StoredValue::Kind::Number: return std::to_string(v.number);
    case StoredValue::Kind::Name: return jsonString(utf8(v.bytes));
    case StoredValue::Kind::Hex: return "0x" + v.bytes;
    }
    return {};
}

// As qvt-cli dump writes them: numbers as numbers, names as text, hex as its digits.
std::string jsonValue(const StoredValue &v)
{
    switch (v.kind) {
    case StoredValue::Kind::Number: return std::to_string(v.number);
    case StoredValue::Kind::Name: return jsonString(utf8(v.bytes));
    case StoredValue::Kind::Hex: return jsonString(v.bytes);
    }
    return {};
}

// Pairs a word of the output with one list of a ListDiff. items is a reference, so a Kind must not
// outlive the ListDiff it was made from. withFields matters to the JSON writer only; the text
// writer prints whatever fields an item has.
struct Kind
{
    const char *word;
    const std::vector<DiffItem> &items;
    bool withFields;
};

} // namespace

// a and b must be the very lists d was computed from, in that order, because its rows index into
// them. The order of the kinds array fixes the order of the output: added, removed, changed,
// moved.
void writeDiffText(std::ostream &out, const UserDb &a, const UserDb &b, const ListDiff &d)
{
    const Kind kinds[] = {{"added", d.added, false}, {"removed", d.removed, false},
                          {"changed", d.changed, true}, {"moved", d.moved, false}};
    for (const Kind &k : kinds) {
        for (const DiffItem &item : k.items) {
            out << k.word << ' ' << dbTableName(item.table);
            // Row 0 is valid, so absence is tested as negative. An added item prints only its b
            // row, a removed one only its a row, and changed and moved ones print both.
            if (item.rowA >= 0)
                out << " a" << item.rowA;
            if (item.rowB >= 0)
                out << " b" << item.rowB;
            out << ' ' << jsonString(nameOf(a, b, item));
            // The first field follows a colon and later ones a comma, as in: "NAME": u16PmtPid 256
            // -> 512, u16PcrPid 257 -> 513. An item without fields ends after its name.
            for (std::size_t i = 0; i < item.fields.size(); ++i) {
                const FieldChange &f = item.fields[i];
                out << (i ? ", " : ": ") << f.field << ' ' << textValue(f.before) << " -> "
                    << textValue(f.after);
            }
            out << '\n';
        }
    }
}

namespace {

std::string jsonRow(int row)
{
    return row < 0 ? std::string("null") : std::to_string(row);
}

// All four keys are written even when their lists are empty, so a reader of the JSON can rely on
// them being there. Rows a list does not have are null, where the text form leaves them out.
void writeJson(std::ostream &out, const UserDb &a, const UserDb &b, const ListDiff &d)
{
    const Kind kinds[] = {{"added", d.added, false}, {"removed", d.removed, false},
                          {"changed", d.changed, true}, {"moved", d.moved, false}};
    out << "{";
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        out << (k ? ",\n" : "\n") << "  " << jsonString(kinds[k].word) << ": [";
        const std::vector<DiffItem> &items = kinds[k].items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DiffItem &item = items[i];
            out << (i ? ",\n" : "\n") << "    {\"table\": " << jsonString(dbTableName(item.table))
                << ", \"rowA\": " << jsonRow(item.rowA) << ", \"rowB\": " << jsonRow(item.rowB)
                << ", \"name\": " << jsonString(nameOf(a, b, item));
            // The kind decides this, not whether item.fields is empty, so every item under
            // "changed" has a "fields" object and no other item does.
            if (kinds[k].withFields) {
                out << ", \"fields\": {";
                for (std::size_t f = 0; f < item.fields.size(); ++f) {
                    const FieldChange &c = item.fields[f];
                    out << (f ? ", " : "") << jsonString(c.field) << ": [" << jsonValue(c.before)
                        << ", " << jsonValue(c.after) << "]";
                }
                out << "}";
            }
            out << "}";
        }
        // An empty list closes as [] on the line of its key; otherwise the bracket goes on a line
        // of its own.
        out << (items.empty() ? "]" : "\n  ]");
    }
    out << "\n}\n";
}

// Returns 0 for equal lists and 1 for differing ones. A Failure thrown in here still carries its
// default exit code of 1, which would clash with "differ"; the caller replaces it.
int diffFiles(const std::vector<std::string> &words)
{
    const Args args("diff", words, {"--format"}, {});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(2, 2, kUsage);
    const std::string format = args.value("--format", "text");
    if (format != "text" && format != "json")
        throw Failure("diff: unknown format '" + format + "' (choose text or json)");

    // Each file gets its own database and its own EditState, so loading B cannot disturb what was
    // loaded from A. If A is refused, B is not read at all.
    auto a = newDb();
    auto b = newDb();
    EditState esA;
    EditState esB;
    loadOrFail(*a, esA, args.positional()[0]);
    loadOrFail(*b, esB, args.positional()[1]);
    const ListDiff d = diffLists(*a, *b);

    if (format == "json")
        writeJson(std::cout, *a, *b, d);
    else
        writeDiffText(std::cout, *a, *b, d);
    // Flushed before the test so that a failed write becomes a Failure, and so exit status 2, and
    // not a 0 or 1 that vouches for incomplete output.
    std::cout.flush();
    if (!std::cout)
        throw Failure("diff: cannot write to standard output");
    return d.same() ? 0 : 1;
}

} // namespace

int runDiff(const std::vector<std::string> &words)
{
    // 1 means "the lists differ" here, so trouble of any kind exits with 2, as diff(1) does.
    try {
        return diffFiles(words);
    } catch (const Failure &f) {
        // A Failure's exit code is fixed when it is constructed, so a new one is thrown with the
        // same message and code 2.
        throw Failure(f.what(), 2);
    }
}

} // namespace cli
