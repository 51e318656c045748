/*
 * Walks the text once, opening a new part at each bare ':' and appending other characters to the
 * last part, so an empty text still gives one empty part.
 */
#include "edit_op.h"

#include "op_failure.h"

namespace cli {

std::vector<std::string> splitEscaped(std::string_view op, std::string_view text)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':') {
            parts.emplace_back();
        } else if (c != '\\') {
            parts.back() += c;
        } else if (i + 1 < text.size() && (text[i + 1] == ':' || text[i + 1] == '\\')) {
            // Stepping past the escaped character keeps "\:" from splitting.
            parts.back() += text[++i];
        } else {
            fail(op, "a '\\' in a value must be followed by ':' or '\\' (write \\: or \\\\)");
        }
    }
    return parts;
}

} // namespace cli
