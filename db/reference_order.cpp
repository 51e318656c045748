/*
 * Rearranges the program table to follow a reference list. readOrderReference() looks at a file's
 * content and reads it as a program CSV, a text list or another channel list, and each way ends in
 * an OrderReference with names and ids in the wanted order. planOrder() pairs the table's rows
 * with those entries, by ids first and by name second, and writes the outcome as a permutation
 * without touching the table. applyOrder() carries the plan out, but only after canApplyOrder()
 * has found the program rows unchanged since planning. Failures while reading come back as an
 * error code with a message.
 */
#include "reference_order.h"

#include "loader.h"
#include "operations.h"
#include "queries.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "sys.h"

namespace {

// A reference is a list of at most 7970 programs or a CSV of one; anything far larger is
// not one, and is refused before it is read into memory.
constexpr std::uintmax_t kMaxReferenceBytes = 64u << 20;

// The order matters: referenceFromCsv() keeps the column positions under the same indexes, with
// the name at 0 and the three numbers at 1 to 3, and reads the numbers back as columns[n + 1].
const char *const kCsvColumns[] = {"acName", "u16ServiceId", "u16TsId", "u16OrigNetId"};

// Rows of another type take no part in matching, but they still get a place in the plan, among the
// unmatched rows.
bool isTvOrRadio(const ProgRecord &p)
{
    return p.u8ProgType == kProgTypeTv || p.u8ProgType == kProgTypeRadio;
}

uint64_t programKey(uint16_t serviceId, uint16_t tsId, uint16_t origNetId)
{
    // Widening before the shift is needed, because a uint16_t is promoted to int, which is too
    // narrow to be shifted by 32. Ids 1, 2 and 3 give 0x100020003. The parts occupy separate bits,
    // so different triples give different keys, and 0 means three zero ids.
    return (uint64_t{serviceId} << 32) | (uint64_t{tsId} << 16) | origNetId;
}

// Covers the raw bytes of the rows in use, so an edited name changes the input just as a moved row
// does. std::hash is only promised to repeat within one run of the program, so the value is not
// fit for storing in a file.
uint64_t tableHash(const UserDb &db)
{
    const auto *bytes = reinterpret_cast<const char *>(db.progs.data());
    const std::size_t size = sizeof(ProgRecord) * static_cast<std::size_t>(db.numProgs());
    return std::hash<std::string_view>{}(std::string_view(bytes, size))
           ^ static_cast<uint64_t>(db.numProgs());
}

// ---- CSV ---------------------------------------------------------------------------------

struct CsvRecord
{
    int line = 0;                    // 1-based line the record starts on
    std::vector<std::string> fields;
    // An empty line parses to a single empty field, and so does a line holding only a pair of
    // quotes. A line of bare commas has several fields and is not blank.
    bool blank() const { return fields.size() == 1 && fields[0].empty(); }
};

struct CsvParse
{
    std::vector<CsvRecord> records;
    // Non-empty when parsing stopped early; records then holds just the rows completed before that
    // point.
    std::string error;
};

// RFC 4180 with the usual leniencies: CRLF, LF or CR line ends, quotes inside an unquoted
// field taken as they are.
CsvParse parseCsv(std::string_view text)
{
    // Each turn of the outer loop reads one record and each turn of the loop inside it one field;
    // i is the single read position, and line follows it for the messages.
    CsvParse out;
    std::size_t i = 0;
    int line = 1;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3; // a byte order mark that spreadsheets write
    // Takes CR and LF together as one line end. Otherwise a CRLF file would gain an empty record
    // after each row, which the CSV reader takes for the end of a table.
    auto endOfLine = [&](std::size_t &pos) {
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos;
        ++pos;
        ++line;
    };
    while (i < text.size()) {
        CsvRecord rec;
        rec.line = line;
        // A comma sends the loop round once more even at the end of the text, so "a," gives two
        // fields, the second empty.
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                // The line count moves on when a field spans several lines, so the opening line is
                // kept to report where an unclosed quote began.
                const int startLine = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        out.error = "line " + std::to_string(startLine)
                                    + ": a quoted field is not closed";
                        return out;
                    }
                    const char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one quote character, so "a""b" is read as
                        // a"b; a single one ends the field.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // In a CRLF pair the CR is passed over and the LF counts, so the pair adds one
                    // line, while a lone CR counts by itself. The characters themselves stay in
                    // the field.
                    if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n')))
                        ++line;
                    field += c;
                    ++i;
                }
                // The code below expects a comma, a line end or the end of the text. Without this
                // test it would swallow a stray character as if it were a line end.
                if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    out.error = "line " + std::to_string(line)
                                + ": text follows a closing quote";
                    return out;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                    field += text[i++];
            }
            rec.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size())
                endOfLine(i);
            break;
        }
        out.records.push_back(std::move(rec));
    }
    return out;
}

