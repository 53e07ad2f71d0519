#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

#include "platform/PrivateFiles.h"
#include "platform/TempFile.h"
#include "support/TestEnvironment.h"

namespace {

// Sets XDG_RUNTIME_DIR (or unsets it, for nullopt) for the lifetime of this object.
class ScopedRuntimeDir {
public:
    explicit ScopedRuntimeDir(const std::optional<QString>& value)
        : wasSet_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), previous_(qgetenv("XDG_RUNTIME_DIR")) {
        if (value) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*value));
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    ~ScopedRuntimeDir() {
        if (wasSet_) {
            qputenv("XDG_RUNTIME_DIR", previous_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    ScopedRuntimeDir(const ScopedRuntimeDir&) = delete;
    ScopedRuntimeDir& operator=(const ScopedRuntimeDir&) = delete;

private:
    bool wasSet_;
    QByteArray previous_;
};

QString CacheLockFolder() { return testsupport::TestRoot() + "/cache/Kelmor/TolvaneDemo"; }

// What another account could put where a lock with a guessable name would go.
void BlockTheSharedTemporaryFolder(const QString& program) {
    const QString name = QFileInfo(SingleInstance(program, testsupport::MakeTempDir("probe")).LockPath()).fileName();
    QDir().mkpath(platform::TempFolder() + "/" + name);
}

TEST(SingleInstance, WithoutAPrivateRuntimeFolderTheLockIsKeptInAPrivateCacheFolder) {
    const QString program = QCoreApplication::applicationFilePath();
    BlockTheSharedTemporaryFolder(program);
    const QString shared = testsupport::MakeTempDir("shared-runtime");
    ::chmod(QFile::encodeName(shared).constData(), 0777);
    const struct {
        const char* name;
        std::optional<QString> runtime;
    } cases[] = {
        {"not set", std::nullopt},
        {"empty", QString()},
        {"missing", testsupport::TestRoot() + "/no-such-folder"},
        {"open to others", shared},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(CacheLockFolder()).removeRecursively();
        const ScopedRuntimeDir runtime(c.runtime);
        SingleInstance first(program);
        EXPECT_TRUE(first.IsFirst());
        EXPECT_EQ(QFileInfo(first.LockPath()).absolutePath(), CacheLockFolder());
        EXPECT_TRUE(platform::IsPrivateFolder(CacheLockFolder()));
        EXPECT_FALSE(SingleInstance(program).IsFirst());
    }
}

TEST(SingleInstance, APrivateRuntimeFolderHoldsTheLock) {
    const QString program = QCoreApplication::applicationFilePath();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_TRUE(platform::IsPrivateFolder(runtime));
    SingleInstance first(program);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_EQ(QFileInfo(first.LockPath()).absolutePath(), runtime);
    EXPECT_FALSE(SingleInstance(program).IsFirst());
}

TEST(SingleInstance, ACacheFolderOpenToOthersIsNotUsedAndTheRunGoesOn) {
    const QString program = QCoreApplication::applicationFilePath();
    QDir(CacheLockFolder()).removeRecursively();
    QDir().mkpath(CacheLockFolder());
    ::chmod(QFile::encodeName(CacheLockFolder()).constData(), 0777);
    const ScopedRuntimeDir runtime(std::nullopt);
    const SingleInstance first(program);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_EQ(first.LockPath(), "");
    EXPECT_TRUE(QDir(CacheLockFolder()).isEmpty());
    QDir(CacheLockFolder()).removeRecursively();
}

} // namespace
