/*
 * Gives Thing's static count, which is always zero.
 */
#include "lib/Thing.h"

int Thing::Count() { return 0; }
