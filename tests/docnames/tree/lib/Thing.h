/*
 * Declares Thing, whose only member is a static count.
 */
#pragma once

class Thing {
public:
    static int Count();
};
