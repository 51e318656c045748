/*
 * Renders tables of named field values as plain text, JSON or CSV. Each writer walks tables, then
 * rows, then fields in the order given, and turns every value into a string by its format's own
 * rule. Coded meanings appear only in the text form, since JSON and CSV carry the bare value.
 * Nothing is kept between calls and the stream's state is not checked here, so a caller that cares
 * about failed writes tests the stream afterwards.
 */
#include "dump_formats.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace cli {

namespace {

// Hex digits go out without a "0x" prefix, unlike in textValue.
std::string plainValue(const FieldValue &v)
{
    return v.kind == FieldValue::Kind::Number ? std::to_string(v.number) : v.text;
}

// A number 1 with the meaning "Horizontal" gives "1 (Horizontal)"; hex text "ff" gives "0xff".
std::string textValue(const FieldValue &v)
{
    switch (v.kind) {
    case FieldValue::Kind::Number:
        return v.meaning.empty() ? std::to_string(v.number)
                                 : std::to_string(v.number) + " (" + v.meaning + ")";
    case FieldValue::Kind::Hex:
        return "0x" + v.text;
    case FieldValue::Kind::Text:
        // Quoted and escaped, so that a name with spaces or control bytes stays readable.
        return jsonString(v.text);
    }
    return {};
}

} // namespace

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where plain char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the
        // test for control characters below; the unsigned copy lets it through unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string csvField(const std::string &text)
{
    // An empty field is quoted too, as are outer spaces, which some readers would trim. Inside
    // quotes a quote is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos && !text.empty()
        && text.front() != ' ' && text.back() != ' ')
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

void writeText(std::ostream &out, const std::vector<TableDump> &tables)
{
    bool first = true;
    for (const TableDump &t : tables) {
        if (!first)
            out << '\n';
        first = false;
        out << t.key << ": " << t.rows.size() << '\n';
        for (const RecordFields &rec : t.rows) {
            for (const Field &f : rec) {
                std::string name = f.name;
                // Pads to 16 columns, but a name of 16 or more characters still gets one space
                // before its value.
                name.resize(std::max<std::size_t>(name.size() + 1, 16), ' ');
                // The string_view makes this compare characters; two const char pointers would
                // compare addresses.
                out << (f.name == std::string_view("row") ? "  " : "    ") << name
                    << textValue(f.value) << '\n';
            }
        }
    }
}

void writeJson(std::ostream &out, const std::vector<TableDump> &tables)
{
    out << "{";
    for (std::size_t ti = 0; ti < tables.size(); ++ti) {
        const TableDump &t = tables[ti];
        out << (ti ? ",\n" : "\n") << "  " << jsonString(t.key) << ": [";
        for (std::size_t ri = 0; ri < t.rows.size(); ++ri) {
            out << (ri ? ",\n" : "\n") << "    {";
            const RecordFields &rec = t.rows[ri];
            for (std::size_t fi = 0; fi < rec.size(); ++fi) {
                const Field &f = rec[fi];
                out << (fi ? ", " : "") << jsonString(f.name) << ": ";
                if (f.value.kind == FieldValue::Kind::Number)
                    out << f.value.number;
                else
                    out << jsonString(f.value.text);
            }
            out << "}";
        }
        out << (t.rows.empty() ? "]" : "\n  ]");
    }
    out << "\n}\n";
}

void writeCsv(std::ostream &out, const std::vector<TableDump> &tables)
{
    bool first = true;
    for (const TableDump &t : tables) {
        if (!first)
            out << "\r\n";
        first = false;
        // The header comes from columns, not from a record, so a table without rows still has one;
        // columns must follow the records' field order.
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            out << (c ? "," : "") << csvField(t.columns[c]);
        out << "\r\n";
        for (const RecordFields &rec : t.rows) {
            for (std::size_t c = 0; c < rec.size(); ++c)
                out << (c ? "," : "") << csvField(plainValue(rec[c].value));
            out << "\r\n";
        }
    }
}

} // namespace cli
