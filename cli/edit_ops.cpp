#include "edit_ops.h"

#include "cli.h"
#include "data_ops.h"
#include "numbers.h"
#include "operations.h"
#include "queries.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

using Kind = EditOp::Kind;

struct FieldSyntax
{
    const char *label;
    uint32_t max;
    bool keyList;   // comma-separated program keys, possibly none
};

struct OpSyntax
{
    const char *name;
    Kind kind;
    const char *usage;
    int fieldCount;
    FieldSyntax fields[3];
    const char *help;
};

constexpr uint32_t kAny = UINT32_MAX;

constexpr OpSyntax kOps[] = {
    {"sat-move", Kind::SatMove, "sat-move:F:T", 2, {{"F", kAny, false}, {"T", kAny, false}},
     "move satellite row F to row T; the programs are then sorted by\n"
     "satellite"},
    {"sat-delete", Kind::SatDelete, "sat-delete:R", 1, {{"R", kAny, false}},
     "delete satellite row R with its transponders and programs"},
    {"tp-delete", Kind::TpDelete, "tp-delete:X", 1, {{"X", kAny, false}},
     "delete the transponder with index X and its programs"},
    {"tp-move", Kind::TpMove, "tp-move:X:Y", 2, {{"X", kAny, false}, {"Y", kAny, false}},
     "move the transponder with index X to the row of the one with\n"
     "index Y"},
    {"tp-renumber", Kind::TpRenumber, "tp-renumber", 0, {},
     "renumber the transponder indexes to their rows"},
    {"view", Kind::View, "view:M:S:T", 3,
     {{"M", 255, false}, {"S", 65535, false}, {"T", 65535, false}},
     "set the program list's view: type mask M (1 TV, 2 radio, 3 both),\n"
     "satellite S and transponder T filters (65535 = all); the view\n"
     "starts as view:3:65535:65535"},
    {"prog-delete", Kind::ProgDelete, "prog-delete:K,K,...", 1, {{"K", kAny, true}},
     "delete the selected programs (keys K, none allowed: prog-delete:)"},
    {"prog-move", Kind::ProgMove, "prog-move:K,K,...:N", 2,
     {{"K", kAny, true}, {"N", kAny, false}},
     "move the selected programs as one block so that the first\n"
     "starts at row N (1-based) of the current view"},
    // Fields read by parseDataOp: a file name may hold ':' itself.
    {"tp-import", Kind::TpImport, "tp-import:S:FILE", kDataOpFields, {}, kTpImportHelp},
    {"apply-order", Kind::ApplyOrder, "apply-order:FILE[:after|:before]", kDataOpFields, {},
     kApplyOrderHelp},
};

[[noreturn]] void fail(std::string_view op, const std::string &why)
{
    throw Failure(std::string(op) + ": " + why);
}

uint32_t readNumber(std::string_view op, std::string_view field, const FieldSyntax &syntax)
{
    const ParsedNumber n = parseDecimal(field, syntax.max);
    switch (n.status) {
    case ParsedNumber::Status::Ok:
        break;
    case ParsedNumber::Status::NotANumber:
        fail(op, "'" + std::string(field) + "' is not a decimal number (field "
                     + syntax.label + ")");
    case ParsedNumber::Status::OutOfRange:
        fail(op, std::string(field) + " is out of range for " + syntax.label + " (0.."
                     + std::to_string(syntax.max) + ")");
    }
    return n.value;
}

std::vector<std::string_view> split(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(sep, start);
        parts.push_back(text.substr(start, pos == std::string_view::npos ? pos : pos - start));
        if (pos == std::string_view::npos)
            return parts;
        start = pos + 1;
    }
}

std::string plural(int n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void checkSatRow(const UserDb &db, const EditOp &op, uint32_t row)
{
    const int n = db.counts.iNumNet;
    if (row < static_cast<uint32_t>(n))
        return;
    const std::string have = n == 0 ? std::string("there are no satellites")
        : n == 1                    ? std::string("there is 1 satellite")
                                    : "there are " + std::to_string(n) + " satellites";
    fail(op.text, "satellite row " + std::to_string(row) + " does not exist (" + have + ")");
}

bool hasTp(const UserDb &db, uint32_t tpIndex)
{
    return tpIndex <= 0xffff && findTpRow(db, static_cast<int>(tpIndex)) >= 0;
}

[[noreturn]] void failNoTp(const EditOp &op, uint32_t tpIndex)
{
    fail(op.text, "no transponder has index " + std::to_string(tpIndex));
}

// The refusal of a program move in the user's terms: which program is outside the view,
// or where the block can start.
[[noreturn]] void failMove(const UserDb &db, const EditState &es, const EditOp &op,
                           const MoveProgResult &r)
{
    const std::string view = "the current view (" + plural(r.viewRows, "row", "rows") + ")";
    if (r.error == MoveProgError::NotInView) {
        for (const uint32_t key : op.keys) {
            const int row = findProgRow(db, key);
            if (row >= 0 && !inView(db.progs[row], es))
                fail(op.text, "selected program " + std::to_string(key) + " is not in " + view);
        }
        fail(op.text, "a selected program is not in " + view);
    }
    const std::string what = r.selected == 1
        ? std::string("the selected program fits")
        : "the " + std::to_string(r.selected) + " selected programs fit";
    fail(op.text, what + " from row 1 to row " + std::to_string(r.maxTarget) + " of " + view);
}

} // namespace

