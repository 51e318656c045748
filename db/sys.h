#pragma once
// The operating system's file calls the core makes, under one name on every platform:
// sys::open, sys::stat, sys::rename... On Linux they are the POSIX calls themselves; on
// Windows (sys_win.cpp) the same calls over the wide-character file API, taking and giving
// UTF-8 paths, so a folder or file named in Chinese opens and saves like any other.

#ifdef _WIN32
#include "sys_win.h"
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace sys {
using Stat = struct ::stat;
using ::DIR;
using ::dirent;
using ::access;
using ::close;
using ::closedir;
using ::dirfd;
using ::fchmod;
using ::fchown;
using ::flock;
using ::fstat;
using ::fstatat;
using ::fsync;
using ::getcwd;
using ::getpid;
using ::gmtime_r;
using ::link;
using ::localtime_r;
using ::linkat;
using ::lstat;
using ::mkdir;
using ::open;
using ::opendir;
using ::read;
using ::readdir;
using ::readlink;
using ::rename;
using ::stat;
using ::timegm;
using ::unlink;
using ::unlinkat;
using ::usleep;
using ::write;
// The last part of a path, the file's own name (UTF-8 as given).
inline std::string fileName(const std::string &path)
{
    return path.substr(path.find_last_of('/') + 1);
}
// Gives the file open as to the access and modification times of the one open as from.
inline int copyTimes(int from, int to)
{
    struct ::stat st{};
    if (::fstat(from, &st) != 0)
        return -1;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return ::futimens(to, times);
}
// fopen with the C library's "e" (close on exec) where it has one.
inline std::FILE *fopenWrite(const char *path) { return std::fopen(path, "we"); }
} // namespace sys
#endif
