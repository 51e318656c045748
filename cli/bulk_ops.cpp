/*
 * Turns the text of a bulk edit (rename, set a field, keep or delete the shown programs) into an
 * EditOp, and applies such an op to the database. parseBulkOp checks what can be judged from the
 * text alone; applyBulkOp then asks the core for a plan or a verdict before it runs the command.
 * Refusals that mean there is nothing to change pass quietly, while others reach fail() with the
 * core's sentence reshaped by asPart(). The parsers count on fail() not returning, as they use the
 * checked value right after it.
 */
#include "bulk_ops.h"

#include "cli.h"
#include "name_codec.h"
#include "numbers.h"
#include "op_failure.h"

#include <iostream>
#include <string>
#include <vector>

namespace cli {

namespace {

using Kind = EditOp::Kind;

// The core's sentence, lower-cased and without its full stop, after the op.
std::string asPart(std::string why)
{
    if (!why.empty() && why.back() == '.')
        why.pop_back();
    // Tested for emptiness again because a lone "." is empty by now. Only an ASCII capital is
    // changed.
    if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z')
        why[0] = static_cast<char>(why[0] - 'A' + 'a');
    return why;
}

// True for the empty string as well, so an empty field reads as no flags. Repeated letters pass
// too.
bool isFlags(const std::string &word)
{
    return word.find_first_not_of("ritcul") == std::string::npos;
}

// An empty word means the same as "view". Otherwise each piece between commas must be a decimal
// number up to 65535; the keys keep their order, and repeats are passed on.
cmd::ProgScope readScope(std::string_view op, const std::string &word)
{
    if (word.empty() || word == "view")
        return cmd::ProgScope::shown();
    std::vector<uint32_t> keys;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = word.find(',', start);
        // For "12,7" the first comma is at 2, which gives "12"; then start is 3, no comma follows,
        // and the rest, "7", is the last key.
        const std::string key = word.substr(start, comma == std::string::npos ? comma
                                                                                : comma - start);
        const ParsedNumber k = parseDecimal(key, 0xffff);
        if (!k.ok())
            fail(op, "'" + word + "' is no scope: write 'view' or program keys K,K,...");
        keys.push_back(k.value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return cmd::ProgScope::selected(keys);
}

EditOp parseRename(std::string_view text, std::vector<std::string> parts)
{
    EditOp op;
    op.kind = Kind::Rename;
    op.text = std::string(text);
    // parts: "rename", FIND, REPLACE, then FLAGS and SCOPE (FLAGS alone when it is made of
    // flag letters; an empty field stands for none).
    if (parts.size() < 3 || parts.size() > 5)
        fail(text, "rename takes FIND, REPLACE and optionally FLAGS and SCOPE "
                   "(rename:FIND:REPLACE[:FLAGS][:SCOPE])");
    // With four parts the last may be either: "rename:A:B:it" gives flags, while "rename:A:B:view"
    // gives a scope because v is no flag letter. A scope is "view" or numbers, so the two can't be
    // confused.
    std::string flags;
    std::string scope;
    if (parts.size() == 5) {
        flags = parts[3];
        scope = parts[4];
    } else if (parts.size() == 4) {
        (isFlags(parts[3]) ? flags : scope) = parts[3];
    }
    // Can fail only in the five-part form; with four parts a word that is not all flag letters
    // went to the scope, which readScope() judges.
    if (!isFlags(flags))
        fail(text, "unknown flag in '" + flags + "' (flags: r regex, i ignore case, t trim, "
                   "c collapse spaces, u upper case, l lower case)");
    const auto has = [&](char f) { return flags.find(f) != std::string::npos; };
    if (has('u') && has('l'))
        fail(text, "flags u and l exclude each other");
    // Built at parse time, so a pattern that makeNameReplacer refuses fails before the op is
    // applied.
    cmd::ReplacerBuild build = cmd::makeNameReplacer(parts[1], parts[2], has('r'), has('i'));
    if (!build.ok())
        fail(text, asPart(build.error));
    op.rename.replace = std::move(build.replacer);
    op.rename.trim = has('t');
    op.rename.collapseSpaces = has('c');
    op.rename.letterCase = has('u') ? cmd::LetterCase::Upper
        : has('l')                  ? cmd::LetterCase::Lower
                                    : cmd::LetterCase::Keep;
    op.scope = readScope(text, scope);
    return op;
}

EditOp parseSet(std::string_view text, const std::vector<std::string> &parts)
{
    EditOp op;
    op.kind = Kind::SetField;
    op.text = std::string(text);
    if (parts.size() < 2 || parts.size() > 3)
        fail(text, "set takes FIELD=VALUE and optionally SCOPE (set:FIELD=VALUE[:SCOPE])");
    const std::string &setting = parts[1];
    const std::size_t eq = setting.find('=');
    if (eq == std::string::npos)
        fail(text, "'" + setting + "' is not FIELD=VALUE");
    const std::string name = setting.substr(0, eq);
    const std::string value = setting.substr(eq + 1);
    const cmd::ProgFieldInfo *info = cmd::findProgField(name);
    if (!info) {
        std::string names;
        for (const cmd::ProgFieldInfo &f : cmd::settableProgFields())
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        fail(text, "set cannot set '" + name + "' (fields: " + names + ")");
    }
    op.field = info->field;
    // Lowered only for the comparison with tv and radio; the messages below quote the value as
    // typed.
    std::string lower = value;
    for (char &c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (info->field == cmd::ProgField::Type && (lower == "tv" || lower == "radio")) {
        op.value = lower == "tv" ? kProgTypeTv : kProgTypeRadio;
    } else {
        // A type is checked for its meaning below, after the byte it is stored in.
        const bool type = info->field == cmd::ProgField::Type;
        // For the type, "3" passes the 0xff bound and gets the message about TV and radio, while
        // "300" is reported as out of range (0..255).
        const ParsedNumber v = parseDecimal(value, type ? 0xff : info->max);
        if (v.status == ParsedNumber::Status::NotANumber)
            fail(text, "'" + value + "' is not a decimal number" + (info->field
                       == cmd::ProgField::Type ? std::string(" (nor TV or Radio)") : ""));
        if (v.status == ParsedNumber::Status::OutOfRange)
            fail(text, value + " is out of range for " + name + " (0.."
                           + std::to_string(type ? 0xff : info->max) + ")");
        op.value = v.value;
        if (info->field == cmd::ProgField::Type && op.value != kProgTypeTv
            && op.value != kProgTypeRadio)
            fail(text, "a program is a TV (1) or a radio (2) program, not type " + value);
    }
    op.scope = readScope(text, parts.size() == 3 ? parts[2] : std::string());
    return op;
}

// A pattern has backslashes of its own (\d, \1, \\): in a rename only "\:" is the op's
// escape, every other backslash is left to the pattern.
std::vector<std::string> splitPattern(std::string_view text)
{
    // Starts with one empty part so that back() is valid; each unescaped colon opens the next.
    // "rename:a\:b:\d" becomes "rename", "a:b" and "\d".
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':') {
            parts.emplace_back();
        } else if (c == '\\' && i + 1 < text.size()) {
            // A backslash and the character after it are consumed as a pair. So in "\\:" both
            // backslashes are kept and the colon, not escaped, splits. A backslash at the very end
            // is kept by the last branch.
            if (text[i + 1] != ':')
                parts.back() += c;
            parts.back() += text[++i];
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

EditOp parseBulkOp(std::string_view text, EditOp::Kind kind)
{
    if (kind == Kind::Rename)
        return parseRename(text, splitPattern(text));
    std::vector<std::string> parts = splitEscaped(text, text);
    if (kind == Kind::SetField)
        return parseSet(text, parts);
    EditOp op;
    op.kind = kind;
    op.text = std::string(text);
    if (parts.size() > 2 || (parts.size() == 2 && parts[1] != "clean"))
        fail(text, parts[0] + " takes nothing or 'clean' (" + parts[0] + "[:clean])");
    // A second part can only be "clean" here, so its presence is enough.
    op.clean = parts.size() == 2;
    return op;
}

void applyBulkOp(UserDb &db, EditState &es, const EditOp &op)
{
    switch (op.kind) {
    case Kind::Rename: {
        const cmd::RenamePlan plan = cmd::planRename(db, es, op.scope, op.rename, nameCodec());
        // A refused row only causes a warning; the other names in the plan are still changed.
        for (const cmd::RenameRow &row : plan.rows) {
            if (row.refused())
                std::cerr << "qvt-cli: " << op.text << ": warning: "
                          << asPart(cmd::renameRefusalText(row)) << "; name kept\n";
        }
        // A rule that changes no name is no failure for a script.
        if (plan.renamed > 0) {
            const cmd::Result r = cmd::renamePrograms(db, es, plan);
            if (!r.ok())
                fail(op.text, asPart(r.verdict.why));
        }
        break;
    }
    case Kind::SetField: {
        // Asked first so that "nothing to do" can be told from a real refusal; setField() gives
        // its own verdict, which is checked too.
        const cmd::Verdict v = cmd::canSetField(db, es, op.scope, op.field, op.value);
        // Nothing chosen, or nothing that differs: nothing to change.
        if (v.refusal == cmd::Refusal::NoSuchRecord || v.refusal == cmd::Refusal::SamePlace)
            break;
        if (!v)
            fail(op.text, asPart(v.why));
        const cmd::Result r = cmd::setField(db, es, op.scope, op.field, op.value);
        if (!r.ok())
            fail(op.text, asPart(r.verdict.why));
        break;
    }
    case Kind::KeepView:
    case Kind::DeleteView: {
        const bool keep = op.kind == Kind::KeepView;
        const cmd::Verdict v = keep ? cmd::canKeepShown(db, es) : cmd::canDeleteShown(db, es);
        // The view shows every program (keep) or none (delete): nothing to delete.
        if (v.refusal == cmd::Refusal::SamePlace || v.refusal == cmd::Refusal::NoSuchRecord)
            break;
        if (!v)
            fail(op.text, asPart(v.why));
        const cmd::Result r = keep ? cmd::keepShown(db, es, op.clean)
                                   : cmd::deleteShown(db, es, op.clean);
        if (!r.ok())
            fail(op.text, asPart(r.verdict.why));
        break;
    }
    // Other kinds are left alone here, without an error.
    default:
        break;
    }
}

} // namespace cli
