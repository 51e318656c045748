#pragma once
// Paths that are not regular files, made in a test's scratch folder: what a loader or a
// save must refuse instead of reading without end, waiting for a writer or replacing a
// device. Each returns the path, or "" when this system does not let a test make one
// (device nodes need privileges some containers lack).

#include <cstring>
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace specialfiles {

// The same device as /dev/zero: reading it never ends, so only a refusal before reading
// ends the test.
inline std::string makeEndlessDevice(const std::filesystem::path &dir,
                                     const char *name = "zero.bin")
{
    const std::filesystem::path p = dir / name;
    return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0 ? p.string() : "";
}

// The device /dev/null is, made here so that a fault cannot harm the real one.
inline std::string makeNullDevice(const std::filesystem::path &dir,
                                  const char *name = "null.bin")
{
    const std::filesystem::path p = dir / name;
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? p.string() : "";
}

// Opening a FIFO for reading waits for a writer: a hang is the fault.
inline std::string makeFifo(const std::filesystem::path &dir, const char *name = "fifo.bin")
{
    const std::filesystem::path p = dir / name;
    return ::mkfifo(p.c_str(), 0644) == 0 ? p.string() : "";
}

inline std::string makeSocket(const std::filesystem::path &dir, const char *name = "socket.bin")
{
    const std::filesystem::path p = dir / name;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (p.string().size() >= sizeof addr.sun_path)
        return "";
    std::strcpy(addr.sun_path, p.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound ? p.string() : "";
}

} // namespace specialfiles
