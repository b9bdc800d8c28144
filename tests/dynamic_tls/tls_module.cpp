// A module loaded at run time with a small thread-local block, which glibc mallocs per thread
// on first use. (tests/dynamic_tls/probe.cpp loads it.)
namespace {
thread_local char block[40];
}

extern "C" [[gnu::visibility("default")]] char* TouchBlock() {
    block[0] = 1;
    return block;
}