EditOp parseEditOp(std::string_view text)
{
    const std::vector<std::string_view> parts = split(text, ':');
    const OpSyntax *syntax = nullptr;
    for (const OpSyntax &s : kOps) {
        if (parts[0] == s.name)
            syntax = &s;
    }
    if (!syntax) {
        std::string names;
        for (const OpSyntax &s : kOps)
            names += (names.empty() ? "" : ", ") + std::string(s.name);
        fail(text, "unknown op '" + std::string(parts[0]) + "' (ops: " + names + ")");
    }
    if (syntax->fieldCount == kDataOpFields)
        return parseDataOp(text, syntax->kind, syntax->usage);
    const int given = static_cast<int>(parts.size()) - 1;
    if (given != syntax->fieldCount)
        fail(text, std::string(syntax->name) + " takes " + plural(syntax->fieldCount, "field",
                   "fields") + " (" + syntax->usage + "), got " + std::to_string(given));

    EditOp op;
    op.kind = syntax->kind;
    op.text = std::string(text);
    int numbers = 0;
    for (int f = 0; f < syntax->fieldCount; ++f) {
        const FieldSyntax &field = syntax->fields[f];
        const std::string_view value = parts[static_cast<std::size_t>(f) + 1];
        if (!field.keyList) {
            op.num[static_cast<std::size_t>(numbers++)] = readNumber(text, value, field);
            continue;
        }
        if (value.empty())
            continue; // an empty selection
        for (const std::string_view key : split(value, ','))
            op.keys.push_back(readNumber(text, key, field));
    }
    return op;
}

void applyEditOp(UserDb &db, EditState &es, const EditOp &op)
{
    switch (op.kind) {
    case Kind::SatMove:
        checkSatRow(db, op, op.num[0]);
        checkSatRow(db, op, op.num[1]);
        if (!moveSat(db, static_cast<int>(op.num[0]), static_cast<int>(op.num[1])))
            fail(op.text, "the satellite move could not get its working memory");
        // The move sorts the program table; keys must name positions again before any
        // later program op uses them.
        renumberPrograms(db);
        break;
    case Kind::SatDelete:
        checkSatRow(db, op, op.num[0]);
        if (!deleteSat(db, static_cast<int>(op.num[0])))
            fail(op.text, "the satellite could not be deleted");
        renumberPrograms(db);
        break;
    case Kind::TpDelete:
        if (!hasTp(db, op.num[0]) || !deleteTp(db, static_cast<int>(op.num[0])))
            failNoTp(op, op.num[0]);
        renumberPrograms(db);
        break;
    case Kind::TpMove:
        for (int f = 0; f < 2; ++f) {
            if (!hasTp(db, op.num[static_cast<std::size_t>(f)]))
                failNoTp(op, op.num[static_cast<std::size_t>(f)]);
        }
        if (!moveTp(db, static_cast<int>(op.num[0]), static_cast<int>(op.num[1])))
            fail(op.text, "the transponder could not be moved");
        break;
    case Kind::TpRenumber:
        renumberTps(db, es);
        break;
    case Kind::View:
        es.u8ProgTypeMask = static_cast<uint8_t>(op.num[0]);
        es.u32FilterSatId = op.num[1];
        es.u32FilterTpId = op.num[2];
        break;
    case Kind::ProgDelete:
        deleteSelectedPrograms(db, op.keys);
        renumberPrograms(db);
        break;
    case Kind::ProgMove: {
        const MoveProgResult r = moveSelectedPrograms(db, es, op.keys, op.num[0]);
        if (!r.ok())
            failMove(db, es, op, r);
        renumberPrograms(db);
        break;
    }
    case Kind::TpImport:
    case Kind::ApplyOrder:
        applyDataOp(db, es, op);
        break;
    }
}

std::string editOpsHelp()
{
    std::string text;
    for (const OpSyntax &s : kOps) {
        std::string usage = s.usage;
        // A usage longer than the column gets a line of its own.
        usage += usage.size() + 2 > 22 ? "\n" + std::string(22, ' ') : std::string();
        usage.resize(std::max<std::size_t>(usage.size() + 2, 22), ' ');
        text += "  " + usage;
        for (const char c : std::string_view(s.help))
            text += c == '\n' ? std::string("\n") + std::string(24, ' ') : std::string(1, c);
        text += "\n";
    }
    return text;
}

} // namespace cli
