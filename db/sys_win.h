#pragma once
// The POSIX file calls the core uses, for Windows (see sys.h): paths are UTF-8 and go to
// the wide-character API; errors come back in errno with the POSIX codes the callers test.
// What Windows has no counterpart for is answered the way the callers already handle on
// file systems that lack it: no symbolic links to follow, no owners to copy, no anonymous
// temporary files, and a folder lock that is always granted (Windows itself refuses to
// remove a file another program holds open).

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include <sys/types.h>

#ifndef O_RDONLY
#include <fcntl.h>
#endif

namespace sys {

// File types, as POSIX numbers them.
constexpr unsigned kIfMt = 0170000, kIfSock = 0140000, kIfLnk = 0120000, kIfReg = 0100000,
                   kIfBlk = 0060000, kIfDir = 0040000, kIfChr = 0020000, kIfIfo = 0010000;

struct Stat
{
    unsigned st_mode = 0;
    std::int64_t st_size = 0;
    std::time_t st_mtime = 0;
    struct timespec st_mtim{};
    struct timespec st_ctim{}; // when the file's data or attributes last changed
    std::uint64_t st_ino = 0;  // the file's index on its volume
    std::uint64_t st_dev = 0;  // the volume's serial number
    unsigned st_uid = 0;
    unsigned st_gid = 0;
};

struct dirent
{
    char d_name[1024];
};
struct DIR;

int open(const char *path, int flags, int mode = 0);
int close(int fd);
std::ptrdiff_t read(int fd, void *buf, std::size_t len);
std::ptrdiff_t write(int fd, const void *buf, std::size_t len);
int stat(const char *path, Stat *st);
int lstat(const char *path, Stat *st);
int fstat(int fd, Stat *st);
int fstatat(int dirFd, const char *name, Stat *st, int flags);
int access(const char *path, int mode);
int unlink(const char *path);
int unlinkat(int dirFd, const char *name, int flags);
int rename(const char *from, const char *to);
int link(const char *from, const char *to);
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags);
std::ptrdiff_t readlink(const char *path, char *buf, std::size_t len);
int mkdir(const char *path, unsigned mode);
int fsync(int fd);
int flock(int fd, int op);
int fchown(int fd, unsigned uid, unsigned gid);
int fchmod(int fd, unsigned mode);
char *getcwd(char *buf, std::size_t len);
int getpid();
int usleep(unsigned micros);
std::tm *gmtime_r(const std::time_t *t, std::tm *out);
std::tm *localtime_r(const std::time_t *t, std::tm *out);
std::time_t timegm(std::tm *tm);
DIR *opendir(const char *path);
dirent *readdir(DIR *dir);
int closedir(DIR *dir);
int dirfd(DIR *dir);
std::FILE *fopenWrite(const char *path);
// The last part of a path, after either slash (UTF-8 as given).
inline std::string fileName(const std::string &path)
{
    return path.substr(path.find_last_of("/\\") + 1);
}
int copyTimes(int from, int to);

} // namespace sys

// The flag names the callers use; those Windows has no use for are 0.
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif
#ifndef O_DIRECTORY
#define O_DIRECTORY 0x200000
#endif
#define AT_FDCWD (-100)
#define AT_SYMLINK_NOFOLLOW 0x100
#define AT_SYMLINK_FOLLOW 0x400
#define AT_EMPTY_PATH 0x1000
#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8
#ifndef F_OK
#define F_OK 0
#endif
#undef S_IFMT
#undef S_IFREG
#undef S_IFDIR
#undef S_IFCHR
#undef S_IFIFO
#undef S_ISREG
#undef S_ISDIR
#undef S_ISCHR
#undef S_ISFIFO
#define S_IFMT sys::kIfMt
#define S_IFSOCK sys::kIfSock
#define S_IFLNK sys::kIfLnk
#define S_IFREG sys::kIfReg
#define S_IFBLK sys::kIfBlk
#define S_IFDIR sys::kIfDir
#define S_IFCHR sys::kIfChr
#define S_IFIFO sys::kIfIfo
#define S_ISREG(m) (((m) & S_IFMT) == S_IFREG)
#define S_ISDIR(m) (((m) & S_IFMT) == S_IFDIR)
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
#define S_ISCHR(m) (((m) & S_IFMT) == S_IFCHR)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
#define S_ISBLK(m) (((m) & S_IFMT) == S_IFBLK)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)
#ifndef EOPNOTSUPP
#define EOPNOTSUPP 95
#endif
using uid_t = unsigned;
