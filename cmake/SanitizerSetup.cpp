// Linked into every program of a sanitizer build, to silence leaks that are not ours.

/// Mesa keeps some memory for good. Were the driver unloaded, that would look like a leak with no owner.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

// The leak checker's record of dynamically loaded thread-local storage sometimes holds an entry that points nowhere,
// and reading it at exit ends the check with "Tracer caught signal 11". That storage is on the heap, reachable from
// each thread's own, so nothing is missed without the record.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
