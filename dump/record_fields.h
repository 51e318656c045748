#pragma once
// Every field of a record as named values, the one description of a record that the dump
// formats (text, JSON, CSV) print.

#include "userdb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct FieldValue
{
    enum class Kind { Number, Text, Hex };
    Kind kind = Kind::Number;
    uint64_t number = 0;
    std::string text;     // UTF-8 for Text, lower-case hex digits for Hex
    std::string meaning;  // what a coded number stands for ("Horizontal"); may be empty
};

struct Field
{
    const char *name;
    FieldValue value;
};

using RecordFields = std::vector<Field>;

// The fields of the record at row. Names are decoded from GBK; bit-packed bytes are split
// into their named fields, with reserved bits and bytes shown as hex.
RecordFields satFields(const SatRecord &s, int row);
RecordFields tpFields(const TpRecord &t, int row);
// Programs also carry the label of their transponder as the program list shows it.
RecordFields progFields(const UserDb &db, const ProgRecord &p, int row);

} // namespace cli
