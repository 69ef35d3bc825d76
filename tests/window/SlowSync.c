/* A disk that takes its time: preloaded into a program, every sync waits SLOW_SYNC_MS milliseconds first. */
#define _GNU_SOURCE
#include <dlfcn.h>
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

/* The system's own, found past this library. The copy through memory is how POSIX has a function taken from dlsym. */
static Sync systemSync(const char* name) {
    Sync sync = NULL;
    void* found = dlsym(RTLD_NEXT, name);
    memcpy(&sync, &found, sizeof sync);
    return sync;
}

int fsync(int descriptor) {
    waitForTheDisk();
    return systemSync("fsync")(descriptor);
}

int fdatasync(int descriptor) {
    waitForTheDisk();
    return systemSync("fdatasync")(descriptor);
}
