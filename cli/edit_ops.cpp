/*
 * Turns the word of one edit op into an EditOp and carries it out on the tables. parseEditOp finds
 * the op's row in kOps, and that row decides which parser reads the rest; applyEditOp then
 * switches on the kind and calls the matching command or hands the op to its family. Ops change
 * the same UserDb and EditState, so one op sees the rows, indexes and view that the ops before it
 * left. Refusals from the core come back as verdicts and are turned into failures that carry the
 * op's text. The help is printed from the same table that drives the parsing.
 */
#include "edit_ops.h"

#include "bulk_ops.h"
#include "cli.h"
#include "commands.h"
#include "data_ops.h"
#include "numbers.h"
#include "op_dedupe.h"
#include "op_failure.h"
#include "operations.h"
#include "progsort.h"
#include "queries.h"
#include "scan_ops.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <climits>
#include <string>

namespace cli {

namespace {

using Kind = EditOp::Kind;

// Describes one positional field; the label and the maximum also appear in the messages of
// readNumber.
struct FieldSyntax
{
    const char *label;
    // Inclusive: a maximum of 255 accepts 255 and refuses 256.
    uint32_t max;
    bool keyList;   // comma-separated program keys, possibly none
};

// One row of the op table, serving lookup, parsing, error messages and help alike.
struct OpSyntax
{
    const char *name;
    Kind kind;
    const char *usage;
    // The exact number of positional fields, or a negative marker that sends the text to another
    // parser. For a row with settings it counts just the fields before the first FIELD=VALUE.
    int fieldCount;
    // Three entries, matching the size of EditOp::num, so a row of plain numbers always has room
    // for its values.
    FieldSyntax fields[3];
    const char *help;
    const char *example;
    // Add and edit ops: after the numeric fields come FIELD=VALUE fields of this record.
    bool settings = false;
    // Read only when settings is true; elsewhere the default has no meaning.
    RecordType record = RecordType::Satellite;
};

// Lets any 32-bit number through the parser; whether a row, index or key of that number exists is
// left to the core, which knows the tables.
constexpr uint32_t kAny = UINT32_MAX;
// The fields of sort are words, read by parseSortOp.
constexpr int kSortFields = -2;
// The markers of the ops read by their own parsers must differ, or one kind would be read
// by another's parser.
static_assert(kDataOpFields != kSortFields && kScanOpFields != kSortFields &&
              kBulkOpFields != kSortFields && kDataOpFields != kScanOpFields &&
              kDataOpFields != kBulkOpFields && kScanOpFields != kBulkOpFields);

// Names must be unique, as the lookup compares the whole name. A new op needs a row here and a
// case in applyEditOp, and a row with settings also needs one in applySettingsOp, or it would
// parse and then do nothing.
constexpr OpSyntax kOps[] = {
    {"sat-move", Kind::SatMove, "sat-move:F:T", 2, {{"F", kAny, false}, {"T", kAny, false}},
     "move satellite row F to row T; the programs are then sorted by\n"
     "satellite",
     "sat-move:3:0"},
    {"sat-delete", Kind::SatDelete, "sat-delete:R", 1, {{"R", kAny, false}},
     "delete satellite row R with its transponders and programs", "sat-delete:2"},
    {"tp-delete", Kind::TpDelete, "tp-delete:X", 1, {{"X", kAny, false}},
     "delete the transponder with index X and its programs", "tp-delete:17"},
    {"tp-move", Kind::TpMove, "tp-move:X:Y", 2, {{"X", kAny, false}, {"Y", kAny, false}},
     "move the transponder with index X to the row of the one with\n"
     "index Y",
     "tp-move:17:12"},
    {"tp-renumber", Kind::TpRenumber, "tp-renumber", 0, {},
     "renumber the transponder indexes to their rows", "tp-renumber"},
    {"view", Kind::View, "view:M:S:T", 3,
     {{"M", 255, false}, {"S", 65535, false}, {"T", 65535, false}},
     "set the program list's view: type mask M (1 TV, 2 radio, 3 both),\n"
     "satellite S and transponder T filters (65535 = all); the view\n"
     "starts as view:3:65535:65535 and follows the satellite and\n"
     "transponder edits as the editor's list does",
     "view:1:2:65535"},
    {"prog-delete", Kind::ProgDelete, "prog-delete:K,K,...", 1, {{"K", kAny, true}},
     "delete the selected programs (keys K, none allowed: prog-delete:)", "prog-delete:4,9,5"},
    {"prog-move", Kind::ProgMove, "prog-move:K,K,...:N", 2,
     {{"K", kAny, true}, {"N", kAny, false}},
     "move the selected programs as one block so that the first\n"
     "starts at row N (1-based) of the current view",
     "prog-move:4,9,5:1"},
    {"sat-add", Kind::SatAdd, "sat-add[:FIELD=VALUE...]", 0, {},
     "add a satellite as the last row: the satellite dialog's new\n"
     "record (\"New Satellite\", Ku band) with the fields given",
     "sat-add:acName=Astra:u32Longitude=192:u8LnbType=LNB_TYPE_KUBAND", true,
     RecordType::Satellite},
    {"sat-edit", Kind::SatEdit, "sat-edit:R[:FIELD=VALUE...]", 1, {{"R", kAny, false}},
     "set fields of satellite row R, as its dialog does", "sat-edit:0:u8Diseqc10Port=1", true,
     RecordType::Satellite},
    {"tp-add", Kind::TpAdd, "tp-add:S[:FIELD=VALUE...]", 1, {{"S", kAny, false}},
     "add a transponder to satellite row S with the next free index:\n"
     "the transponder dialog's new record (\"New Tp\") with the fields\n"
     "given",
     "tp-add:0:u16Freq=11778:u16SymbolRate=27500:u8Pol=Horizontal", true,
     RecordType::Transponder},
    {"tp-edit", Kind::TpEdit, "tp-edit:X[:FIELD=VALUE...]", 1, {{"X", kAny, false}},
     "set fields of the transponder with index X, as its dialog does;\n"
     "with u16SatIndex its programs follow it to that satellite",
     "tp-edit:17:u16Freq=11747", true, RecordType::Transponder},
    {"prog-add", Kind::ProgAdd, "prog-add:X[:FIELD=VALUE...]", 1, {{"X", kAny, false}},
     "add a program of the transponder with index X as the last row:\n"
     "an empty TV program with the fields given",
     "prog-add:17:acName=BBC\\:One:u16ServiceId=101", true, RecordType::Program},
    {"prog-edit", Kind::ProgEdit, "prog-edit:K[:FIELD=VALUE...]", 1, {{"K", kAny, false}},
     "set fields of the program with key K, as its dialog does (which\n"
     "also marks its service type edited)",
     "prog-edit:4:u8ProgType=2:u16Audio1Pid=601", true, RecordType::Program},
    {"sort", Kind::Sort, "sort:KEY[:asc|:desc]", kSortFields, {},
     "sort the programs of the current view by KEY (name, service-id,\n"
     "transponder or type), as the editor's Sort Programs does; the\n"
     "view's rows keep their places, the other programs keep theirs",
     "sort:name:desc"},
    {"dedupe", Kind::Dedupe, "dedupe", 0, {}, kDedupeHelp, "dedupe"},
    {"rename", Kind::Rename, "rename:FIND:REPLACE[:FLAGS][:SCOPE]", kBulkOpFields, {},
     kRenameHelp, "rename: HD$::rt:view"},
    {"set", Kind::SetField, "set:FIELD=VALUE[:SCOPE]", kBulkOpFields, {}, kSetHelp,
     "set:u8ProgType=Radio:4,9,5"},
    {"keep-view", Kind::KeepView, "keep-view[:clean]", kBulkOpFields, {}, kKeepViewHelp,
     "keep-view:clean"},
    {"delete-view", Kind::DeleteView, "delete-view[:clean]", kBulkOpFields, {},
     kDeleteViewHelp, "delete-view"},
         // Fields read by parseDataOp: a file name may hold ':' itself.
    {"tp-import", Kind::TpImport, "tp-import:S:FILE", kDataOpFields, {}, kTpImportHelp,
     "tp-import:0:AsiaSat-7-105.5E"},
    {"tp-refresh", Kind::TpRefresh, "tp-refresh:S:SOURCE[:FLAGS]", kDataOpFields, {},
     kTpRefreshHelp, "tp-refresh:4:Astra-19.2E:cng"},
    {"apply-order", Kind::ApplyOrder, "apply-order:FILE[:after|:before]", kDataOpFields, {},
     kApplyOrderHelp, "apply-order:saved.bin:after"},
    {"prog-import", Kind::ProgImport, "prog-import:FILE[:S][:FORMAT][:add-sats]", kScanOpFields,
     {},
     kProgImportHelp, "prog-import:astra.conf:0:dvbv5"},
    {"copy-from", Kind::CopyFrom, "copy-from:FILE:KEYS", kScanOpFields, {}, kCopyFromHelp,
     "copy-from:other.bin:4,9,5"},
    {"carry-over", Kind::CarryOver, "carry-over:OLD[:BASE][:after|:before]", kScanOpFields, {},
     kCarryOverHelp, "carry-over:mine.bin:scan-before.bin"},
};

// The core says why in a sentence for the user; an op's failure line goes on after the op.
[[noreturn]] void failVerdict(const EditOp &op, const cmd::Verdict &v)
{
    // Rewrites the sentence as a clause: "No such row." becomes "no such row". An empty reason
    // passes through untouched, since both steps check for it.
    std::string why = v.why;
    if (!why.empty() && why.back() == '.')
        why.pop_back();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    if (!why.empty())
        why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    fail(op.text, why);
}

// Rows and indexes are read as 32-bit numbers; the core takes them as int. A number past
// what an int holds names nothing: it is asked as INT_MIN, which names nothing either and
// cannot be written in an op, and a refusal then shows the number as it was written.
int asInt(uint32_t v)
{
    // 3 stays 3, while 3000000000 becomes INT_MIN instead of wrapping to some other negative
    // number.
    return v <= static_cast<uint32_t>(INT_MAX) ? static_cast<int>(v) : INT_MIN;
}

// Undoes asInt in the message. For sat-delete:3000000000 the core is asked about INT_MIN, so a
// reason that quotes -2147483648 is changed to quote 3000000000.
cmd::Verdict asWritten(cmd::Verdict v, std::initializer_list<uint32_t> numbers)
{
    const std::string stand = std::to_string(INT_MIN);
    // Picks the first number that asInt had to replace, in the order the caller lists them, so
    // callers list them as they stand in the op.
    const auto big = std::find_if(numbers.begin(), numbers.end(),
                                  [](uint32_t n) { return n > static_cast<uint32_t>(INT_MAX); });
    const std::size_t at = v.why.find(stand);
    if (big != numbers.end() && at != std::string::npos)
        v.why.replace(at, stand.size(), std::to_string(*big));
    return v;
}

// Asks before acting: called with the verdict of a cmd::can... check, it returns only if the edit
// is allowed, so code after it may index the tables with the number that was checked.
void require(const EditOp &op, const cmd::Verdict &v, std::initializer_list<uint32_t> numbers)
{
    if (!v)
        failVerdict(op, asWritten(v, numbers));
}

// Reports a command that refused although the checks before it passed, or that had no separate
// check. The reason is shown as the core gave it, without putting large numbers back.
void run(const EditOp &op, const cmd::Result &r)
{
    if (!r.ok())
        failVerdict(op, r.verdict);
}

// Tells text that is no number from a number that is too large, so the message can name the
// allowed range in the second case.
uint32_t readNumber(std::string_view op, std::string_view field, const FieldSyntax &syntax)
{
    const ParsedNumber n = parseDecimal(field, syntax.max);
    switch (n.status) {
    case ParsedNumber::Status::Ok:
        break;
    case ParsedNumber::Status::NotANumber:
        // The failing cases have no break: they rely on fail throwing and never reaching the next
        // label.
        fail(op, "'" + std::string(field) + "' is not a decimal number (field "
                     + syntax.label + ")");
    case ParsedNumber::Status::OutOfRange:
        fail(op, std::string(field) + " is out of range for " + syntax.label + " (0.."
                     + std::to_string(syntax.max) + ")");
    }
    return n.value;
}

// Keeps empty parts, so n separators always give n + 1 parts: "a::b" gives "a", "" and "b". The
// parts are views into text and are valid only as long as it is.
std::vector<std::string_view> split(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(sep, start);
        // Without a further separator npos is passed as the length, which makes substr take the
        // rest of the text.
        parts.push_back(text.substr(start, pos == std::string_view::npos ? pos : pos - start));
        if (pos == std::string_view::npos)
            return parts;
        start = pos + 1;
    }
}

// Splits at the ':' that are not written "\:", and takes the escapes out.
std::string plural(int n, const char *one, const char *many)
{
    // Zero takes the plural form: "0 rows", "1 row", "2 rows".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Reads the add and edit ops: an optional leading number, then FIELD=VALUE settings in any order.
// The settings are only collected here; applySettingsOp lays them over a record when the op runs.
EditOp parseSettingsOp(const OpSyntax &syntax, std::string_view text)
{
    EditOp op;
    op.kind = syntax.kind;
    op.text = std::string(text);
    std::vector<std::string> parts;
    // With no ':' parts stays empty, so a bare "sat-add" is valid and adds the default record.
    // Splitting starts after the name, which leaves parts[0] as the first field.
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos)
        parts = splitEscaped(text, text.substr(colon + 1));
    std::size_t next = 0;
    // Rows with settings have a count of 0 or 1, so one test covers the positional fields. The
    // post-increment below makes the loop start after the number.
    if (syntax.fieldCount == 1) {
        if (parts.empty())
            fail(text, std::string(syntax.name) + " takes " + syntax.fields[0].label
                           + " first (" + syntax.usage + ")");
        op.num[0] = readNumber(text, parts[next++], syntax.fields[0]);
    }
    for (; next < parts.size(); ++next) {
        FieldSetting s = parseFieldSetting(syntax.record, text, parts[next]);
        // Compares the parsed field with the earlier ones, so a repeated field is refused instead
        // of the later value silently winning.
        for (const FieldSetting &earlier : op.settings) {
            if (earlier.field == s.field)
                fail(text, "field " + parts[next].substr(0, parts[next].find('='))
                               + " is given twice");
        }
        op.settings.push_back(std::move(s));
    }
    return op;
}

// The refusal of a program move in the user's terms: which program is outside the view,
// or where the block can start.
[[noreturn]] void failMove(const UserDb &db, const EditState &es, const EditOp &op,
                           const cmd::Verdict &v)
{
    // Counted from db and es as they stand after the refusal, so the limits in the message
    // describe the view the user was working in.
    const int viewRows = countViewPrograms(db, es);
    const std::string view = "the current view (" + plural(viewRows, "row", "rows") + ")";
    if (v.refusal == cmd::Refusal::NotInView) {
        const ProgView inTheView(db, es);
        // Names the first key, in the order written, whose program exists but lies outside the
        // view. Keys that name no program are passed over.
        for (const uint32_t key : op.keys) {
            const int row = findProgRow(db, key);
            if (row >= 0 && !inTheView.contains(db.progs[row]))
                fail(op.text, "selected program " + std::to_string(key) + " is not in " + view);
        }
        // Reached when no single key can be blamed; the general message still gives the cause.
        fail(op.text, "a selected program is not in " + view);
    }
    if (v.refusal != cmd::Refusal::OutOfRange)
        failVerdict(op, v);
    // The block is the programs the keys name, each once.
    std::bitset<0x10000> inUse;
    // One bit for each value a 16-bit program index can have, so testing whether a key is in use
    // needs no search through the programs.
    for (int r = 0; r < db.numProgs(); ++r)
        inUse.set(db.progs[r].u16ProgIndex);
    std::bitset<0x10000> seen;
    int selected = 0;
    for (const uint32_t key : op.keys) {
        // The range test must come first, because bitset::test throws for a position past its end.
        // Unknown and repeated keys are not counted: 4,9,4 with both programs present counts as 2.
        if (key <= 0xffff && inUse.test(key) && !seen.test(key)) {
            seen.set(key);
            ++selected;
        }
    }
    const std::string what = selected == 1
        ? std::string("the selected program fits")
        : "the " + std::to_string(selected) + " selected programs fit";
    // The last start row leaves room for the whole block: with 10 rows in view and 3 programs
    // selected it is 10 - 3 + 1 = 8, filling rows 8 to 10.
    fail(op.text, what + " from row 1 to row " + std::to_string(viewRows - selected + 1) + " of "
                      + view);
}

// Here parts[0] is the op's name, so two parts mean a key alone and three mean a key and a
// direction.
EditOp parseSortOp(std::string_view text)
{
    const std::vector<std::string_view> parts = split(text, ':');
    EditOp op;
    op.kind = Kind::Sort;
    op.text = std::string(text);
    if (parts.size() < 2 || parts.size() > 3)
        fail(text, "sort takes a key and optionally a direction (sort:KEY[:asc|:desc])");
    ProgSortKey key{};
    if (!progSortKeyFromName(parts[1], key))
        fail(text, "unknown key '" + std::string(parts[1])
                       + "' (keys: name, service-id, transponder, type)");
    // Stored as a plain int in EditOp; applyEditOp casts it back to ProgSortKey.
    op.sortKey = static_cast<int>(key);
    // Without a direction, descending keeps its default of false.
    if (parts.size() == 3) {
        if (parts[2] != "asc" && parts[2] != "desc")
            fail(text, "unknown direction '" + std::string(parts[2]) + "' (asc or desc)");
        op.descending = parts[2] == "desc";
    }
    return op;
}

// The cases follow one pattern: check that the edit is allowed, take a default or stored record,
// lay the settings over it, and run the command with the result. The checks come first because the
// stored record is fetched by the number they approve.
void applySettingsOp(UserDb &db, EditState &es, const EditOp &op)
{
    const uint32_t x = op.num[0];
    switch (op.kind) {
    case Kind::SatAdd:
        require(op, cmd::canAddSat(db), {});
        run(op, cmd::addSat(db, es, satFromDialog(defaultSatRecord(), op.settings, op.text)));
        break;
    case Kind::SatEdit: {
        require(op, cmd::canEditSat(db, asInt(x)), {x});
        // Safe to index with the unsigned value, as the check above has accepted this row.
        const SatRecord &stored = db.sats[x];
        run(op, cmd::editSat(db, es, asInt(x), satFromDialog(stored, op.settings, op.text)));
        break;
    }
    case Kind::TpAdd: {
        require(op, cmd::canAddTp(db), {});
        // Adding to a satellite reuses the edit check to make sure that row S exists.
        require(op, cmd::canEditSat(db, asInt(x)), {x});
        // The dialog of a new transponder starts on the satellite it was asked for.
        TpRecord start = defaultTpRecord();
        // The free index and the satellite row go into the starting record before tpFromDialog
        // applies the op's settings to it.
        start.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
        start.u16SatIndex = static_cast<uint16_t>(x);
        run(op, cmd::addTp(db, es, tpFromDialog(start, op.settings)));
        break;
    }
    case Kind::TpEdit: {
        require(op, cmd::canEditTp(db, asInt(x)), {x});
        // x is a transponder index, not a row, so it has to be looked up; the check above ensures
        // that there is a row to find.
        const TpRecord &stored = db.tps[findTpRow(db, asInt(x))];
        run(op, cmd::editTp(db, es, asInt(x), tpFromDialog(stored, op.settings)));
        break;
    }
    case Kind::ProgAdd: {
        require(op, cmd::canAddProgram(db), {});
        // Checks that the transponder exists, by the same test that tp-edit uses.
        require(op, cmd::canEditTp(db, asInt(x)), {x});
        // What the dialog of a new program starts from without a current program: an empty
        // TV program on the transponder.
        ProgRecord start{};
        start.u8Valid = 1;
        start.u8ProgType = kProgTypeTv;
        start.u16TpIndex = static_cast<uint16_t>(x);
        run(op, cmd::addProgram(db, es, progFromDialog(start, op.settings)));
        break;
    }
    case Kind::ProgEdit: {
        require(op, cmd::canEditProgram(db, x), {});
        const ProgRecord &stored = db.progs[findProgRow(db, x)];
        run(op, cmd::editProgram(db, es, x, progFromDialog(stored, op.settings)));
        break;
    }
    // applyEditOp sends just the six kinds above, so other kinds have nothing to do here.
    default:
        break;
    }
}

} // namespace

