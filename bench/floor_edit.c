/*
 * The floor under "qvt-cli edit IN OUT": the least a program can do to read a channel list
 * and save it safely. It reads IN into one buffer of its size with one read, writes the
 * bytes to a new file beside OUT, syncs it, renames it over OUT and syncs the folder, as
 * the safe save does; it neither checks nor changes a byte.
 *
 *   qvt_floor_edit IN OUT
 */

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int fail(const char *what, const char *path)
{
    perror(path);
    fprintf(stderr, "qvt_floor_edit: cannot %s\n", what);
    return 1;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fputs("usage: qvt_floor_edit IN OUT\n", stderr);
        return 2;
    }
    const char *in = argv[1];
    const char *out = argv[2];

    int fd = open(in, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail("open", in);
    struct stat st;
    if (fstat(fd, &st) != 0)
        return fail("stat", in);
    size_t size = (size_t)st.st_size;
    char *buf = malloc(size ? size : 1);
    if (!buf)
        return fail("allocate", in);
    ssize_t got = read(fd, buf, size);
    if (got < 0)
        return fail("read", in);
    close(fd);

    /* The temporary file sits beside OUT, so the rename stays within one file system. */
    size_t outLen = strlen(out);
    char *temp = malloc(outLen + 8);
    if (!temp)
        return fail("allocate", out);
    memcpy(temp, out, outLen);
    memcpy(temp + outLen, ".XXXXXX", 8);
    int tfd = mkstemp(temp);
    if (tfd < 0)
        return fail("create", temp);
    if (write(tfd, buf, (size_t)got) != got)
        return fail("write", temp);
    if (fsync(tfd) != 0)
        return fail("sync", temp);
    close(tfd);
    if (rename(temp, out) != 0)
        return fail("rename", temp);

    char *slash = strrchr(temp, '/');
    const char *folder = ".";
    if (slash) {
        *slash = 0;
        folder = slash == temp ? "/" : temp;
    }
    int dfd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    free(temp);
    free(buf);
    return 0;
}
