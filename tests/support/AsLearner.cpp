/*
 * Runs the given cases with a file owner's rights refused. When not root, it runs them in this
 * process. Otherwise it builds a temporary root with six folders and hands all of it to the
 * account nobody. It then forks a child that drops its groups, group and user, and points the home
 * and XDG variables and TMPDIR at those folders before running the cases. The parent waits for the
 * child and counts only a clean exit of 0 as a pass.
 */
#include "support/AsLearner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestEnvironment.h"

namespace testsupport {

void AsLearner(const std::function<void()>& cases) {
    if (::geteuid() != 0) {
        cases();
        return;
    }
    const struct passwd* account = ::getpwnam("nobody");
    ASSERT_NE(account, nullptr) << "no account nobody to run as";
    const uid_t uid = account->pw_uid;
    const gid_t gid = account->pw_gid;
    // The folders the test's main gives each process, the learner's own.
    const QString root = MakeTempDir("learner");
    for (const char* sub : {"home", "config", "data", "runtime", "cache", "tmp"})
        ASSERT_TRUE(QDir().mkpath(root + '/' + sub));
    ASSERT_EQ(::chown(QFile::encodeName(root).constData(), uid, gid), 0);
    // Chowning the root alone is not enough: every folder mkpath made under it must belong to the
    // account too, or the child cannot write there.
    QDirIterator each(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext()) ASSERT_EQ(::chown(QFile::encodeName(each.next()).constData(), uid, gid), 0);
    ::chmod(QFile::encodeName(root + "/runtime").constData(), 0700);

    // Flushing before fork keeps output buffered so far from being written twice, once by each
    // process.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Groups and group id are dropped before the user id, because once the process is nobody
        // it has no right left to change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) {
            std::perror("becoming the account nobody");
            std::_Exit(2);
        }
        for (const auto& [variable, sub] : {std::pair{"HOME", "home"},
                                            {"XDG_CONFIG_HOME", "config"},
                                            {"XDG_DATA_HOME", "data"},
                                            {"XDG_RUNTIME_DIR", "runtime"},
                                            {"XDG_CACHE_HOME", "cache"},
                                            {"TMPDIR", "tmp"}}) {
            ::setenv(variable, QFile::encodeName(root + '/' + sub).constData(), 1);
        }
        SetTestRoot(root);
        cases();
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit skips exit handlers and stdio flushing, hence the flushes above. The exit code is
        // the only result the parent reads.
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // A wait interrupted by a signal is retried rather than read as the child's status.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the cases run as the account nobody failed (" << status << "), as the lines above tell";
}

} // namespace testsupport