EditOp parseEditOp(std::string_view text)
{
    // An op without fields has no ':', and find then returns npos, which makes the whole text the
    // name.
    const std::string_view name = text.substr(0, text.find(':'));
    const OpSyntax *syntax = nullptr;
    for (const OpSyntax &s : kOps) {
        if (name == s.name)
            syntax = &s;
    }
    if (!syntax) {
        // Collects the known names from the table, so the message stays right when ops are added.
        std::string names;
        for (const OpSyntax &s : kOps)
            names += (names.empty() ? "" : ", ") + std::string(s.name);
        fail(text, "unknown op '" + std::string(name) + "' (ops: " + names + ")");
    }
    // Tested before the counts, because these rows have ordinary counts of 0 or 1 and would
    // otherwise be held to exactly that many fields, leaving no room for settings.
    if (syntax->settings)
        return parseSettingsOp(*syntax, text);
    // The markers are negative, or at least must never equal a real field count; a row that
    // carries one leaves here and does not reach the fixed-count parsing below.
    if (syntax->fieldCount == kDataOpFields)
        return parseDataOp(text, syntax->kind, syntax->usage);
    if (syntax->fieldCount == kSortFields)
        return parseSortOp(text);
    if (syntax->fieldCount == kScanOpFields)
        return parseScanOp(text, syntax->kind, syntax->usage);
    if (syntax->fieldCount == kBulkOpFields)
        return parseBulkOp(text, syntax->kind);

    // The name is the first part, hence the minus one: "sat-move:3:0" has three parts and two
    // fields. "prog-delete:" has one empty field and passes, while "prog-delete" has none and is
    // refused.
    const std::vector<std::string_view> parts = split(text, ':');
    const int given = static_cast<int>(parts.size()) - 1;
    if (given != syntax->fieldCount)
        fail(text, std::string(syntax->name) + " takes " + plural(syntax->fieldCount, "field",
                   "fields") + " (" + syntax->usage + "), got " + std::to_string(given));

    EditOp op;
    op.kind = syntax->kind;
    op.text = std::string(text);
    // Counts numbers apart from fields, as key lists do not go into num. In "prog-move:4,9,5:1"
    // the 1 is the second field but lands in num[0], where applyEditOp reads it.
    int numbers = 0;
    for (int f = 0; f < syntax->fieldCount; ++f) {
        const FieldSyntax &field = syntax->fields[f];
        const std::string_view value = parts[static_cast<std::size_t>(f) + 1];
        if (!field.keyList) {
            op.num[static_cast<std::size_t>(numbers++)] = readNumber(text, value, field);
            continue;
        }
        // split would return one empty part for an empty text, and that part would then be read as
        // a key.
        if (value.empty())
            continue; // an empty selection
        // Keys keep their written order and their repeats.
        for (const std::string_view key : split(value, ','))
            op.keys.push_back(readNumber(text, key, field));
    }
    return op;
}

