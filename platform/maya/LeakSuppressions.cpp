/// OSMesa keeps a few hundred bytes of its own after its context is destroyed.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libOSMesa\n";
}

/// A program's standard error must hold only its own words.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
