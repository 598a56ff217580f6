// Qt's libraries are not built with the thread sanitizer, so it cannot see the lock under which Qt hands a queued
// signal's arguments from the posting thread to the receiving one; the forwarder's posting is such a hand-over.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions()
{
    return "race:Ordane::Gui::FunctorExecutionForwarder::Forward\n";
}
#endif
