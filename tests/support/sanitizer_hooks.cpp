#ifdef __SANITIZE_ADDRESS__
/// The graphics driver's libraries stay loaded, or what their globals still point at would be reported as leaked.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) { return 0; }
#endif
