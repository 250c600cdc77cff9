// Preloaded into a test program: the loader finds no libcups (or, when QM_TEST_HIDDEN_LIBRARY
// names another library, not that one), as on a machine without it.
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" void* dlopen(const char* file, int mode)
{
    using Real = void* (*)(const char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "dlopen"));
    static const char* hidden = std::getenv("QM_TEST_HIDDEN_LIBRARY") ? std::getenv("QM_TEST_HIDDEN_LIBRARY") : "libcups";
    if (file && std::strstr(file, hidden))
        return nullptr;
    return real(file, mode);
}
