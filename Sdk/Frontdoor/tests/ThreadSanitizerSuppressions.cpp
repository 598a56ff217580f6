// glibc's tzset, which glog calls for each message's time stamp, takes a lock of libc's own that the thread
// sanitizer cannot see, so workers that log at the same time look as if they raced.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions()
{
    return "race:tzset_internal\n";
}
#endif
