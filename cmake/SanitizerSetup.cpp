// Linked into every program of a sanitizer build, to silence leaks that are not ours.

/// Mesa keeps some memory for good. Were the driver unloaded, that would look like a leak with no owner.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
