#include <malloc.h>

#include "app/mdlUser.h"

int main(int argc, char** argv) {
    // Two allocation arenas: the main thread's, and one the other threads share. The start's two readers
    // (the fonts, the data) allocate much while the main thread makes the application, and in one arena
    // they would wait for each other's lock; an arena for each of Qt's painting helpers besides would keep
    // its pages for the whole run.
    mallopt(M_ARENA_MAX, 2);
    return mdlUser::Main(argc, argv);
}
