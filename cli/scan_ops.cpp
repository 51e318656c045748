/*
 * Turns the text of three edit ops into EditOp records and carries them out on the open list.
 * Parsing looks only at the text; a file is opened when the op is applied. Each apply function
 * follows the same path: read the other file or list, work out a preview or plan against the
 * current list, print its counts through diag, then hand the result to one core command. A file
 * that cannot be used, a plan that does not work out and a refused command all end in fail with
 * the op's own text, so the user sees which op stopped.
 */
#include "scan_ops.h"

#include "carry_over.h"
#include "cli.h"
#include "diag.h"
#include "list_copy.h"
#include "numbers.h"
#include "op_failure.h"
#include "positions.h"
#include "prog_import.h"
#include "scan_file.h"

#include <string>

namespace cli {

namespace {

using Kind = EditOp::Kind;

// The word after prog-import's fields that creates the satellites the file needs.
constexpr std::string_view kAddSats = "add-sats";

// Returns only when the command succeeded; a refusal becomes a Failure that carries the verdict's
// reason as part of the op's message.
void run(const EditOp &op, const cmd::Result &r)
{
    if (!r.ok())
        fail(op.text, asClause(r.verdict.why));
}

void importScan(UserDb &db, EditState &es, const EditOp &op)
{
    ScanFormat format = ScanFormat::Auto;
    // The dereference relies on parseScanOp, which stores a format name only after
    // scanFormatFromName has recognised it.
    if (!op.format.empty())
        format = *scanFormatFromName(op.format);
    const ScanRead scan = readScanFile(op.file, format);
    if (!scan.ok())
        fail(op.text, "cannot read the scan file " + op.file + ": " + scan.error);
    for (const ScanSkipped &s : scan.skipped)
        diag(nullptr, 0, "%s: entry %d [%s] skipped: %s\n", op.file.c_str(), s.number,
             s.name.c_str(), s.reason.c_str());
    // Row 0 is a real satellite, so num[1] tells whether a row was given at all; -1 stands for
    // none and passes the range check below. With 3 satellites, rows 0 to 2 are accepted.
    const int satRow = op.num[1] ? static_cast<int>(op.num[0]) : -1;
    if (satRow >= db.counts.iNumNet)
        fail(op.text, "satellite row " + std::to_string(satRow) + " does not exist");
    const ProgImportPreview preview =
        previewProgImport(db, satRow, scan.services, encodeServiceName,
                          op.addSats ? MissingSats::Create : MissingSats::Leave);
    diag(nullptr, 0, "%s: %d new, %d already in the list, %d repeated, %d without satellite\n",
         op.file.c_str(), preview.newCount, preview.inListCount, preview.repeatedCount,
         preview.noSatelliteCount);
    for (const MissingSat &m : preview.missingSats)
        diag(nullptr, 0, "%s: %d services at %s, where the list has no %s satellite%s\n",
             op.file.c_str(), m.services, positionText(m.id.position).c_str(),
             bandName(m.id.band), op.addSats ? ": created" : " (add-sats creates it)");
    // Stops only when nothing can be added and some service lacks a satellite. A file with 5 new
    // services and 2 without a satellite still brings in the 5, and one whose services are all in
    // the list already goes on without an error.
    if (preview.newCount == 0 && preview.noSatelliteCount > 0) {
        // The first service without a satellite stands for the whole file in the messages below.
        const ProgImportItem &first = [&]() -> const ProgImportItem & {
            for (const ProgImportItem &i : preview.items)
                if (i.mark == ProgImportMark::NoSatellite)
                    return i;
            return preview.items.front();
        }();
        // Tested before the plain position case, because here a satellite does exist at that
        // position, only in the other band; the general message would wrongly say there is none.
        if (first.service.position && first.otherBandSat >= 0)
            fail(op.text, std::string("the list has no ") + bandName(first.band)
                              + " satellite at " + positionText(*first.service.position)
                              + ", where the file's services are (satellite row "
                              + std::to_string(first.otherBandSat) + " there is "
                              + bandName(first.band == Band::C ? Band::Ku : Band::C)
                              + "); add a " + bandName(first.band)
                              + " satellite there, or end the op with :" + std::string(kAddSats)
                              + " to create it");
        if (first.service.position)
            fail(op.text, "the list has no satellite at " + positionText(*first.service.position)
                              + ", where the file's services are; end the op with :"
                              + std::string(kAddSats) + " to create it");
        // Reached when the service has no position, so add-sats could not help and a row must be
        // named. The hint is added only if a band can be told from the services.
        const ScanTarget target = defaultScanTarget(db, -1, scan.services);
        std::string hint;
        if (target.band)
            hint = target.satRow >= 0
                       ? "; the file's services are " + std::string(bandName(*target.band))
                             + ", as satellite row " + std::to_string(target.satRow) + " is"
                       : "; the file's services are " + std::string(bandName(*target.band))
                             + " and the list has no " + bandName(*target.band) + " satellite";
        fail(op.text, "the file names no satellite position: give the satellite row "
                      "(prog-import:FILE:S)" + hint);
    }
    run(op, cmd::importPrograms(db, es, preview.batch(preview.newOnes())));
}

void copyFromList(UserDb &db, EditState &es, const EditOp &op)
{
    auto other = newDb();
    EditState otherEs;
    // A load failure is caught and raised again with this op's text, so the message names the op
    // as well as the problem.
    try {
        loadOrFail(*other, otherEs, op.file);
    } catch (const Failure &f) {
        fail(op.text, f.what());
    }
    CopyRequest request;
    if (op.allKeys)
        request = copyAllPrograms(*other);
    else
        request.progKeys = op.keys;
    const CopyPlan plan = planCopy(db, *other, request);
    if (!plan.ok())
        fail(op.text, asClause(plan.error));
    diag(nullptr, 0, "%s: %zu programs, %zu new transponders, %zu new satellites, %d already "
                     "here\n",
         op.file.c_str(), plan.batch.progs.size(), plan.batch.tps.size(),
         plan.batch.sats.size(), plan.progsAlreadyHere);
    run(op, cmd::importPrograms(db, es, plan.batch));
}

void carryOverFrom(UserDb &db, EditState &es, const EditOp &op)
{
    auto old = newDb();
    auto base = newDb();
    // Both loads share this edit state, and nothing reads it afterwards.
    EditState scratch;
    try {
        loadOrFail(*old, scratch, op.file);
        if (!op.file2.empty())
            loadOrFail(*base, scratch, op.file2);
    } catch (const Failure &f) {
        fail(op.text, f.what());
    }
    // Without BASE a null pointer is passed, not the unloaded list, so that a missing base is not
    // taken for an empty one.
    const CarryPlan plan = planCarryOver(db, *old, op.file2.empty() ? nullptr : base.get(),
                                         op.before ? CarryPlacement::NewBefore
                                                   : CarryPlacement::NewAfter);
    diag(nullptr, 0, "%s: %d matched by ids, %d by transponder, %d by name; %zu renamed, %zu "
                     "deleted, %zu new, %zu gone\n",
         op.file.c_str(), plan.matchedByIds, plan.matchedByTpService, plan.matchedByName,
         plan.renamedRows.size(), plan.deletedRows.size(), plan.newRows.size(),
         plan.goneOldRows.size());
    run(op, cmd::carryOver(db, es, plan));
}

} // namespace

EditOp parseScanOp(std::string_view text, EditOp::Kind kind, const char *usage)
{
    EditOp op;
    // The kind comes from the caller; the word before the colon is not compared with it.
    op.kind = kind;
    op.text = std::string(text);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        fail(text, std::string("missing fields (") + usage + ")");
    std::vector<std::string> parts = splitEscaped(text, text.substr(colon + 1));
    // Covers an op that ends at its first colon, such as "copy-from:", as well as one with an
    // empty first field.
    if (parts.empty() || parts[0].empty())
        fail(text, std::string("missing FILE (") + usage + ")");
    op.file = parts[0];

    switch (kind) {
    case Kind::ProgImport:
        // Taken off first, so that the field count and the last-field test below see only S and
        // FORMAT. "prog-import:a.conf:2:vdr:add-sats" leaves a.conf, 2 and vdr. The size test
        // keeps a FILE named add-sats a file.
        if (parts.size() > 1 && parts.back() == kAddSats) {
            op.addSats = true;
            parts.pop_back();
        }
        if (parts.size() > 3)
            fail(text, std::string("too many fields (") + usage + ")");
        for (std::size_t i = 1; i < parts.size(); ++i) {
            // A format name counts only in the last place; anything else must be the row, and only
            // directly after FILE.
            if (const auto f = scanFormatFromName(parts[i]); f && i + 1 == parts.size()) {
                op.format = parts[i];
                continue;
            }
            if (i != 1)
                fail(text, "unknown format '" + parts[i] + "' (dvbv5, channel, zap, vdr)");
            const ParsedNumber n = parseDecimal(parts[i], 0xffff);
            if (!n.ok())
                fail(text, "'" + parts[i] + "' is neither a satellite row (S) nor a format "
                                            "(dvbv5, channel, zap, vdr)");
            op.num[0] = n.value;
            op.num[1] = 1;   // S given
        }
        break;
    case Kind::CopyFrom:
        if (parts.size() != 2)
            fail(text, std::string("copy-from takes FILE and KEYS (") + usage + ")");
        if (parts[1] == "all") {
            op.allKeys = true;
        } else {
            std::string_view keys = parts[1];
            // Takes one key per pass: "3,17" gives 3, then 17. Without a further comma substr
            // takes the rest and the view becomes empty, which ends the loop. Order and repeats
            // are kept as typed.
            while (!keys.empty()) {
                const std::size_t comma = keys.find(',');
                const std::string_view key = keys.substr(0, comma);
                const ParsedNumber n = parseDecimal(key, 0xffff);
                if (!n.ok())
                    fail(text, "'" + std::string(key) + "' is not a program key (KEYS: keys "
                                                        "separated by ',', or all)");
                op.keys.push_back(n.value);
                keys = comma == std::string_view::npos ? std::string_view()
                                                       : keys.substr(comma + 1);
            }
            if (op.keys.empty())
                fail(text, "no program keys given (KEYS: keys separated by ',', or all)");
        }
        break;
    default:
        // Only the last field is read as the placement, so "carry-over:old:after:after" still
        // names a BASE called after.
        if (parts.size() > 1 && (parts.back() == "after" || parts.back() == "before")) {
            op.before = parts.back() == "before";
            parts.pop_back();
        }
        if (parts.size() > 2)
            fail(text, std::string("too many fields (") + usage + ")");
        if (parts.size() == 2) {
            // Refused because carryOverFrom reads an empty file2 as no BASE given.
            if (parts[1].empty())
                fail(text, std::string("empty BASE (") + usage + ")");
            op.file2 = parts[1];
        }
        break;
    }
    return op;
}

// As in parseScanOp, the default case is carry-over, so a new kind needs its own case in both
// switches.
void applyScanOp(UserDb &db, EditState &es, const EditOp &op)
{
    switch (op.kind) {
    case Kind::ProgImport: importScan(db, es, op); break;
    case Kind::CopyFrom: copyFromList(db, es, op); break;
    default: carryOverFrom(db, es, op); break;
    }
}

} // namespace cli
