// Makes a learners' file of today's layout for the start benchmark's --learners: tvlearnersfile PATH
// ACCOUNTS RESULTS (0 0: the file of a first start, the reserved account alone).
#include <cstdio>
#include <cstdlib>

#include "LearnersFiles.h"
#include "platform/AppError.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: tvlearnersfile PATH ACCOUNTS RESULTS\n", stderr);
        return 2;
    }
    try {
        MakeLearnersFile(QStringLiteral(TOLVANE_PROGRAM_DIR) + "/db/tvdb.sqlite", QString::fromLocal8Bit(argv[1]),
                         std::atol(argv[2]), std::atol(argv[3]));
    } catch (const platform::AppError& e) {
        std::fprintf(stderr, "tvlearnersfile: %s\n", qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
