#pragma once
// What the fuzzers share: input as text, and a failed check that stops the run with a message
// (libFuzzer keeps the input that led to it).
#include "platform/runtime/RuntimeError.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qm::fuzz {

inline QString textOf(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[noreturn]] inline void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

inline void check(bool ok, const char* what, const QString& detail = {})
{
    if (!ok)
        fail(what, detail);
}

// Runs `f`; the runtime's own errors are an answer, anything else thrown escapes and is a crash.
template <typename F>
bool ownErrorsOnly(F&& f, int* number = nullptr)
{
    try {
        f();
        return true;
    } catch (const rt::RuntimeError& e) {
        if (number)
            *number = e.number();
        return false;
    }
}

} // namespace qm::fuzz
