#pragma once
// Strict number reading for command-line fields.

#include <cstdint>
#include <string_view>

namespace cli {

struct ParsedNumber
{
    enum class Status { Ok, NotANumber, OutOfRange };
    Status status = Status::NotANumber;
    uint32_t value = 0;
    bool ok() const { return status == Status::Ok; }
};

// Reads an unsigned decimal number: digits only (no sign, no spaces, no base prefix, no
// trailing characters), at least one digit, at most max.
ParsedNumber parseDecimal(std::string_view text, uint32_t max = UINT32_MAX);

} // namespace cli
