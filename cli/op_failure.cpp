/*
 * Forms the one-line reasons that ops and file commands fail with.
 */
#include "op_failure.h"

#include "cli.h"

namespace cli {

void fail(std::string_view op, const std::string &why)
{
    throw Failure(std::string(op) + ": " + why);
}

std::string asClause(std::string sentence)
{
    // Only an ASCII capital before a small letter changes: "Disk full" becomes "disk full", "GBK
    // text" stays.
    if (sentence.size() > 1 && sentence[0] >= 'A' && sentence[0] <= 'Z' && sentence[1] >= 'a'
        && sentence[1] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
    if (!sentence.empty() && sentence.back() == '.')
        sentence.pop_back();
    return sentence;
}

} // namespace cli
