// Defaults of the address sanitizer's runtime in our sanitizer builds; ASAN_OPTIONS still
// overrides them. Every executable of those builds links this file (see CMakeLists.txt).
#ifdef __SANITIZE_ADDRESS__
#define SALON_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SALON_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef SALON_ADDRESS_SANITIZER
// The runtime's hook on __tls_get_addr takes a thread-local block that malloc happens to place
// 16 bytes into a page for a glibc 2.18 block, reads its allocator header as the block's range,
// and the leak check at exit then crashes on that range ("Tracer caught signal 11"). Without the
// hook, such blocks are scanned as the heap blocks they are, reached through the thread's dtv.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