bool readU16(const std::string &text, uint16_t &value)
{
    // At most five digits keep v at 99999 or below, so the sum cannot overflow; 65536 passes this
    // test and is refused further down. "00042" is read as 42, while signs, spaces and a sixth
    // digit are refused. On failure value keeps its old content.
    if (text.empty() || text.size() > 5)
        return false;
    uint32_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    if (v > 0xffff)
        return false;
    value = static_cast<uint16_t>(v);
    return true;
}

// The name as a name field would hold it: up to its first zero byte, at most 40 bytes.
std::string asNameField(std::string bytes)
{
    // Reference names are cut to the stored form because planOrder() compares them with the
    // programs' names byte for byte, and a longer one would find no match.
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    if (bytes.size() > static_cast<std::size_t>(kProgNameSize))
        bytes.resize(kProgNameSize);
    return bytes;
}

RefReadResult failed(RefError error, std::string message)
{
    RefReadResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

} // namespace

OrderReference referenceFromDb(const UserDb &db)
{
    OrderReference ref;
    ref.entries.reserve(static_cast<std::size_t>(db.numProgs()));
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        if (!isTvOrRadio(p))
            continue;
        // Skipped rows do not use up a number: for a TV program, a row of another type and a radio
        // program, the two entries get 1 and 2 as their line.
        ref.entries.push_back({std::string(fieldText(p.acName)), p.u16ServiceId, p.u16TsId,
                               p.u16OrigNetId, static_cast<int>(ref.entries.size()) + 1});
    }
    return ref;
}

