#pragma once
// Commands on many programs at once: rename by a rule, set one field, keep only or delete
// the programs the list shows. Each works on a scope the user chooses (the selected
// programs or every program of the list's view), is planned first so a front end can show
// what will change, and is then one command of the table like any other (commands.h).

#include "commands.h"
#include "userdb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmd {

// ---- scope ------------------------------------------------------------------------------

// The programs a bulk command works on.
struct ProgScope
{
    bool wholeView = true;        // every program of the list's view (ProgView of es)
    std::vector<uint32_t> keys;   // otherwise: these program keys

    static ProgScope shown() { return {}; }
    static ProgScope selected(std::span<const uint32_t> keys)
    {
        return {false, std::vector<uint32_t>(keys.begin(), keys.end())};
    }
};

// The rows (table order, each once) of the programs in scope. A key names the first
// program carrying it; keys that name nothing are skipped.
std::vector<int> scopeRows(const UserDb &db, const EditState &es, const ProgScope &scope);

// ---- rename -----------------------------------------------------------------------------

// Rewrites a name's text. makeNameReplacer builds the find/replace one both front ends use;
// a default one leaves every name as it is.
class NameReplacer
{
public:
    struct Rule;   // the compiled find/replace

    NameReplacer() = default;
    explicit NameReplacer(std::shared_ptr<const Rule> rule) : m_rule(std::move(rule)) {}

    explicit operator bool() const { return m_rule != nullptr; }
    // The name (UTF-8) after the find/replace.
    std::string operator()(const std::string &utf8) const;
    const Rule *rule() const { return m_rule.get(); }

private:
    std::shared_ptr<const Rule> m_rule;
};

// A find/replace rule, or why the pattern cannot be one.
struct ReplacerBuild
{
    NameReplacer replacer;
    std::string error;   // empty when the rule was built

    bool ok() const { return error.empty(); }
};

// find is plain text or, with regex, a regular expression in RE2's syntax (. * + ? {m,n} []
// () | ^ $ \d \s \w \b, (?:...), POSIX classes like [[:digit:]]), matched over the name's
// characters in time that grows with the name's length only: no backreferences (\1) and no
// lookaround ((?=...), (?<=...)) in the pattern, which need backtracking. Every match is
// replaced, an empty one too. In a regex's replace text \1 to \9 or $1 to $9 stand for
// the captures, \0 or $0 for the whole match, two backslashes for one and two dollars for
// one; plain text is replaced as written. ignoreCase ignores the case of ASCII letters in
// plain text, of every letter with a case in a regex. An empty find replaces nothing. A
// pattern RE2 refuses gives error, a sentence for the user with RE2's reason.
ReplacerBuild makeNameReplacer(std::string_view find, std::string_view replace, bool regex,
                               bool ignoreCase);

enum class LetterCase { Keep, Upper, Lower };

// What happens to each name, in this order: the find/replace, trimming the spaces at both
// ends, collapsing runs of spaces into one, the case of the Latin letters (A-Z), and last
// the prefix and suffix as written.
struct RenameRule
{
    NameReplacer replace;   // none: the name as it is
    bool trim = false;
    bool collapseSpaces = false;
    LetterCase letterCase = LetterCase::Keep;
    std::string prefix;     // UTF-8
    std::string suffix;     // UTF-8
};

// How names go between the file's GBK bytes and the rule's UTF-8 text: the front end's
// own converter.
struct NameCodec
{
    // GBK bytes to UTF-8; bytes that are not GBK become U+FFFD.
    std::function<std::string(std::string_view gbk)> toUtf8;
    // UTF-8 to GBK; false, with the first character GBK has no code for, when one has none.
    std::function<bool(std::string_view utf8, std::string &gbk, char32_t &lacking)> toGbk;

    // The names planRename has decoded with this codec, by table row, each checked against
    // the row's bytes before it is used again: a preview recomputed on every keystroke
    // decodes each name once. A copy starts without them; one codec serves one thread.
    class Decoded
    {
    public:
        struct Names;

        Decoded();
        Decoded(const Decoded &);
        Decoded &operator=(const Decoded &);
        Decoded(Decoded &&) noexcept;
        Decoded &operator=(Decoded &&) noexcept;
        ~Decoded();

        Names &names() const;

    private:
        mutable std::unique_ptr<Names> m_names;
    };
    Decoded decoded;
};

