// The core's file calls on Windows (see sys_win.h). Every path is UTF-8 and goes to the
// wide-character API, whatever the system's code page.
#include "sys_win.h"

#include <windows.h>

#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace sys {

namespace {

// Converts in two passes, one for the length and one for the text. The length -1 makes the count
// include the terminating null, which is cut off at the end: "ab" gives n = 3 and a string of 2. A
// failed conversion gives an empty string.
std::wstring wide(const char *utf8)
{
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    out.resize(static_cast<std::size_t>(n - 1));
    return out;
}

std::string narrow(const wchar_t *w)
{
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n - 1));
    return out;
}

// Translates the Windows error into the errno value that callers test. A file that another program
// holds open or locked reads as EACCES, and a code not listed becomes EIO, so a failure is still
// reported as one.
int errnoOf(DWORD e)
{
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        return EIO;
    }
}

// Sets errno and gives the -1 that the calls below return. The Windows error has to be fetched
// straight after the failing call, before another API call can replace it.
int fail(DWORD e)
{
    errno = errnoOf(e);
    return -1;
}

// A FILETIME counts steps of 100 ns from the start of 1601. Ten million of them make a second, and
// 11644473600 seconds lie between 1601 and 1970: 116444736000000000 ticks give 0.
std::time_t unixTime(FILETIME ft)
{
    const std::uint64_t ticks = (std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    return static_cast<std::time_t>(ticks / 10000000ull) - 11644473600ll;
}

// Resets the whole Stat first, so fillIdentity must run after it or its fields are lost. Pipes and
// character devices are told by their handle type before the attributes are looked at, since
// attributes describe only files and folders.
void fill(Stat *st, DWORD attributes, std::uint64_t size, FILETIME written, DWORD type)
{
    *st = Stat{};
    if (type == FILE_TYPE_PIPE)
        st->st_mode = kIfIfo;
    else if (type == FILE_TYPE_CHAR)
        st->st_mode = kIfChr;
    else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        st->st_mode = kIfDir | 0755;
    else
        st->st_mode = kIfReg | ((attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0644);
    st->st_size = static_cast<std::int64_t>(size);
    st->st_mtime = unixTime(written);
    const std::uint64_t ticks =
        (std::uint64_t(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    st->st_mtim.tv_sec = st->st_mtime;
    // The ticks left over after whole seconds, as nanoseconds: 2500000 ticks give 250000000 ns.
    st->st_mtim.tv_nsec = static_cast<long>(ticks % 10000000ull) * 100;
}

// The folders opendir handed out, for fstatat and unlinkat by their number.
std::mutex folderLock;
std::map<int, std::string> folders;
// Counted up under folderLock and not reused after closedir, so an old number cannot come to mean
// another folder. It is no C runtime descriptor: only the calls that look it up in folders
// understand it.
int nextFolder = 1000;

// Returns a copy, so the lock is not held during the file call that follows. An unknown number
// gives an empty path, which fstatat and unlinkat turn into EBADF.
std::string folderPath(int dirFd)
{
    std::lock_guard lock(folderLock);
    const auto it = folders.find(dirFd);
    return it == folders.end() ? std::string() : it->second;
}

} // namespace

struct DIR
{
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW data{};
    // FindFirstFileW already delivers an entry when the search opens; while this is set, data
    // holds that entry and readdir must hand it out before asking for another.
    bool first = true;
    int number = 0;
    dirent entry{};
};

int open(const char *path, int flags, int mode)
{
    if (flags & O_DIRECTORY) {
        // A folder is opened only to be locked or flushed, neither of which Windows offers
        // for folders: a stand-in that close accepts.
        const DWORD attributes = ::GetFileAttributesW(wide(path).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return fail(::GetLastError());
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            errno = ENOTDIR;
            return -1;
        }
        return ::_wopen(L"NUL", _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    }
    // Windows keeps only a read-only mark, so any write bit in mode makes a created file writable:
    // 0600 does, 0400 does not. The default mode 0 matters only when the call creates a file.
    int pmode = _S_IREAD;
    if (mode & 0222)
        pmode |= _S_IWRITE;
    int fd = -1;
    // Binary mode keeps the C runtime from translating line ends, which would change the bytes and
    // the length of the data.
    const int f = (flags & ~O_DIRECTORY) | _O_BINARY | _O_NOINHERIT;
    // This runtime call sets errno itself, so its failure does not go through fail.
    if (::_wsopen_s(&fd, wide(path).c_str(), f, _SH_DENYNO, pmode) != 0)
        return -1;
    return fd;
}

int close(int fd) { return ::_close(fd); }

std::ptrdiff_t read(int fd, void *buf, std::size_t len)
{
    // The runtime takes an unsigned count and rejects one above INT_MAX, so a request is cut to 1
    // GiB. A caller must go on from the returned count: asking for 3 GiB yields at most 1 GiB per
    // call.
    const unsigned n = len > 0x40000000u ? 0x40000000u : static_cast<unsigned>(len);
    return ::_read(fd, buf, n);
}

std::ptrdiff_t write(int fd, const void *buf, std::size_t len)
{
    // The same 1 GiB limit as in read: a larger buffer is written in part, and the caller has to
    // continue with the rest.
    const unsigned n = len > 0x40000000u ? 0x40000000u : static_cast<unsigned>(len);
    return ::_write(fd, buf, n);
}

namespace {

// What only an open file tells: its identity (volume and index) and its change time.
void fillIdentity(HANDLE h, Stat *st)
{
    // The two queries are independent. One that fails leaves its fields as fill set them, at zero.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(h, &info)) {
        st->st_ino = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        st->st_dev = info.dwVolumeSerialNumber;
    }
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic)) {
        const auto ticks = static_cast<std::uint64_t>(basic.ChangeTime.QuadPart);
        st->st_ctim.tv_sec = static_cast<std::time_t>(ticks / 10000000ull) - 11644473600ll;
        st->st_ctim.tv_nsec = static_cast<long>(ticks % 10000000ull) * 100;
    }
}

} // namespace

int stat(const char *path, Stat *st)
{
    const std::wstring w = wide(path);
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!::GetFileAttributesExW(w.c_str(), GetFileExInfoStandard, &a))
        return fail(::GetLastError());
    fill(st, a.dwFileAttributes, (std::uint64_t(a.nFileSizeHigh) << 32) | a.nFileSizeLow,
         a.ftLastWriteTime, FILE_TYPE_DISK);
    // Opened for its attributes only, sharing everything: no other program is kept from
    // writing, renaming or deleting it meanwhile.
    const HANDLE h = ::CreateFileW(w.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // The backup flag above is what lets CreateFileW open a folder. If the open is refused, stat
    // still succeeds with the size, type and write time already found, and the identity and change
    // time stay zero.
    if (h != INVALID_HANDLE_VALUE) {
        fillIdentity(h, st);
        ::CloseHandle(h);
    }
    return 0;
}

// fill does not give the link type, so S_ISLNK is false for a result of either call.
int lstat(const char *path, Stat *st) { return stat(path, st); }

int fstat(int fd, Stat *st)
{
    const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    const DWORD type = ::GetFileType(h);
    BY_HANDLE_FILE_INFORMATION info{};
    // A pipe, a console or NUL has no file information and gets its type with size 0. A disk file
    // whose information cannot be read gets mode 0, which none of the S_IS tests accepts, so it
    // does not pass as a regular file.
    if (type != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info)) {
        fill(st, 0, 0, FILETIME{}, type == FILE_TYPE_DISK ? FILE_TYPE_UNKNOWN : type);
        if (type == FILE_TYPE_DISK)
            st->st_mode = 0;
        return 0;
    }
    fill(st, info.dwFileAttributes,
         (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow, info.ftLastWriteTime,
         FILE_TYPE_DISK);
    fillIdentity(h, st);
    return 0;
}

int fstatat(int dirFd, const char *name, Stat *st, int)
{
    // The name is joined to the path given to opendir and looked up afresh, so the number does not
    // pin the folder as a POSIX descriptor would. AT_FDCWD is not in the map and ends in EBADF.
    const std::string folder = folderPath(dirFd);
    if (folder.empty()) {
        errno = EBADF;
        return -1;
    }
    return stat((folder + "/" + name).c_str(), st);
}

// Tests only that the path exists; the mode asked for is not looked at.
int access(const char *path, int)
{
    if (::GetFileAttributesW(wide(path).c_str()) == INVALID_FILE_ATTRIBUTES)
        return fail(::GetLastError());
    return 0;
}

int unlink(const char *path)
{
    if (!::DeleteFileW(wide(path).c_str()))
        return fail(::GetLastError());
    return 0;
}

int unlinkat(int dirFd, const char *name, int)
{
    const std::string folder = folderPath(dirFd);
    if (folder.empty()) {
        errno = EBADF;
        return -1;
    }
    return unlink((folder + "/" + name).c_str());
}

int rename(const char *from, const char *to)
{
    // As POSIX rename: the new file takes the old one's place in one step, and the step is
    // on the disk before the call returns.
    if (!::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(::GetLastError());
    return 0;
}

int link(const char *from, const char *to)
{
    // CreateHardLinkW takes the new name first, the reverse of link. An existing target is not
    // replaced but reported as EEXIST.
    if (!::CreateHardLinkW(wide(to).c_str(), wide(from).c_str(), nullptr))
        return fail(::GetLastError());
    return 0;
}

int linkat(int, const char *, int, const char *, int)
{
    errno = EOPNOTSUPP;
    return -1;
}

std::ptrdiff_t readlink(const char *, char *, std::size_t)
{
    // EINVAL is what POSIX gives for a path that is not a symbolic link.
    errno = EINVAL;
    return -1;
}

int mkdir(const char *path, unsigned)
{
    if (!::CreateDirectoryW(wide(path).c_str(), nullptr))
        return fail(::GetLastError());
    return 0;
}

int fsync(int fd)
{
    const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    if (::GetFileType(h) != FILE_TYPE_DISK)
        return 0; // the stand-in of a folder: nothing to flush
    // Flushing needs a handle with write access, so a file opened only for reading fails here with
    // EACCES.
    if (!::FlushFileBuffers(h))
        return fail(::GetLastError());
    return 0;
}

int flock(int, int) { return 0; }
int fchown(int, unsigned, unsigned) { return 0; }
int fchmod(int, unsigned) { return 0; }

char *getcwd(char *buf, std::size_t len)
{
    wchar_t w[MAX_PATH * 4];
    const DWORD n = ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(w)), w);
    // When the buffer is too small the call returns the size it needs instead of 0, so both
    // results have to be tested.
    if (n == 0 || n >= std::size(w)) {
        errno = ERANGE;
        return nullptr;
    }
    std::string s = narrow(w);
    for (char &c : s) {
        if (c == '\\')
            c = '/';
    }
    // The length is compared in UTF-8 bytes with the terminating null, after conversion, because
    // one wide character can take several bytes.
    if (s.size() + 1 > len) {
        errno = ERANGE;
        return nullptr;
    }
    std::memcpy(buf, s.c_str(), s.size() + 1);
    return buf;
}

