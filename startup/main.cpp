#include <malloc.h>

#include "app/mdlUser.h"

int main(int argc, char** argv) {
    // One allocation arena for every thread. The program's other threads (the font reader, Qt's painting
    // helpers) allocate little; an arena of their own each would keep its pages for the whole run.
    mallopt(M_ARENA_MAX, 1);
    return mdlUser::Main(argc, argv);
}
