#pragma once

#include <QString>

// A learners' file of today's layout at path with `accounts` accounts and `results` results, each result
// belonging to an account and each account with a password form, as a class that has used the program for
// years leaves it; made through the program's own opening against the content file at contentPath.
void MakeLearnersFile(const QString& contentPath, const QString& path, long accounts, long results);