int getpid() { return ::_getpid(); }

// Sleep counts milliseconds, so the time is rounded up: 1 becomes 1 ms and 1500 becomes 2 ms, not
// a shorter wait.
int usleep(unsigned micros)
{
    ::Sleep((micros + 999) / 1000);
    return 0;
}

// The Windows function takes its arguments in the opposite order and returns an error number,
// turned here into the null pointer of POSIX.
std::tm *gmtime_r(const std::time_t *t, std::tm *out)
{
    return ::gmtime_s(out, t) == 0 ? out : nullptr;
}

std::tm *localtime_r(const std::time_t *t, std::tm *out)
{
    return ::localtime_s(out, t) == 0 ? out : nullptr;
}

std::time_t timegm(std::tm *tm) { return ::_mkgmtime(tm); }

DIR *opendir(const char *path)
{
    auto *dir = new DIR;
    dir->find = ::FindFirstFileW((wide(path) + L"\\*").c_str(), &dir->data);
    if (dir->find == INVALID_HANDLE_VALUE) {
        // Saved before the delete, since freeing memory may change the last error.
        const DWORD e = ::GetLastError();
        delete dir;
        fail(e);
        return nullptr;
    }
    std::lock_guard lock(folderLock);
    dir->number = nextFolder++;
    folders[dir->number] = path;
    return dir;
}

