/*
 * Points descriptor 2 at a temporary file from construction until finish(), which puts the old
 * target back and reduces the captured text to one line. The swap is process-wide, so whatever
 * other threads print meanwhile is captured too. A non-null m_file marks a running capture; if
 * setup fails, output stays where it was and finish() returns an empty string.
 */
#include "library_messages.h"

#include <cstdio>
#include <string_view>

#include <unistd.h>

LibraryMessages::LibraryMessages()
{
    // Text already buffered belongs to the old target, so it must leave before the swap.
    std::fflush(stderr);
    FILE *file = std::tmpfile();
    if (!file)
        return;
    const int saved = ::dup(STDERR_FILENO);
    if (saved < 0 || ::dup2(::fileno(file), STDERR_FILENO) < 0) {
        if (saved >= 0)
            ::close(saved);
        std::fclose(file);
        return;
    }
    m_saved = saved;
    m_file = file;
}

LibraryMessages::~LibraryMessages()
{
    finish();
}

std::string LibraryMessages::finish()
{
    // Also makes the destructor harmless after an explicit finish().
    if (!m_file)
        return {};
    FILE *file = static_cast<FILE *>(m_file);
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
    m_file = nullptr;

    std::string raw;
    // Writes through descriptor 2 moved the offset both descriptors share, so reading must restart
    // at the beginning.
    std::rewind(file);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0 && raw.size() < 64 * 1024)
        raw.append(buf, n);
    std::fclose(file);

    std::string text;
    std::size_t start = 0;
    while (start < raw.size()) {
        std::size_t end = raw.find('\n', start);
        if (end == std::string::npos)
            end = raw.size();
        std::string line;
        for (std::size_t i = start; i < end; ++i) {
            // ESC [ ... letter: a terminal colour code.
            if (raw[i] == '\x1b' && i + 1 < end && raw[i + 1] == '[') {
                // Stops on the closing letter, which the loop's own ++i then passes:
                // "\x1b[31mERROR" goes on at "E".
                i += 2;
                while (i < end && !((raw[i] >= 'A' && raw[i] <= 'Z')
                                    || (raw[i] >= 'a' && raw[i] <= 'z')))
                    ++i;
                continue;
            }
            if (raw[i] != '\r')
                line += raw[i];
        }
        start = end + 1;
        for (const std::string_view prefix : {"ERROR ", "WARNING ", "ERROR: ", "WARNING: "}) {
            if (line.compare(0, prefix.size(), prefix) == 0) {
                line.erase(0, prefix.size());
                break;
            }
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.empty())
            continue;
        text += (text.empty() ? "" : "; ") + line;
    }
    return text;
}
