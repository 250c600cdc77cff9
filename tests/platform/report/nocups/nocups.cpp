// Preloaded into a test program: the loader finds no libcups, as on a machine without it.
#include <cstring>
#include <dlfcn.h>

extern "C" void* dlopen(const char* file, int mode)
{
    using Real = void* (*)(const char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "dlopen"));
    if (file && std::strstr(file, "libcups"))
        return nullptr;
    return real(file, mode);
}