// Every call refills the one entry inside dir, so a name must be copied if it is needed after the
// next call or after closedir. Null stands for the end and for a failure alike; errno is not set.
dirent *readdir(DIR *dir)
{
    if (!dir->first && !::FindNextFileW(dir->find, &dir->data))
        return nullptr;
    dir->first = false;
    const std::string name = narrow(dir->data.cFileName);
    // A Windows name holds at most 259 UTF-16 units, at most 777 bytes in UTF-8, so it fits the
    // 1024 bytes of d_name.
    const std::size_t n = std::min(name.size(), sizeof dir->entry.d_name - 1);
    std::memcpy(dir->entry.d_name, name.data(), n);
    dir->entry.d_name[n] = '\0';
    return &dir->entry;
}

int closedir(DIR *dir)
{
    ::FindClose(dir->find);
    {
        std::lock_guard lock(folderLock);
        // From here on the number gives EBADF in fstatat and unlinkat.
        folders.erase(dir->number);
    }
    delete dir;
    return 0;
}

int dirfd(DIR *dir) { return dir->number; }

int copyTimes(int from, int to)
{
    const HANDLE in = reinterpret_cast<HANDLE>(::_get_osfhandle(from));
    const HANDLE out = reinterpret_cast<HANDLE>(::_get_osfhandle(to));
    // The creation time is read but not passed on: the null in SetFileTime leaves that of the
    // target as it is.
    FILETIME created{}, accessed{}, written{};
    if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE
        || !::GetFileTime(in, &created, &accessed, &written)
        || !::SetFileTime(out, nullptr, &accessed, &written))
        return fail(::GetLastError());
    return 0;
}

// The N keeps child processes from inheriting the file, and b prevents line-end translation.
std::FILE *fopenWrite(const char *path) { return ::_wfopen(wide(path).c_str(), L"wbN"); }

} // namespace sys
