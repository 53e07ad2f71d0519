#include <malloc.h>

#include "startup/StartUp.h"

int main(int argc, char** argv) {
    // At most two allocation arenas. The start's two readers (the fonts, the data) allocate much while the
    // main thread makes the application, and with one arena all three waited for its lock; an arena for
    // each of Qt's painting helpers besides would keep its pages for the whole run.
    mallopt(M_ARENA_MAX, 2);
    return mdlUser::Main(argc, argv);
}
