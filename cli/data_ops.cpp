/*
 * Reads the ops that take a data file and runs them against the loaded tables. parseDataOp turns
 * the op's text into an EditOp, and applyDataOp later hands that EditOp to the worker for its
 * kind. The workers share one shape: read the file, compute a preview or plan from the UserDb,
 * then pass it to one cmd:: call that does the edit. Problems end in fail with the op's own text,
 * and they are found before the command runs or come from its refusal. Progress goes to diag,
 * while the refresh summary and the unmatched lists go to standard error.
 */
#include "data_ops.h"

#include "cli.h"
#include "diag.h"
#include "numbers.h"
#include "op_failure.h"
#include "reference_order.h"
#include "refresh_source.h"
#include "share_lists.h"
#include "tables.h"
#include "tp_import.h"
#include "tp_refresh.h"

#include "gbk_bytes.h"

#include <iostream>
#include <string>

namespace cli {

namespace {

// Works in two steps: previewTpImport sorts the table's entries into new, already listed and
// repeated ones, and cmd::importTps then gets just the new records.
void importTable(UserDb &db, EditState &es, const EditOp &op)
{
    // parseDataOp lets at most 65535 through, so the cast cannot turn negative and the upper bound
    // is the one check needed.
    const int satRow = static_cast<int>(op.num[0]);
    if (satRow >= db.counts.iNumNet)
        fail(op.text, "satellite row " + std::to_string(satRow) + " does not exist (there "
                          + (db.counts.iNumNet == 1 ? std::string("is 1 satellite")
                                                    : "are " + std::to_string(db.counts.iNumNet)
                                                          + " satellites")
                          + ")");
    const std::string path = resolveTableFile(op.file);
    const TableRead table = readTableFile(path);
    if (!table.ok())
        fail(op.text, "cannot read the table " + path + ": " + table.error);
    // Skipped entries are reported before the empty check, so the reasons are shown even when the
    // op then fails because nothing was left.
    for (const SkippedEntry &s : table.skipped)
        diag(nullptr, 0, "%s: entry %d [%s] skipped: %s\n", path.c_str(), s.number,
             s.channel.c_str(), s.reason.c_str());
    // The message quotes the first skipped entry, so this needs readTableFile to give at least one
    // skipped entry whenever it succeeds without a usable one; front() on an empty list is
    // undefined.
    if (table.entries.empty())
        fail(op.text, "the table " + path + " has no entry a transponder can hold (entry "
                          + std::to_string(table.skipped.front().number) + ": "
                          + table.skipped.front().reason + ")");

    const TpImportPreview preview = previewTpImport(db, satRow, table.entries);
    diag(nullptr, 0, "%s: %d new, %d already in the list, %d repeated\n", path.c_str(),
         preview.newCount, preview.inListCount, preview.repeatedCount);
    const cmd::Result r = cmd::importTps(db, es, satRow, preview.newRecords());
    if (!r.ok())
        fail(op.text, asClause(r.verdict.why));
}

// Builds a plan of changed, new and gone transponders, narrows it to the groups the flags ask for,
// and gives plan and choice together to cmd::refreshTps.
void refreshTps(UserDb &db, EditState &es, const EditOp &op)
{
    const int satRow = static_cast<int>(op.num[0]);
    if (satRow >= db.counts.iNumNet)
        fail(op.text, "satellite row " + std::to_string(satRow) + " does not exist (there "
                          + (db.counts.iNumNet == 1 ? std::string("is 1 satellite")
                                                    : "are " + std::to_string(db.counts.iNumNet)
                                                          + " satellites")
                          + ")");
    // The row check above has to come first, because the satellite's position is read from
    // db.sats[satRow] here.
    const RefreshSource source = refreshSource(op.file, satPosition(db.sats[satRow]),
                                               kDvbSTableDir);
    if (!source.ok())
        fail(op.text, source.error);
    for (const std::string &note : source.notes)
        diag(nullptr, 0, "%s\n", note.c_str());
    const RefreshPlan plan = planTpRefresh(db, satRow, source.entries);
    // A source without a transponder in the satellite's band is refused here, before the command,
    // instead of being treated as a refresh that finds nothing.
    if (plan.noEntriesOfBand)
        fail(op.text, source.name + " lists no " + bandName(plan.band)
                          + " transponder, and satellite row " + std::to_string(satRow)
                          + " is a " + bandName(plan.band) + " satellite");
    // The flags are looked up one by one, so their order and repeats do not matter: "gc" and "cgc"
    // both choose changed and gone but not new.
    const std::vector<bool> chosen = plan.choiceOf(op.flags.find('c') != std::string::npos,
                                                   op.flags.find('n') != std::string::npos,
                                                   op.flags.find('g') != std::string::npos);
    const cmd::Result r = cmd::refreshTps(db, es, plan, chosen);
    if (!r.ok())
        fail(op.text, asClause(r.verdict.why));
    // Counted from the plan and the choice, not from the tables, so the numbers still hold after
    // the command has changed db.
    const RefreshCounts c = chosenCounts(plan, chosen);
    // Each group shows what the plan found and, in brackets, what was chosen. With the default
    // flags "cn" the gone transponders are still counted, but none is reported as deleted.
    std::cerr << "qvt-cli: " << op.text << ": " << source.name << ": " << plan.changedCount
              << " changed (" << c.changed << " updated), " << plan.newCount << " new ("
              << c.added << " added), " << plan.goneCount << " gone (" << c.deleted
              << " deleted with " << c.programsDeleted
              << (c.programsDeleted == 1 ? " program), " : " programs), ") << plan.sameCount
              << " unchanged\n";
}

// Joins the ids as network, transport stream and service, so 1, 1019 and 10301 read
// "1-1019-10301".
std::string idsText(uint16_t origNetId, uint16_t tsId, uint16_t serviceId)
{
    return std::to_string(origNetId) + "-" + std::to_string(tsId) + "-"
           + std::to_string(serviceId);
}

// What the order left unmatched, on standard error so that a dry run's difference on
// standard output stays as it is: the reference's entries that named no program, by where
// the reference names them, and the programs it did not name, by the number the list
// shows them at now that they moved.
void reportUnmatched(const UserDb &db, const EditOp &op, const RefReadResult &ref,
                     const OrderPlan &plan)
{
    if (!plan.unusedEntries.empty()) {
        const std::size_t n = plan.unusedEntries.size();
        std::cerr << "qvt-cli: " << op.text << ": " << n
                  << (n == 1 ? " reference entry matches" : " reference entries match")
                  << " no program:\n";
        // CSV and text references are located by line; for the other kind the same number is
        // labelled as a program.
        const char *where = ref.fromCsv || ref.fromText ? "line " : "program ";
        for (const int i : plan.unusedEntries) {
            const OrderRefEntry &e = ref.ref.entries[static_cast<std::size_t>(i)];
            std::cerr << "  " << where << e.line << ": " << gbk::toUtf8(e.name) << " ("
                      << idsText(e.origNetId, e.tsId, e.serviceId) << ")\n";
        }
    }
    if (!plan.unmatchedRows.empty()) {
        // Inverts plan.order, which holds the old row at each new row. For the order {2, 0, 1},
        // newRow becomes {1, 2, 0}: the program once at row 0 is now at row 1.
        std::vector<int> newRow(plan.order.size(), -1);
        for (std::size_t r = 0; r < plan.order.size(); ++r)
            newRow[plan.order[r]] = static_cast<int>(r);
        // Taken from db after the move, so it must be indexed by new row, as db.progs is below.
        const std::vector<int> numbers = share::listNumbers(db);
        const std::size_t n = plan.unmatchedRows.size();
        std::cerr << "qvt-cli: " << op.text << ": " << n
                  << (n == 1 ? " program is" : " programs are") << " not in the reference:\n";
        // unmatchedRows holds rows from before the move; using them on db.progs directly would
        // name the wrong programs.
        for (const int old : plan.unmatchedRows) {
            const int row = newRow[static_cast<std::size_t>(old)];
            const ProgRecord &p = db.progs[static_cast<std::size_t>(row)];
            std::cerr << "  number " << numbers[static_cast<std::size_t>(row)] << ": "
                      << gbk::fieldToUtf8(p.acName) << " ("
                      << (p.u8ProgType == kProgTypeTv ? "TV" : "radio") << ", "
                      << idsText(p.u16OrigNetId, p.u16TsId, p.u16ServiceId) << ")\n";
        }
    }
}

// Reads the reference, plans the whole new order, applies it, and lists what did not match only
// once the command has succeeded.
void applyReference(UserDb &db, EditState &es, const EditOp &op)
{
    // Gives the reader a way to turn UTF-8 names into GBK cut to kProgNameSize, the limit passed
    // for a program name.
    const NameEncoder encode = [](std::string_view utf8) {
        return gbk::fromUtf8Cut(utf8, kProgNameSize);
    };
    const RefReadResult ref = readOrderReference(op.file, encode);
    if (!ref.ok())
        fail(op.text, "cannot take the order of " + op.file + ": " + ref.message);
    const OrderPlan plan = planOrder(db, ref.ref,
                                     op.before ? Placement::UnmatchedBefore
                                               : Placement::UnmatchedAfter);
    diag(nullptr, 0, "%s: %d matched by key, %d by name, %zu unmatched\n", op.file.c_str(),
         plan.matchedByKey, plan.matchedByName, plan.unmatchedRows.size());
    const cmd::Result r = cmd::applyOrder(db, es, plan);
    if (!r.ok())
        fail(op.text, asClause(r.verdict.why));
    // Has to follow applyOrder, since it looks programs up at their new rows.
    reportUnmatched(db, op, ref, plan);
}

} // namespace

// Peels optional endings off the back and the satellite row off the front; what remains is the
// file name, so that a name can hold ':' without an escape.
EditOp parseDataOp(std::string_view text, EditOp::Kind kind, const char *usage)
{
    EditOp op;
    op.kind = kind;
    op.text = std::string(text);
    const std::size_t nameEnd = text.find(':');
    if (nameEnd == std::string_view::npos)
        fail(text, std::string("missing fields (") + usage + ")");
    std::string_view rest = text.substr(nameEnd + 1);

    if (kind == EditOp::Kind::TpRefresh) {
        // The flags come last and are letters only, so a SOURCE may hold ':' itself.
        const std::size_t last = rest.rfind(':');
        // A ':' at the very end has no flags after it and stays part of the source name.
        if (last != std::string_view::npos && last + 1 < rest.size()) {
            const std::string_view flags = rest.substr(last + 1);
            // For "4:Astra-19.2E:cng" the last ':' is not the first, so "cng" becomes the flags
            // and "4:Astra-19.2E" remains. In "4:gcn" the one ':' ends the row field, so "gcn" is
            // kept as the source.
            if (flags.find_first_not_of("cng") == std::string_view::npos
                && rest.find(':') != last) {
                op.flags = std::string(flags);
                rest.remove_suffix(flags.size() + 1);
            }
        }
        // Deleting gone transponders takes an explicit 'g'; leaving the flags out never implies
        // it.
        if (op.flags.empty())
            op.flags = "cn";
    }
    if (kind == EditOp::Kind::TpImport || kind == EditOp::Kind::TpRefresh) {
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos)
            fail(text, std::string("missing FILE (") + usage + ")");
        const std::string_view sat = rest.substr(0, colon);
        const ParsedNumber n = parseDecimal(sat, 0xffff);
        if (!n.ok())
            fail(text, "'" + std::string(sat) + "' is not a satellite row (field S)");
        op.num[0] = n.value;
        rest.remove_prefix(colon + 1);
    } else {
        // At most one ending is taken off: "a:before:after" gives the file "a:before" with the
        // unmatched programs after. The ':' is part of the ending, so "apply-order:after" reads a
        // file called "after".
        for (const std::string_view placement : {":after", ":before"}) {
            if (rest.size() >= placement.size()
                && rest.substr(rest.size() - placement.size()) == placement) {
                op.before = placement == ":before";
                rest.remove_suffix(placement.size());
                break;
            }
        }
    }
    // Catches a name that was empty from the start as well as one emptied above, as in
    // "apply-order::after".
    if (rest.empty())
        fail(text, std::string("missing FILE (") + usage + ")");
    op.file = std::string(rest);
    return op;
}

// The last branch takes whatever kind is left, so callers must pass just the three kinds that
// parseDataOp reads.
void applyDataOp(UserDb &db, EditState &es, const EditOp &op)
{
    if (op.kind == EditOp::Kind::TpImport)
        importTable(db, es, op);
    else if (op.kind == EditOp::Kind::TpRefresh)
        refreshTps(db, es, op);
    else
        applyReference(db, es, op);
}

} // namespace cli