RefReadResult referenceFromCsv(std::string_view text, const NameEncoder &encode)
{
    CsvParse csv = parseCsv(text);
    if (!csv.error.empty())
        return failed(RefError::BadCsv, csv.error);

    // Blocks separated by empty lines; each starts with its header row.
    const CsvRecord *header = nullptr;
    // Remembered only for the error message, which names the columns that the first table lacks.
    const CsvRecord *firstHeader = nullptr;
    std::size_t headerAt = 0;
    int columns[4] = {-1, -1, -1, -1};
    bool atBlockStart = true;
    // Only a record at the top or right after a blank one is tried as a header. In a dump of
    // several tables, the data rows of the others are passed over until a block has all four
    // columns. The header pointers stay valid because csv.records is not changed after parsing.
    for (std::size_t i = 0; i < csv.records.size() && !header; ++i) {
        const CsvRecord &rec = csv.records[i];
        if (rec.blank()) {
            atBlockStart = true;
            continue;
        }
        if (!atBlockStart)
            continue;
        atBlockStart = false;
        if (!firstHeader)
            firstHeader = &rec;
        int found[4] = {-1, -1, -1, -1};
        for (std::size_t f = 0; f < rec.fields.size(); ++f) {
            for (int c = 0; c < 4; ++c) {
                // Column names must match exactly, and the leftmost of two equal ones counts. The
                // four may come in any order and among other columns.
                if (rec.fields[f] == kCsvColumns[c] && found[c] < 0)
                    found[c] = static_cast<int>(f);
            }
        }
        if (std::all_of(std::begin(found), std::end(found), [](int f) { return f >= 0; })) {
            header = &rec;
            headerAt = i;
            std::copy(std::begin(found), std::end(found), columns);
        }
    }
    if (!header) {
        if (!firstHeader)
            return failed(RefError::NoPrograms, "the CSV is empty");
        // The first header was tried above and failed, so at least one name is collected here.
        std::string missing;
        for (const char *name : kCsvColumns) {
            if (std::find(firstHeader->fields.begin(), firstHeader->fields.end(), name)
                == firstHeader->fields.end())
                missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
        return failed(RefError::BadCsv, "the CSV has no program columns (missing: " + missing
                                            + ")");
    }

    RefReadResult result;
    result.fromCsv = true;
    const char *const numberColumns[] = {"u16ServiceId", "u16TsId", "u16OrigNetId"};
    for (std::size_t i = headerAt + 1; i < csv.records.size(); ++i) {
        const CsvRecord &rec = csv.records[i];
        if (rec.blank())
            break; // the next table of a whole dump
        // An equal field count is what makes the column indexes valid for this row. It also
        // catches a name with an unquoted comma, which would shift the numbers.
        if (rec.fields.size() != header->fields.size())
            return failed(RefError::BadCsv, "line " + std::to_string(rec.line) + " has "
                                                + std::to_string(rec.fields.size())
                                                + " fields, the header has "
                                                + std::to_string(header->fields.size()));
        OrderRefEntry entry;
        entry.line = rec.line;
        // Keeps the order of numberColumns and of kCsvColumns from index 1 on, so that n selects
        // the target, the column and the name in the message together.
        uint16_t *numbers[] = {&entry.serviceId, &entry.tsId, &entry.origNetId};
        for (int n = 0; n < 3; ++n) {
            const std::string &field = rec.fields[static_cast<std::size_t>(columns[n + 1])];
            if (!readU16(field, *numbers[n]))
                return failed(RefError::BadCsv, "line " + std::to_string(rec.line) + ": "
                                                    + numberColumns[n] + " '" + field
                                                    + "' is not a number from 0 to 65535");
        }
        const std::string &name = rec.fields[static_cast<std::size_t>(columns[0])];
        // Encoding comes before cutting, because the 40-byte limit applies to the stored bytes and
        // encoding can change the length. With no encoder the bytes are taken as read.
        entry.name = asNameField(encode ? encode(name) : name);
        result.ref.entries.push_back(std::move(entry));
    }
    if (result.ref.entries.empty())
        return failed(RefError::NoPrograms, "the CSV lists no programs");
    return result;
}

namespace {

// "ONID-TSID-SID", each a decimal number from 0 to 65535.
bool readIds(std::string_view text, OrderRefEntry &entry)
{
    // The text runs in the reverse order of programKey()'s parameters: "1-1079-28006" sets
    // origNetId 1, tsId 1079 and serviceId 28006. On failure the entry may be partly filled, so
    // callers drop it.
    uint16_t *ids[] = {&entry.origNetId, &entry.tsId, &entry.serviceId};
    for (int i = 0; i < 3; ++i) {
        // The last id takes all the remaining text, so a fourth part as in "1-2-3-4" leaves "3-4",
        // which readU16() refuses for its dash.
        const std::size_t dash = i < 2 ? text.find('-') : text.size();
        if (dash == std::string_view::npos)
            return false;
        if (!readU16(std::string(text.substr(0, dash)), *ids[i]))
            return false;
        text.remove_prefix(i < 2 ? dash + 1 : dash);
    }
    return true;
}

bool allDigits(std::string_view text)
{
    // True for empty text too, so a line without a number, such as ";News;1-2-3", is accepted.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits one reference line; why says what is wrong when it returns false.
bool readReferenceLine(std::string_view line, OrderRefEntry &entry, std::string &name,
                       std::string &why)
{
    // Cutting at the first and the last semicolon lets the name contain some itself: "5;A;B;1-2-3"
    // has the name "A;B".
    const std::size_t first = line.find(';');
    const std::size_t last = line.rfind(';');
    if (first == std::string_view::npos || first == last) {
        why = "it is not \"number;name;ONID-TSID-SID\"";
        return false;
    }
    const std::string_view number = line.substr(0, first);
    // The number is checked for its form and then dropped: the order of the lines decides, not the
    // numbers in them.
    if (number.size() > 9 || !allDigits(number)) {
        why = "'" + std::string(number.substr(0, 40)) + "' is not a program number";
        return false;
    }
    std::string_view ids = line.substr(last + 1);
    // Blanks after the ids are tolerated, whereas readU16() refuses those before or between them.
    while (!ids.empty() && (ids.back() == ' ' || ids.back() == '\t'))
        ids.remove_suffix(1);
    if (!readIds(ids, entry)) {
        why = "'" + std::string(ids.substr(0, 40))
              + "' is not ONID-TSID-SID (three numbers from 0 to 65535)";
        return false;
    }
    name = std::string(line.substr(first + 1, last - first - 1));
    return true;
}

std::string_view firstLineOf(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

bool looksLikeReferenceText(std::string_view text)
{
    // A zero byte anywhere rules text out, so binary content whose first bytes happen to look like
    // a list line is not read as one.
    if (text.find('\0') != std::string_view::npos)
        return false;
    const std::string_view first = firstLineOf(text);
    // A leading # or one complete entry is enough. Later lines are judged by referenceFromText(),
    // which can then name the line at fault.
    if (!first.empty() && first[0] == '#')
        return true;
    OrderRefEntry entry;
    std::string name;
    std::string why;
    return readReferenceLine(first, entry, name, why);
}

RefReadResult referenceFromText(std::string_view text, const NameEncoder &encode)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    RefReadResult result;
    result.fromText = true;
    int lineNo = 0;
    while (!text.empty()) {
        // Skipped lines count as well, so the numbers in messages and entries are positions in the
        // file.
        ++lineNo;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its line end; the rest is then dropped whole, which empties text
        // and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line[0] == '#'
            || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        OrderRefEntry entry;
        std::string name;
        std::string why;
        if (!readReferenceLine(line, entry, name, why))
            return failed(RefError::BadText, "line " + std::to_string(lineNo) + ": " + why);
        entry.line = lineNo;
        entry.name = asNameField(encode ? encode(name) : name);
        result.ref.entries.push_back(std::move(entry));
    }
    if (result.ref.entries.empty())
        return failed(RefError::NoPrograms, "the reference list names no programs");
    return result;
}

RefReadResult readOrderReference(const std::string &path, const NameEncoder &encode)
{
    sys::Stat st{};
    // Type and size are tested before the file is opened, as opening a named pipe could block and
    // reading a device might not end. The folder test precedes the general one to give its own
    // message.
    if (sys::stat(path.c_str(), &st) != 0)
        return failed(RefError::Unreadable, std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return failed(RefError::Unreadable, "it is a folder");
    if (!S_ISREG(st.st_mode))
        return failed(RefError::Unreadable, "it is not a regular file");
    // The limit works out at 64 * 1048576 = 67108864 bytes, and a file of exactly that size still
    // passes.
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxReferenceBytes)
        return failed(RefError::Unreadable, "it is too large for a channel list or a CSV");

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return failed(RefError::Unreadable, std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return failed(RefError::Unreadable, "it cannot be read");
    if (bytes.empty())
        return failed(RefError::NotAList, "it is empty");

    // The content alone decides, not the file's extension. A column name in the first line means
    // CSV, a list line or a # means text, and whatever is left goes to loadDb(), whose refusal
    // means that none of the three forms fits.
    if (firstLineOf(bytes).find("acName") != std::string_view::npos)
        return referenceFromCsv(bytes, encode);
    if (looksLikeReferenceText(bytes))
        return referenceFromText(bytes, encode);

    // Scratch objects for loading the reference; what is needed from them is copied into the
    // result before they go.
    auto db = std::make_unique<UserDb>();
    EditState es;
    const LoadResult loaded = loadDb(*db, es, reinterpret_cast<const uint8_t *>(bytes.data()),
                                     bytes.size());
    if (!loaded.ok()) {
        // Fits the loader's sentence into brackets: the final full stop goes, and a capital is
        // lowered only when a small letter follows, so "The file" becomes "the file" but "TV list"
        // keeps its capitals.
        std::string why = loadErrorText(loaded);
        if (!why.empty() && why.back() == '.')
            why.pop_back();
        if (why.size() > 1 && why[0] >= 'A' && why[0] <= 'Z' && why[1] >= 'a' && why[1] <= 'z')
            why[0] = static_cast<char>(why[0] - 'A' + 'a');
        return failed(RefError::NotAList,
                      "it is neither a channel list nor a program CSV nor a reference list ("
                          + why + ")");
    }
    RefReadResult result;
    result.ref = referenceFromDb(*db);
    if (result.ref.entries.empty())
        return failed(RefError::NoPrograms, "the channel list has no TV or radio programs");
    return result;
}

// order[r] is the old row that moves to row r, so an order of 0, 1, 2 and so on changes nothing,
// and neither does an empty one.
bool OrderPlan::changesOrder() const
{
    for (std::size_t r = 0; r < order.size(); ++r) {
        if (order[r] != r)
            return true;
    }
    return false;
}

// Matches in two passes, then lays out the rows. For rows A, B, C, D and a reference of C, A, the
// matched rows come out as 2, 0 and the unmatched as 1, 3: UnmatchedAfter gives 2, 0, 1, 3 and
// UnmatchedBefore gives 1, 3, 2, 0. Each row appears exactly once, which canApplyOrder() insists
// on.
OrderPlan planOrder(const UserDb &db, const OrderReference &ref, Placement placement)
{
    OrderPlan plan;
    plan.placement = placement;
    plan.numProgs = db.numProgs();
    // The row count and this hash tie the plan to the table as it is now; canApplyOrder() compares
    // both.
    plan.tableHash = tableHash(db);
    const int n = plan.numProgs;
    const int refCount = static_cast<int>(ref.entries.size());

    // Each key and each name heads a chain of the reference entries that carry it, in
    // reference order; a program takes the first entry of its chain that is still free.
    std::unordered_map<uint64_t, int> keyHead;
    // The views point at the names inside ref, so its entries must not change while the map is in
    // use.
    std::unordered_map<std::string_view, int> nameHead;
    keyHead.reserve(static_cast<std::size_t>(refCount));
    nameHead.reserve(static_cast<std::size_t>(refCount));
    std::vector<int> nextSameKey(static_cast<std::size_t>(refCount), -1);
    std::vector<int> nextSameName(static_cast<std::size_t>(refCount), -1);
    // Built back to front, so every head ends at the entry that comes first.
    for (int i = refCount - 1; i >= 0; --i) {
        const OrderRefEntry &e = ref.entries[static_cast<std::size_t>(i)];
        const uint64_t key = programKey(e.serviceId, e.tsId, e.origNetId);
        // Three zero ids identify nothing, so such an entry can only be matched by name.
        if (key != 0) {
            auto [it, fresh] = keyHead.try_emplace(key, i);
            if (!fresh) {
                // With entries 0 and 2 sharing a key, 2 becomes the head first; when 0 follows,
                // its next is set to 2 and it takes over as head.
                nextSameKey[static_cast<std::size_t>(i)] = it->second;
                it->second = i;
            }
        }
        if (!e.name.empty()) {
            auto [it, fresh] = nameHead.try_emplace(std::string_view(e.name), i);
            if (!fresh) {
                nextSameName[static_cast<std::size_t>(i)] = it->second;
                it->second = i;
            }
        }
    }

    std::vector<int> refOfRow(static_cast<std::size_t>(n), -1);
    std::vector<char> refTaken(static_cast<std::size_t>(refCount), 0);
    // All matches by ids are made before any by name, so a row cannot take by name an entry that a
    // later row fits by its ids.
    for (int r = 0; r < n; ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        const uint64_t key = programKey(p.u16ServiceId, p.u16TsId, p.u16OrigNetId);
        if (!isTvOrRadio(p) || key == 0)
            continue;
        const auto it = keyHead.find(key);
        if (it == keyHead.end() || it->second < 0)
            continue;
        const int taken = it->second;
        // Moves the chain on, so two programs with equal ids take two entries in turn; -1 marks
        // the chain as used up.
        it->second = nextSameKey[static_cast<std::size_t>(taken)];
        refOfRow[static_cast<std::size_t>(r)] = taken;
        refTaken[static_cast<std::size_t>(taken)] = 1;
        ++plan.matchedByKey;
    }
    for (int r = 0; r < n; ++r) {
        const ProgRecord &p = db.progs[static_cast<std::size_t>(r)];
        // A TV or radio row gets past this test when its ids are all zero, unknown to the
        // reference or used up by earlier rows.
        if (refOfRow[static_cast<std::size_t>(r)] >= 0 || !isTvOrRadio(p))
            continue;
        const std::string_view name = fieldText(p.acName);
        if (name.empty())
            continue;
        const auto it = nameHead.find(name);
        if (it == nameHead.end())
            continue;
        // Entries taken by key leave the chain here; each is skipped once in all.
        int &head = it->second;
        while (head >= 0 && refTaken[static_cast<std::size_t>(head)])
            head = nextSameName[static_cast<std::size_t>(head)];
        if (head < 0)
            continue;
        const int taken = head;
        head = nextSameName[static_cast<std::size_t>(taken)];
        refOfRow[static_cast<std::size_t>(r)] = taken;
        refTaken[static_cast<std::size_t>(taken)] = 1;
        ++plan.matchedByName;
        plan.byNameRows.push_back(r);
    }

    // Turns the mapping round, so that walking it gives the rows in reference order. An entry is
    // taken at most once, so no slot is written twice.
    std::vector<int> rowOfRef(static_cast<std::size_t>(refCount), -1);
    std::vector<uint16_t> unmatched;
    for (int r = 0; r < n; ++r) {
        const int m = refOfRow[static_cast<std::size_t>(r)];
        if (m >= 0) {
            rowOfRef[static_cast<std::size_t>(m)] = r;
            continue;
        }
        // Rows of other types are kept here too, as the order would otherwise lose them;
        // unmatchedRows lists only the TV and radio ones.
        unmatched.push_back(static_cast<uint16_t>(r));
        if (isTvOrRadio(db.progs[static_cast<std::size_t>(r)]))
            plan.unmatchedRows.push_back(r);
    }
    // Each match takes a different entry, so the difference cannot fall below zero and equals the
    // number of entries collected next.
    plan.referenceUnused = refCount - plan.matchedByKey - plan.matchedByName;
    plan.unusedEntries.reserve(static_cast<std::size_t>(plan.referenceUnused));
    for (int i = 0; i < refCount; ++i) {
        if (!refTaken[static_cast<std::size_t>(i)])
            plan.unusedEntries.push_back(i);
    }

    plan.order.reserve(static_cast<std::size_t>(n));
    if (placement == Placement::UnmatchedBefore)
        plan.order = unmatched;
    for (const int r : rowOfRef) {
        if (r >= 0)
            plan.order.push_back(static_cast<uint16_t>(r));
    }
    if (placement == Placement::UnmatchedAfter)
        plan.order.insert(plan.order.end(), unmatched.begin(), unmatched.end());
    return plan;
}

namespace cmd {

Verdict canApplyOrder(const UserDb &db, const OrderPlan &plan)
{
    const Verdict stale{Refusal::BadValue,
                        "The program list changed since the order was worked out."};
    // The hash is compared last, as it reads the whole table and is needed only when both counts
    // agree.
    if (plan.numProgs != db.numProgs()
        || plan.order.size() != static_cast<std::size_t>(plan.numProgs)
        || plan.tableHash != tableHash(db))
        return stale;
    std::vector<char> seen(plan.order.size(), 0);
    for (const uint16_t r : plan.order) {
        // With as many entries as rows, none out of range and none repeated, the order must be a
        // permutation. The range test comes first because it guards the index into seen.
        if (r >= seen.size() || seen[r])
            return stale;
        seen[r] = 1;
    }
    return {};
}

Result applyOrder(UserDb &db, EditState &es, const OrderPlan &plan)
{
    Result result;
    result.verdict = canApplyOrder(db, plan);
    // An order that is already in place succeeds without touching the table or filling in
    // result.change.
    if (!result.ok() || !plan.changesOrder())
        return result;

    const std::size_t n = plan.order.size();
    // The new table is built aside, because copying in place would overwrite rows still to be
    // read. For the order 2, 0, 1, row 0 receives old row 2, and newRowOf, the inverse, becomes 1,
    // 2, 0.
    std::vector<ProgRecord> rows(n);
    std::vector<uint32_t> newRowOf(n);
    for (std::size_t r = 0; r < n; ++r) {
        rows[r] = db.progs[plan.order[r]];
        newRowOf[plan.order[r]] = static_cast<uint32_t>(r);
    }
    std::copy(rows.begin(), rows.end(), db.progs.begin());
    // Has to follow the copy, since moved records bring the u16ProgIndex of their old row with
    // them.
    renumberPrograms(db);

    // The selection holds program keys, which are rows: let them follow their programs.
    for (uint32_t &key : es.u32SelProgKeys) {
        // A key of n or more names none of the reordered rows and stays as it is; the test also
        // guards the lookup.
        if (key < n)
            key = newRowOf[key];
    }
    // Reports the new positions whose content came from another row; rows that stayed put are left
    // out.
    for (std::size_t r = 0; r < n; ++r) {
        if (plan.order[r] != r)
            result.change.progKeys.push_back(static_cast<uint32_t>(r));
    }
    result.change.tables = kProgs;
    return result;
}

} // namespace cmd
