/* A disk that lets a program down, preloaded into it: every sync waits SLOW_SYNC_MS milliseconds first, and while the
 * file FULL_WHILE names exists, a temporary file (one whose name ends in ".tmp") cannot be made, as on a full disk. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void waitForTheDisk(void) {
    const char* wait = getenv("SLOW_SYNC_MS");
    const long milliseconds = wait != NULL ? strtol(wait, NULL, 10) : 0;
    struct timespec left = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0) {
    }
}

typedef int (*Sync)(int);
typedef int (*Open)(const char*, int, ...);

/* The system's own, found past this library. The copy through memory is how POSIX has a function taken from dlsym. */
static void* systemCall(const char* name, void* call, size_t size) {
    void* found = dlsym(RTLD_NEXT, name);
    memcpy(call, &found, size);
    return call;
}

static Sync systemSync(const char* name) {
    Sync sync = NULL;
    systemCall(name, &sync, sizeof sync);
    return sync;
}

static int isFull(const char* path) {
    const char* full = getenv("FULL_WHILE");
    const size_t length = strlen(path);
    return full != NULL && length > 4 && strcmp(path + length - 4, ".tmp") == 0 && access(full, F_OK) == 0;
}

static int openUnlessFull(const char* name, const char* path, int flags, va_list rest) {
    Open open = NULL;
    const mode_t mode = (flags & O_CREAT) != 0 ? (mode_t)va_arg(rest, int) : 0;
    if (isFull(path)) {
        errno = ENOSPC;
        return -1;
    }
    systemCall(name, &open, sizeof open);
    return open(path, flags, mode);
}

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int opened = openUnlessFull("open", path, flags, rest);
    va_end(rest);
    return opened;
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int opened = openUnlessFull("open64", path, flags, rest);
    va_end(rest);
    return opened;
}

int fsync(int descriptor) {
    waitForTheDisk();
    return systemSync("fsync")(descriptor);
}

int fdatasync(int descriptor) {
    waitForTheDisk();
    return systemSync("fdatasync")(descriptor);
}
