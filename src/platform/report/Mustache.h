#pragma once

// kainjow/mustache.hpp includes <iostream> but uses string streams alone. The standard streams'
// set-up that <iostream> brings builds the C++ locale with all its facets when the library loads,
// before any report is rendered; libstdc++'s include guard keeps it out.
#include <sstream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define QM_MUSTACHE_SKIPPED_IOSTREAM
#endif
#include <kainjow/mustache.hpp>
#ifdef QM_MUSTACHE_SKIPPED_IOSTREAM
#undef _GLIBCXX_IOSTREAM
#undef QM_MUSTACHE_SKIPPED_IOSTREAM
#endif
