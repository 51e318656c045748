#pragma once
// Developer diagnostics. Every diagnostic line of the program goes through diag(); users
// never see these lines, they see message boxes or the CLI's one-line errors.

#include <functional>
#include <string_view>

// Writes one diagnostic. With a module name the text is prefixed "[module][line]", the
// form used for failure reports; with module == nullptr the text is written as it is.
void diag(const char *module, int line, const char *fmt, ...)
#if defined(__MINGW32__)
    // MinGW's formatting follows the C standard (%zu...), not the Windows C library's.
    __attribute__((format(gnu_printf, 3, 4)))
#elif defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Where diagnostics go. The default writes to standard output; an empty function drops
// them. This is the one piece of process-wide state in the library: it is configuration
// of the front end, not channel data.
using DiagSink = std::function<void(std::string_view)>;
void setDiagSink(DiagSink sink);
