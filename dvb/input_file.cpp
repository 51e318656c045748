/*
 * Judges a named file by its metadata, without reading its content, and words each refusal as a
 * clause. Kind comes before size, so a folder or a device is turned away before its size is
 * compared.
 */
#include "input_file.h"

#include "sys.h"

#include <cerrno>
#include <cstring>

std::string systemClause(const char *text)
{
    std::string s = text ? text : "";
    // The second letter is tested too, so "I/O error" keeps its capital.
    if (s.size() > 1 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'a' && s[1] <= 'z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

std::string whyFileUnreadable(const std::string &path, std::int64_t maxBytes,
                              std::string_view kind, std::int64_t &size)
{
    size = 0;
    sys::Stat st{};
    if (sys::stat(path.c_str(), &st) != 0)
        return systemClause(std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return "it is a folder";
    // A device or a FIFO could hand out bytes for ever.
    if (!S_ISREG(st.st_mode))
        return "it is not a regular file";
    // A file of exactly maxBytes passes; size stays 0 on every refusal.
    if (st.st_size > maxBytes)
        return "it is too large for " + std::string(kind);
    if (sys::access(path.c_str(), R_OK) != 0)
        return systemClause(std::strerror(errno));
    size = st.st_size;
    return {};
}

std::string noDvbLibrary()
{
    return "this build of Velorin has no DVB library (libdvbv5, which Linux provides) to read "
           "it; VDR channels.conf files can be read";
}
