// Linked into every program of a thread-sanitizer build.

/// No library is unloaded: were the graphics driver, its frames in a later report would name no library, and no
/// suppression below could match them.
extern "C" int dlclose(void*) {
    return 0;
}

// Only for libraries of the system, which are built without the sanitizer: each of them waits on futexes of its own,
// so the sanitizer sees their memory handed from thread to thread with nothing between, and calls it a race.
extern "C" const char* __tsan_default_suppressions() {
    return
        // Mesa's software rasteriser hands each frame to its own threads and waits for them on its own fences.
        "race:swrast_dri.so\n"
        // Cairo, whose pools hand a freed context or pattern to the next thread that asks, by atomic operations that
        // the sanitizer cannot see. The tile rasteriser gives each tile a context of its own.
        "race:libcairo.so\n"
        // GLib's mutexes and bit locks, such as those of its slice allocator, which librsvg uses.
        "race:libglib-2.0.so\n"
        // librsvg's Rust code, whose locks and reference counts the sanitizer cannot see either.
        "race:librsvg-2.so\n";
}

// A report fails the program, though it runs on to its end so that every race shows.
extern "C" const char* __tsan_default_options() {
    return "exitcode=66:second_deadlock_stack=1:history_size=4";
}