// Runs one parsed op and throws Failure if it is refused. Fields an op does not have are zero in
// num, so a and b carry meaning only in the cases that use them.
void applyEditOp(UserDb &db, EditState &es, const EditOp &op)
{
    const uint32_t a = op.num[0];
    const uint32_t b = op.num[1];
    switch (op.kind) {
    case Kind::SatMove: {
        // A move onto its own row changes nothing; for a script that is no failure.
        const cmd::Verdict v = cmd::canMoveSat(db, asInt(a), asInt(b));
        // Tested before require, which would turn this verdict into a failure.
        if (v.refusal == cmd::Refusal::SamePlace)
            break;
        require(op, v, {a, b});
        run(op, cmd::moveSatellite(db, es, asInt(a), asInt(b)));
        break;
    }
    case Kind::SatDelete:
        require(op, cmd::canDeleteSat(db, asInt(a)), {a});
        run(op, cmd::deleteSatellite(db, es, asInt(a)));
        break;
    case Kind::TpDelete:
        require(op, cmd::canDeleteTp(db, asInt(a)), {a});
        run(op, cmd::deleteTransponder(db, es, asInt(a)));
        break;
    case Kind::TpMove: {
        const cmd::Verdict v = cmd::canMoveTp(db, asInt(a), asInt(b));
        // As with satellites, moving a transponder to where it already is counts as done.
        if (v.refusal == cmd::Refusal::SamePlace)
            break;
        require(op, v, {a, b});
        run(op, cmd::moveTransponder(db, es, asInt(a), asInt(b)));
        break;
    }
    case Kind::TpRenumber:
        // Not a command of the editor but the renumbering its save does.
        renumberTps(db, es);
        break;
    case Kind::View:
        // The table limits M to 255, so the cast loses nothing. The filters are stored without
        // checking that such a satellite or transponder exists.
        es.u8ProgTypeMask = static_cast<uint8_t>(op.num[0]);
        es.u32FilterSatId = op.num[1];
        es.u32FilterTpId = op.num[2];
        break;
    case Kind::ProgDelete:
        // No separate check comes first; the command's own result decides, also for an empty list
        // of keys.
        run(op, cmd::deletePrograms(db, es, op.keys));
        break;
    case Kind::ProgMove: {
        // Goes to failMove instead of run, because explaining the refusal takes the op's keys and
        // the current view, not just the verdict.
        const cmd::Result r = cmd::movePrograms(db, es, op.keys, op.num[0]);
        if (!r.ok())
            failMove(db, es, op, r.verdict);
        break;
    }
    case Kind::Dedupe:
        applyDedupe(db, es, op.text);
        break;
    case Kind::Sort:
        // A view of fewer than two programs is in every order already.
        if (!cmd::canSortPrograms(db, es))
            break;
        run(op, cmd::sortPrograms(db, es, static_cast<ProgSortKey>(op.sortKey), op.descending));
        break;
    case Kind::SatAdd:
    case Kind::SatEdit:
    case Kind::TpAdd:
    case Kind::TpEdit:
    case Kind::ProgAdd:
    case Kind::ProgEdit:
        applySettingsOp(db, es, op);
        break;
    case Kind::TpImport:
    case Kind::TpRefresh:
    case Kind::ApplyOrder:
        applyDataOp(db, es, op);
        break;
    case Kind::ProgImport:
    case Kind::CopyFrom:
    case Kind::CarryOver:
        applyScanOp(db, es, op);
        break;
    case Kind::Rename:
    case Kind::SetField:
    case Kind::KeepView:
    case Kind::DeleteView:
        applyBulkOp(db, es, op);
        break;
    }
}

// Lays the table out in two columns, in table order, with the usage on the left and the help and
// example from column 24 on.
std::string editOpsHelp()
{
    constexpr std::size_t kIndent = 24;
    const std::string indent(kIndent, ' ');
    std::string text;
    for (const OpSyntax &s : kOps) {
        // Two spaces of margin and at least two before the help leave 20 characters for a usage.
        // "sat-move:F:T" has 12 and is padded; "sat-add[:FIELD=VALUE...]" has 24 and is followed
        // by a line break and the indent instead.
        std::string usage = "  " + std::string(s.usage);
        // A long usage gets a line of its own.
        if (usage.size() + 2 > kIndent)
            usage += "\n" + indent;
        else
            usage.resize(kIndent, ' ');
        text += usage;
        // Line breaks inside a help text get the indent added, so the strings in the table need no
        // layout of their own.
        for (const char c : std::string_view(s.help))
            text += c == '\n' ? "\n" + indent : std::string(1, c);
        text += "\n" + indent + "e.g. " + s.example + "\n";
    }
    return text;
}

} // namespace cli
