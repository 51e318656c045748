#include "numbers.h"

namespace cli {

ParsedNumber parseDecimal(std::string_view text, uint32_t max)
{
    using Status = ParsedNumber::Status;
    if (text.empty())
        return {Status::NotANumber, 0};
    uint64_t value = 0;
    bool tooBig = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {Status::NotANumber, 0};
        // Once past max the value only grows; stop adding so the accumulator cannot wrap
        // on a long run of digits, but keep checking that the rest are digits.
        if (!tooBig) {
            value = value * 10 + static_cast<uint64_t>(c - '0');
            tooBig = value > max;
        }
    }
    if (tooBig)
        return {Status::OutOfRange, 0};
    return {Status::Ok, static_cast<uint32_t>(value)};
}

} // namespace cli
