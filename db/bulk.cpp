#include "bulk.h"

#include "operations.h"
#include "queries.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstring>
#include <memory>

#include <re2/re2.h>

namespace cmd {

namespace {

Verdict refuse(Refusal r, std::string why)
{
    return Verdict{r, std::move(why)};
}

std::string n(long v)
{
    return std::to_string(v);
}

std::string programs(long count)
{
    return count == 1 ? std::string("1 program") : n(count) + " programs";
}

// ---- UTF-8 <-> characters ---------------------------------------------------------------

// Names are short; the rule works on whole characters so that '.' or a trim never splits
// one. Malformed UTF-8 (a front end's converter never gives it) becomes U+FFFD.
std::wstring widen(std::string_view s)
{
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool good = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; good && k < len; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            good = (t & 0xc0) == 0x80;
            cp = (cp << 6) | (t & 0x3f);
        }
        if (!good) {
            out += static_cast<wchar_t>(0xfffd);
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string narrow(std::wstring_view w)
{
    std::string out;
    out.reserve(w.size());
    for (const wchar_t wc : w) {
        auto cp = static_cast<char32_t>(wc);
        if (cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            cp = 0xfffd;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }
    return out;
}

wchar_t foldAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool isSpace(wchar_t c)
{
    // The ideographic space is what a Chinese input method types.
    return c == L' ' || c == L'\t' || c == static_cast<wchar_t>(0x3000);
}

std::string trimmedWhy(const char *what)
{
    std::string why = what;
    while (!why.empty() && (why.back() == '.' || why.back() == ' '))
        why.pop_back();
    return why;
}

std::array<int32_t, 0x10000> *firstRowsOf(const UserDb &db,
                                          std::unique_ptr<std::array<int32_t, 0x10000>> &store)
{
    store = std::make_unique<std::array<int32_t, 0x10000>>();
    store->fill(-1);
    for (int r = db.numProgs() - 1; r >= 0; --r)
        (*store)[db.progs[static_cast<std::size_t>(r)].u16ProgIndex] = r;
    return store.get();
}

} // namespace

// ---- scope ------------------------------------------------------------------------------

std::vector<int> scopeRows(const UserDb &db, const EditState &es, const ProgScope &scope)
{
    std::vector<int> rows;
    const int count = db.numProgs();
    if (scope.wholeView) {
        const ProgView view(db, es);
        for (int r = 0; r < count; ++r) {
            if (view.contains(db.progs[static_cast<std::size_t>(r)]))
                rows.push_back(r);
        }
        return rows;
    }
    std::unique_ptr<std::array<int32_t, 0x10000>> store;
    const auto &first = *firstRowsOf(db, store);
    std::vector<uint8_t> taken(static_cast<std::size_t>(count), 0);
    for (const uint32_t k : scope.keys) {
        if (k > 0xffff || first[k] < 0 || taken[static_cast<std::size_t>(first[k])])
            continue;
        taken[static_cast<std::size_t>(first[k])] = 1;
        rows.push_back(first[k]);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// ---- rename -----------------------------------------------------------------------------

// The compiled find/replace. Plain text works on characters (wide), so that a match never
// splits a Chinese character. A regular expression works on the name's UTF-8 text, which is
// what RE2 reads; it matches whole characters there too ('.' and classes take a character).
struct NameReplacer::Rule
{
    // A piece of the replace text: text as written (UTF-8), or a capture of the match (0
    // the whole match).
    struct Piece
    {
        std::string text;
        int capture = -1;
    };

    bool ignoreCase = false;
    std::wstring find;                  // plain text
    std::wstring replace;               // plain text
    // or a regular expression with its replace text
    std::unique_ptr<re2::RE2> regex;
    std::vector<Piece> pieces;
    int captures = 1;                   // the match and the captures the pieces use

    // Writes the rewritten name to out and says true when something matched; leaves out as
    // it was when nothing did. utf8 is the same name as chars.
    bool apply(std::wstring_view chars, std::string_view utf8, std::wstring &out,
               std::string &work) const
    {
        if (!regex)
            return applyText(chars, out);
        if (!applyRegex(utf8, work))
            return false;
        out = widen(work);
        return true;
    }

private:
    bool applyText(std::wstring_view name, std::wstring &out) const
    {
        const auto same = [this](wchar_t a, wchar_t b) {
            return ignoreCase ? foldAscii(a) == foldAscii(b) : a == b;
        };
        auto at = std::search(name.begin(), name.end(), find.begin(), find.end(), same);
        if (at == name.end())
            return false;
        out.clear();
        auto from = name.begin();
        while (at != name.end()) {
            out.append(from, at);
            out += replace;
            from = at + static_cast<std::ptrdiff_t>(find.size());
            at = std::search(from, name.end(), find.begin(), find.end(), same);
        }
        out.append(from, name.end());
        return true;
    }

    // Every match, left to right, each searched where the last one ended. An empty match
    // is replaced too, and the search then goes on one character further, so "x*" puts
    // its replacement between all characters and a match may follow right after a longer
    // one. Each search sees the whole name, so '^' holds only at its start and \b looks at
    // the character before.
    bool applyRegex(std::string_view text, std::string &out) const
    {
        const re2::StringPiece whole(text.data(), text.size());
        std::array<re2::StringPiece, 10> groups;
        std::size_t pos = 0;
        std::size_t tail = 0;
        bool matched = false;
        while (pos <= text.size()
               && regex->Match(whole, pos, text.size(), re2::RE2::UNANCHORED, groups.data(),
                               captures)) {
            if (!matched)
                out.clear();
            matched = true;
            const auto begin = static_cast<std::size_t>(groups[0].data() - text.data());
            const std::size_t end = begin + groups[0].size();
            out.append(text.substr(tail, begin - tail));
            for (const Piece &piece : pieces) {
                if (piece.capture < 0)
                    out += piece.text;
                else if (piece.capture < captures && groups[piece.capture].data())
                    out.append(groups[piece.capture].data(), groups[piece.capture].size());
            }
            tail = end;
            pos = end > begin ? end : end + utf8Length(text, end);
        }
        if (matched)
            out.append(text.substr(tail));
        return matched;
    }

    // The bytes of the character at i; 1 past the end, so a search there stops.
    static std::size_t utf8Length(std::string_view s, std::size_t i)
    {
        if (i >= s.size())
            return 1;
        std::size_t len = 1;
        while (i + len < s.size() && (static_cast<unsigned char>(s[i + len]) & 0xc0) == 0x80)
            ++len;
        return len;
    }
};

namespace {

// The user's replace text: \1 to \9 or $1 to $9 the captures, \0 or $0 the whole match, two
// backslashes one backslash and two dollars one dollar; everything else stands as written.
std::vector<NameReplacer::Rule::Piece> replacePieces(std::string_view replace)
{
    std::vector<NameReplacer::Rule::Piece> pieces;
    const auto text = [&pieces]() -> std::string & {
        if (pieces.empty() || pieces.back().capture >= 0)
            pieces.emplace_back();
        return pieces.back().text;
    };
    for (std::size_t i = 0; i < replace.size(); ++i) {
        const char c = replace[i];
        const char next = i + 1 < replace.size() ? replace[i + 1] : '\0';
        if ((c == '\\' || c == '$') && next >= '0' && next <= '9') {
            pieces.push_back({{}, next - '0'});
            ++i;
        } else if ((c == '\\' || c == '$') && next == c) {
            text() += c;
            ++i;
        } else {
            text() += c;
        }
    }
    return pieces;
}

// RE2's reason, with what the user most likely meant where it is a construct RE2 does not
// take (it never backtracks, so it has no backreferences and no lookaround).
std::string patternError(const re2::RE2 &re)
{
    std::string why = re.error();
    const std::string &arg = re.error_arg();
    if (re.error_code() == re2::RE2::ErrorBadEscape && arg.size() == 2 && arg[1] >= '0'
        && arg[1] <= '9')
        why += " (a pattern cannot refer back to a capture; the replace text can, as "
               + arg + ")";
    else if (arg == "(?=" || arg == "(?!")
        why += " (lookahead is not supported)";
    else if (arg == "(?<")
        why += " (lookbehind is not supported; a named capture is written (?P<name>...))";
    return why;
}

} // namespace

std::string NameReplacer::operator()(const std::string &utf8) const
{
    if (!m_rule)
        return utf8;
    // Text that is not UTF-8 is read as it is shown: U+FFFD for each bad byte.
    const std::wstring chars = widen(utf8);
    std::wstring out;
    std::string work;
    return m_rule->apply(chars, narrow(chars), out, work) ? narrow(out) : utf8;
}

ReplacerBuild makeNameReplacer(std::string_view find, std::string_view replace, bool regex,
                               bool ignoreCase)
{
    ReplacerBuild build;
    if (find.empty())
        return build;
    auto rule = std::make_shared<NameReplacer::Rule>();
    rule->ignoreCase = ignoreCase;
    if (regex) {
        re2::RE2::Options options;
        options.set_log_errors(false);
        options.set_case_sensitive(!ignoreCase);
        // Malformed UTF-8 in the pattern is read as U+FFFD, as the names are.
        const std::string pattern = narrow(widen(find));
        rule->regex = std::make_unique<re2::RE2>(pattern, options);
        if (!rule->regex->ok()) {
            build.error = "The regular expression \"" + std::string(find) + "\" is not valid: "
                + trimmedWhy(patternError(*rule->regex).c_str()) + ".";
            return build;
        }
        rule->pieces = replacePieces(narrow(widen(replace)));
        int used = 0;
        for (const NameReplacer::Rule::Piece &piece : rule->pieces)
            used = std::max(used, piece.capture);
        // A capture the pattern does not have is empty, as one that did not take part.
        rule->captures = 1 + std::min(used, rule->regex->NumberOfCapturingGroups());
    } else {
        rule->find = widen(find);
        rule->replace = widen(replace);
    }
    build.replacer = NameReplacer(std::move(rule));
    return build;
}

// ---- decoded names ----------------------------------------------------------------------

struct NameCodec::Decoded::Names
{
    struct Name
    {
        std::string bytes;     // the record's name bytes it was decoded from
        std::string utf8;
        std::wstring chars;
        bool roundTrips = false;   // chars give utf8 again, byte for byte
        bool filled = false;
    };
    std::vector<Name> rows;

    // Room for the rows of a table of count rows, made at once.
    void fit(int count)
    {
        if (rows.size() < static_cast<std::size_t>(count))
            rows.resize(static_cast<std::size_t>(count));
    }

    // row < the count given to fit.
    const Name &at(int row, std::string_view bytes, const NameCodec &codec)
    {
        Name &name = rows[static_cast<std::size_t>(row)];
        if (!name.filled || name.bytes != bytes) {
            name.bytes.assign(bytes);
            name.utf8 = codec.toUtf8(bytes);
            name.chars = widen(name.utf8);
            name.roundTrips = narrow(name.chars) == name.utf8;
            name.filled = true;
        }
        return name;
    }
};

NameCodec::Decoded::Decoded() = default;
NameCodec::Decoded::Decoded(const Decoded &) {}
NameCodec::Decoded &NameCodec::Decoded::operator=(const Decoded &other)
{
    // The conversions it was decoded with may be replaced along with it.
    if (this != &other)
        m_names.reset();
    return *this;
}
NameCodec::Decoded::Decoded(Decoded &&) noexcept = default;
NameCodec::Decoded &NameCodec::Decoded::operator=(Decoded &&) noexcept = default;
NameCodec::Decoded::~Decoded() = default;

NameCodec::Decoded::Names &NameCodec::Decoded::names() const
{
    if (!m_names)
        m_names = std::make_unique<Names>();
    return *m_names;
}

namespace {

// The rule's steps up to the prefix and suffix, on characters; utf8 is the same name as
// chars. work and bytes are scratch buffers kept between names.
void applyRule(const RenameRule &rule, std::wstring_view chars, std::string_view utf8,
               std::wstring &out, std::wstring &work, std::string &bytes)
{
    const NameReplacer::Rule *replace = rule.replace.rule();
    if (replace && replace->apply(chars, utf8, work, bytes))
        out.swap(work);
    else
        out.assign(chars);
    if (rule.trim) {
        std::size_t b = 0;
        std::size_t e = out.size();
        while (b < e && isSpace(out[b]))
            ++b;
        while (e > b && isSpace(out[e - 1]))
            --e;
        out.erase(e);
        out.erase(0, b);
    }
    if (rule.collapseSpaces) {
        const auto dup = std::unique(out.begin(), out.end(), [](wchar_t a, wchar_t b) {
            return a == L' ' && b == L' ';
        });
        out.erase(dup, out.end());
    }
    if (rule.letterCase != LetterCase::Keep) {
        const bool upper = rule.letterCase == LetterCase::Upper;
        for (wchar_t &c : out) {
            if (upper && c >= L'a' && c <= L'z')
                c = static_cast<wchar_t>(c - L'a' + L'A');
            else if (!upper && c >= L'A' && c <= L'Z')
                c = static_cast<wchar_t>(c - L'A' + L'a');
        }
    }
}

} // namespace

RenamePlan planRename(const UserDb &db, const EditState &es, const ProgScope &scope,
                      const RenameRule &rule, const NameCodec &codec)
{
    RenamePlan plan;
    const std::vector<int> rows = scopeRows(db, es, scope);
    plan.rows.reserve(rows.size());
    NameCodec::Decoded::Names &decoded = codec.decoded.names();
    decoded.fit(db.numProgs());
    const bool framed = !rule.prefix.empty() || !rule.suffix.empty();
    std::wstring chars;
    std::wstring work;
    std::string bytes;
    for (const int r : rows) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        const auto &name = decoded.at(r, fieldText(p.acName), codec);
        RenameRow row;
        row.row = r;
        row.key = p.u16ProgIndex;
        row.oldName = name.utf8;
        // A name that is not valid UTF-8 is matched as it is shown, with U+FFFD.
        applyRule(rule, name.chars, name.roundTrips ? name.utf8 : narrow(name.chars), chars,
                  work, bytes);
        // Most names of a list stay as they are: tell so on the characters, without going
        // back to UTF-8.
        const bool same = !framed && name.roundTrips && chars == name.chars;
        if (!same)
            row.newName = rule.prefix + narrow(chars) + rule.suffix;
        if (same || row.newName == row.oldName) {
            row.status = RenameStatus::Same;
            row.newName = row.oldName;
        } else if (row.newName.empty()) {
            row.status = RenameStatus::Empty;
        } else if (!codec.toGbk(row.newName, row.newBytes, row.lacking)) {
            row.status = RenameStatus::Unencodable;
        } else if (row.newBytes.size() > sizeof p.acName) {
            row.status = RenameStatus::TooLong;
            row.byteCount = row.newBytes.size();
        } else {
            row.status = RenameStatus::Renamed;
        }
        if (row.status == RenameStatus::Renamed)
            ++plan.renamed;
        else if (row.refused())
            ++plan.refused;
        if (row.status != RenameStatus::Renamed)
            row.newBytes.clear();
        plan.rows.push_back(std::move(row));
    }
    return plan;
}

std::string renameRefusalText(const RenameRow &row)
{
    const std::string who = "Program " + n(row.key) + " \"" + row.oldName + "\"";
    switch (row.status) {
    case RenameStatus::Same:
    case RenameStatus::Renamed:
        return {};
    case RenameStatus::Empty:
        return who + " would get an empty name.";
    case RenameStatus::TooLong:
        return who + ": \"" + row.newName + "\" needs " + n(static_cast<long>(row.byteCount))
            + " bytes in GBK, and a program name holds " + n(kProgNameSize) + ".";
    case RenameStatus::Unencodable: {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(row.lacking));
        const std::string character = narrow(std::wstring(1, static_cast<wchar_t>(row.lacking)));
        return who + ": \"" + row.newName + "\" holds " + character + " (" + code
            + "), which GBK has no code for.";
    }
    }
    return {};
}

Verdict canRenamePrograms(const RenamePlan &plan)
{
    if (plan.renamed > 0)
        return {};
    if (plan.refused > 0)
        return refuse(Refusal::BadValue, "None of the new names can be stored: "
                                             + renameRefusalText(*std::find_if(
                                                 plan.rows.begin(), plan.rows.end(),
                                                 [](const RenameRow &r) { return r.refused(); })));
    return refuse(Refusal::SamePlace, "No name changes.");
}

Result renamePrograms(UserDb &db, EditState &, const RenamePlan &plan)
{
    Result res;
    res.verdict = canRenamePrograms(plan);
    if (!res.ok())
        return res;
    const int count = db.numProgs();
    for (const RenameRow &row : plan.rows) {
        if (row.status != RenameStatus::Renamed || row.row >= count)
            continue;
        ProgRecord &p = db.progs[static_cast<std::size_t>(row.row)];
        if (p.u16ProgIndex != row.key)
            continue;
        std::memset(p.acName, 0, sizeof p.acName);
        std::memcpy(p.acName, row.newBytes.data(),
                    std::min(row.newBytes.size(), sizeof p.acName));
        p.u32ServiceType |= kEditedServiceType;
        res.change.progKeys.push_back(row.key);
    }
    res.change.tables = kProgs;
    return res;
}

// ---- set a field ------------------------------------------------------------------------

namespace {

constexpr ProgFieldInfo kFields[] = {
    {ProgField::Type, "u8ProgType", "TvRadioType", kProgTypeRadio},
    {ProgField::ServiceType, "u32ServiceType", "Service Type", 0xffffffffu},
    {ProgField::VideoPid, "u16VideoPid", "Video PID", 0xffff},
    {ProgField::Audio1Pid, "u16Audio1Pid", "Audio1 PID", 0xffff},
    {ProgField::Audio2Pid, "u16Audio2Pid", "Audio2 PID", 0xffff},
    {ProgField::PcrPid, "u16PcrPid", "PCR PID", 0xffff},
    {ProgField::PmtPid, "u16PmtPid", "PMT PID", 0xffff},
    {ProgField::CaSystemId, "u16CaSystemId", "CA System ID", 0xffff},
};

void storeField(ProgRecord &p, ProgField field, uint32_t v)
{
    const auto u16 = static_cast<uint16_t>(v);
    switch (field) {
    case ProgField::Type: p.u8ProgType = static_cast<uint8_t>(v); break;
    case ProgField::ServiceType: p.u32ServiceType = v; break;
    case ProgField::CaSystemId: p.u16CaSystemId = u16; break;
    case ProgField::VideoPid: p.u16VideoPid = u16; break;
    case ProgField::Audio1Pid: p.u16Audio1Pid = u16; break;
    case ProgField::Audio2Pid: p.u16Audio2Pid = u16; break;
    case ProgField::PcrPid: p.u16PcrPid = u16; break;
    case ProgField::PmtPid: p.u16PmtPid = u16; break;
    }
}

// The value a changed program ends with: a service type keeps the edited bit the program
// dialog sets on every program it stores.
uint32_t storedValue(ProgField field, uint32_t value)
{
    return field == ProgField::ServiceType ? value | kEditedServiceType : value;
}

} // namespace

std::span<const ProgFieldInfo> settableProgFields()
{
    return kFields;
}

const ProgFieldInfo *findProgField(std::string_view name)
{
    for (const ProgFieldInfo &f : kFields) {
        if (name == f.name)
            return &f;
    }
    return nullptr;
}

const ProgFieldInfo &progFieldInfo(ProgField field)
{
    for (const ProgFieldInfo &f : kFields) {
        if (f.field == field)
            return f;
    }
    return kFields[0];
}

uint32_t progFieldValue(const ProgRecord &p, ProgField field)
{
    switch (field) {
    case ProgField::Type: return p.u8ProgType;
    case ProgField::ServiceType: return p.u32ServiceType;
    case ProgField::CaSystemId: return p.u16CaSystemId;
    case ProgField::VideoPid: return p.u16VideoPid;
    case ProgField::Audio1Pid: return p.u16Audio1Pid;
    case ProgField::Audio2Pid: return p.u16Audio2Pid;
    case ProgField::PcrPid: return p.u16PcrPid;
    case ProgField::PmtPid: return p.u16PmtPid;
    }
    return 0;
}

SetFieldPlan planSetField(const UserDb &db, const EditState &es, const ProgScope &scope,
                          ProgField field, uint32_t value)
{
    SetFieldPlan plan;
    const ProgFieldInfo &info = progFieldInfo(field);
    if (value > info.max || (field == ProgField::Type && value != kProgTypeTv
                             && value != kProgTypeRadio)) {
        plan.verdict = refuse(Refusal::BadValue,
                              field == ProgField::Type
                                  ? "A program must be a TV (1) or a radio (2) program, not type "
                                        + n(value) + "."
                                  : std::string(info.name) + " takes a value from 0 to "
                                        + std::to_string(info.max) + ", not " + n(value) + ".");
        return plan;
    }
    const std::vector<int> rows = scopeRows(db, es, scope);
    plan.inScope = static_cast<int>(rows.size());
    const uint32_t stored = storedValue(field, value);
    for (const int r : rows) {
        if (progFieldValue(db.progs[static_cast<std::size_t>(r)], field) != stored)
            plan.changedRows.push_back(r);
    }
    if (rows.empty()) {
        plan.verdict = refuse(Refusal::NoSuchRecord, "No program is chosen.");
        return plan;
    }
    if (plan.changedRows.empty()) {
        plan.verdict = refuse(Refusal::SamePlace, std::string("Every chosen program already has ")
                                                      + info.title + " " + n(value) + ".");
        return plan;
    }
    if (field == ProgField::Type) {
        // A file announces its TV and radio programs in two counts, and a header beyond the
        // limits is refused when the file is opened again.
        const bool tv = value == kProgTypeTv;
        const int have = tv ? db.counts.iNumTvProg : db.counts.iNumRadioProg;
        const int max = tv ? kMaxTvProg : kMaxRadioProg;
        plan.room = std::max(0, max - have);
        const int wanted = static_cast<int>(plan.changedRows.size());
        if (wanted > plan.room) {
            const std::string type = tv ? "TV" : "radio";
            const std::string fit = plan.room == 0
                ? "No more " + type + " programs fit"
                : "Only " + n(plan.room) + " of the " + n(wanted) + " programs fit as " + type
                    + " programs";
            plan.verdict = refuse(Refusal::TypeLimit,
                                  fit + ": a channel list file holds at most " + n(max) + " "
                                      + type + " programs, and this list has " + n(have) + ".");
        }
    }
    return plan;
}

Verdict canSetField(const UserDb &db, const EditState &es, const ProgScope &scope,
                    ProgField field, uint32_t value)
{
    return planSetField(db, es, scope, field, value).verdict;
}

Result setField(UserDb &db, EditState &es, const ProgScope &scope, ProgField field,
                uint32_t value)
{
    SetFieldPlan plan = planSetField(db, es, scope, field, value);
    Result res;
    res.verdict = std::move(plan.verdict);
    if (!res.ok())
        return res;
    const uint32_t stored = storedValue(field, value);
    for (const int r : plan.changedRows) {
        ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        if (field == ProgField::Type) {
            // The counts say how many rows of each type the table holds; the file's header
            // carries them. The rows stay: TV and radio share one table.
            if (p.u8ProgType == kProgTypeTv && stored == kProgTypeRadio) {
                --db.counts.iNumTvProg;
                ++db.counts.iNumRadioProg;
            } else if (p.u8ProgType == kProgTypeRadio && stored == kProgTypeTv) {
                --db.counts.iNumRadioProg;
                ++db.counts.iNumTvProg;
            }
        }
        storeField(p, field, stored);
        p.u32ServiceType |= kEditedServiceType;
        res.change.progKeys.push_back(p.u16ProgIndex);
    }
    res.change.tables = kProgs;
    return res;
}

// ---- keep only / delete what the list shows ---------------------------------------------

namespace {

struct ShownWork
{
    ShownPlan plan;
    std::vector<uint8_t> remove;          // per program row
    std::bitset<0x10000> goneTps;         // transponder indexes the clean-up removes
    std::vector<int> goneSats;            // satellite rows the clean-up removes, ascending
};

ShownWork workShown(const UserDb &db, const EditState &es, bool keepShown)
{
    ShownWork w;
    const int count = db.numProgs();
    w.remove.assign(static_cast<std::size_t>(count), 0);
    const ProgView view(db, es);
    std::bitset<0x10000> touched;   // transponders that lose a program
    std::vector<int> left(0x10000, 0);  // programs each transponder keeps
    for (int r = 0; r < count; ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        const bool shown = view.contains(p);
        (shown ? w.plan.shown : w.plan.hidden)++;
        if (shown == keepShown) {
            ++left[p.u16TpIndex];
            continue;
        }
        w.remove[static_cast<std::size_t>(r)] = 1;
        touched.set(p.u16TpIndex);
    }
    w.plan.deleted = keepShown ? w.plan.hidden : w.plan.shown;
    w.plan.kept = count - w.plan.deleted;

    // A satellite that loses its last program goes with all its transponders; elsewhere a
    // transponder goes when it loses its last program.
    const int sats = std::min(db.counts.iNumNet, kMaxSat);
    std::vector<uint8_t> satLoses(static_cast<std::size_t>(sats), 0);
    std::vector<uint8_t> satKeeps(static_cast<std::size_t>(sats), 0);
    for (int r = 0; r < count; ++r) {
        const uint16_t s = db.progs[static_cast<std::size_t>(r)].u16SatIndex;
        if (s < sats)
            (w.remove[static_cast<std::size_t>(r)] ? satLoses : satKeeps)[s] = 1;
    }
    for (int s = 0; s < sats; ++s) {
        if (satLoses[static_cast<std::size_t>(s)] && !satKeeps[static_cast<std::size_t>(s)])
            w.goneSats.push_back(s);
    }
    const int tps = std::min(db.counts.iNumTp, kMaxTp);
    for (int r = 0; r < tps; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        const bool satGoes = t.u16SatIndex < sats
            && std::binary_search(w.goneSats.begin(), w.goneSats.end(), int(t.u16SatIndex));
        if (touched.test(t.u16TpIndex) && left[t.u16TpIndex] == 0)
            w.goneTps.set(t.u16TpIndex);
        if (satGoes || w.goneTps.test(t.u16TpIndex))
            ++w.plan.emptiedTps;
    }
    w.plan.emptiedSats = static_cast<int>(w.goneSats.size());
    return w;
}

Result removeShown(UserDb &db, EditState &es, bool keepShown, bool removeEmptied)
{
    Result res;
    res.verdict = keepShown ? canKeepShown(db, es) : canDeleteShown(db, es);
    if (!res.ok())
        return res;
    // Keys are rows on a table the commands left; renumbering makes sure of it, so each
    // key below names exactly its row.
    renumberPrograms(db);
    ShownWork w = workShown(db, es, keepShown);
    std::vector<uint32_t> keys;
    keys.reserve(static_cast<std::size_t>(w.plan.deleted));
    for (std::size_t r = 0; r < w.remove.size(); ++r) {
        if (w.remove[r])
            keys.push_back(static_cast<uint32_t>(r));
    }
    deleteSelectedPrograms(db, keys);
    res.change.tables = kProgs;
    if (!removeEmptied || (w.plan.emptiedTps == 0 && w.plan.emptiedSats == 0))
        return res;

    // The emptied transponders hold no program any more: they go in one pass.
    int kept = 0;
    const int tps = db.counts.iNumTp;
    for (int r = 0; r < tps; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        if (w.goneTps.test(t.u16TpIndex))
            continue;
        db.tps[static_cast<std::size_t>(kept++)] = t;
    }
    std::fill(db.tps.begin() + kept, db.tps.begin() + tps, TpRecord{});
    db.counts.iNumTp = kept;
    res.change.tables |= kTps;

    bool filterGone = false;
    uint32_t filterSat = es.u32FilterSatId;
    // Last satellite first, so the rows still to go keep theirs.
    for (auto it = w.goneSats.rbegin(); it != w.goneSats.rend(); ++it) {
        const auto s = static_cast<uint32_t>(*it);
        deleteSat(db, *it);
        res.change.tables |= kSats;
        if (filterSat == kFilterAll)
            continue;
        if (filterSat == s)
            filterGone = true;
        else if (filterSat > s)
            --filterSat;
    }
    if (es.u32FilterTpId != kFilterAll && findTpRow(db, static_cast<int>(es.u32FilterTpId)) < 0)
        filterGone = true;
    if (filterGone) {
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = kFilterAll;
        res.change.filterChanged = true;
        res.change.filterReset = true;
    } else if (filterSat != es.u32FilterSatId) {
        es.u32FilterSatId = filterSat;
        res.change.filterChanged = true;
    }
    renumberPrograms(db);
    return res;
}

} // namespace

ShownPlan planShown(const UserDb &db, const EditState &es, bool keepShown)
{
    return workShown(db, es, keepShown).plan;
}

Verdict canKeepShown(const UserDb &db, const EditState &es)
{
    const ProgView view(db, es);
    int shown = 0;
    const int count = db.numProgs();
    for (int r = 0; r < count; ++r)
        shown += view.contains(db.progs[static_cast<std::size_t>(r)]) ? 1 : 0;
    if (shown == 0)
        return refuse(Refusal::NotInView, "The list shows no program: keeping only what it "
                                          "shows would delete every program.");
    if (shown == count)
        return refuse(Refusal::SamePlace,
                      "The list shows all " + programs(count) + ": there is nothing to delete.");
    return {};
}

Verdict canDeleteShown(const UserDb &db, const EditState &es)
{
    const ProgView view(db, es);
    const int count = db.numProgs();
    for (int r = 0; r < count; ++r) {
        if (view.contains(db.progs[static_cast<std::size_t>(r)]))
            return {};
    }
    return refuse(Refusal::NoSuchRecord, "The list shows no program to delete.");
}

Result keepShown(UserDb &db, EditState &es, bool removeEmptied)
{
    return removeShown(db, es, true, removeEmptied);
}

Result deleteShown(UserDb &db, EditState &es, bool removeEmptied)
{
    return removeShown(db, es, false, removeEmptied);
}

} // namespace cmd
