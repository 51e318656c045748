#include "diag.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

namespace {
DiagSink &sink()
{
    static DiagSink s = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
    return s;
}
} // namespace

void setDiagSink(DiagSink s)
{
    sink() = std::move(s);
}

void diag(const char *module, int line, const char *fmt, ...)
{
    DiagSink &out = sink();
    if (!out)
        return;
    std::string text;
    if (module) {
        // Appended piece by piece: GCC 12 flags the chained operator+ form with a false
        // -Wrestrict at -O2, which breaks optimised builds with warnings as errors.
        text += '[';
        text += module;
        text += "][";
        text += std::to_string(line);
        text += ']';
    }
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n > 0) {
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data() + start, static_cast<std::size_t>(n) + 1, fmt, ap2);
        text.resize(start + static_cast<std::size_t>(n));
    }
    va_end(ap2);
    out(text);
}