enum class RenameStatus {
    Same,         // the rule leaves the name as it is
    Renamed,      // the new name will be stored
    Empty,        // refused: the name would become empty
    TooLong,      // refused: the name needs more bytes in GBK than the record holds
    Unencodable,  // refused: the name holds a character GBK has no code for
};

struct RenameRow
{
    int row = 0;              // table row
    uint32_t key = 0;         // program key
    std::string oldName;      // UTF-8
    std::string newName;      // UTF-8
    std::string newBytes;     // GBK, what Renamed stores
    RenameStatus status = RenameStatus::Same;
    char32_t lacking = 0;     // Unencodable: the character
    std::size_t byteCount = 0;  // TooLong: the bytes the name needs

    bool refused() const
    {
        return status != RenameStatus::Same && status != RenameStatus::Renamed;
    }
};

// The old and new name of every program in scope, in table order.
struct RenamePlan
{
    std::vector<RenameRow> rows;
    int renamed = 0;   // rows that change
    int refused = 0;   // rows that would change but cannot
};

RenamePlan planRename(const UserDb &db, const EditState &es, const ProgScope &scope,
                      const RenameRule &rule, const NameCodec &codec);
// Why a row is refused, one English sentence naming the program; empty for the others.
std::string renameRefusalText(const RenameRow &row);

// At least one name changes.
Verdict canRenamePrograms(const RenamePlan &plan);
// Stores the new names of the plan's Renamed rows (refused rows keep theirs) and marks
// those programs edited, as the program dialog does. The plan must have been made on
// these tables.
Result renamePrograms(UserDb &db, EditState &es, const RenamePlan &plan);

// ---- set a field ------------------------------------------------------------------------

enum class ProgField {
    Type, ServiceType, CaSystemId, VideoPid, Audio1Pid, Audio2Pid, PcrPid, PmtPid,
};

struct ProgFieldInfo
{
    ProgField field;
    const char *name;    // as qvt-cli dump names it: "u16CaSystemId"
    const char *title;   // the program list's column title: "CA System ID"
    uint32_t max;
};

// The fields a bulk command can set, in the list's column order.
std::span<const ProgFieldInfo> settableProgFields();
const ProgFieldInfo *findProgField(std::string_view name);
const ProgFieldInfo &progFieldInfo(ProgField field);
uint32_t progFieldValue(const ProgRecord &p, ProgField field);

struct SetFieldPlan
{
    int inScope = 0;
    std::vector<int> changedRows;   // rows whose field differs from the value, table order
    // A type change: how many more programs of the new type the file can hold.
    int room = -1;
    Verdict verdict;   // canSetField's answer
};

// What setField would change. A type is 1 (TV) or 2 (radio); the type limits of a file
// (6500 TV, 1470 radio) refuse a change that takes more programs to a type than it has
// room for, saying how many fit.
SetFieldPlan planSetField(const UserDb &db, const EditState &es, const ProgScope &scope,
                          ProgField field, uint32_t value);
Verdict canSetField(const UserDb &db, const EditState &es, const ProgScope &scope,
                    ProgField field, uint32_t value);
// Sets the field of every program in scope that differs, marks those programs edited (as
// the program dialog does: a service type set gets the edited bit too) and moves them
// between the TV and radio counts when the type changes. Programs keep their rows.
Result setField(UserDb &db, EditState &es, const ProgScope &scope, ProgField field,
                uint32_t value);

// ---- keep only / delete what the list shows ---------------------------------------------

struct ShownPlan
{
    int shown = 0;      // programs of the view
    int hidden = 0;     // the other programs
    int deleted = 0;    // programs the command removes
    int kept = 0;       // programs that stay
    // With the clean-up: satellites that lose their last program (with all their
    // transponders), and elsewhere the transponders that lose their last program. Records
    // that held no program before stay.
    int emptiedTps = 0;
    int emptiedSats = 0;
};

ShownPlan planShown(const UserDb &db, const EditState &es, bool keepShown);
// Keep: the view shows some programs and hides some; delete: the view shows some.
Verdict canKeepShown(const UserDb &db, const EditState &es);
Verdict canDeleteShown(const UserDb &db, const EditState &es);
// Removes the programs the view hides (keepShown) or shows, renumbers the keys, and with
// removeEmptied the satellites and transponders it leaves without programs (planShown). A list filter
// on a removed record becomes "all"; one on a later satellite follows it.
Result keepShown(UserDb &db, EditState &es, bool removeEmptied);
Result deleteShown(UserDb &db, EditState &es, bool removeEmptied);

} // namespace cmd
