// Creates a fresh database folder from the sources under database/.
#include <cstdio>
int main() { std::puts("quenmoor-makedb: not built yet"); return 1; }
