#include "app/SingleInstance.h"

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
void BlockTheSharedTemporaryFolder(const QString& data) {
    const QString name = QFileInfo(SingleInstance(data, testsupport::MakeTempDir("probe")).LockPath()).fileName();
    QDir().mkpath(platform::TempFolder() + "/" + name);
}

TEST(SingleInstance, WithoutAPrivateRuntimeFolderTheLockIsKeptInAPrivateCacheFolder) {
    const QString data = testsupport::TestRoot() + "/data/learners.sqlite";
    BlockTheSharedTemporaryFolder(data);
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
        SingleInstance first(data);
        EXPECT_TRUE(first.IsFirst());
        EXPECT_EQ(QFileInfo(first.LockPath()).absolutePath(), CacheLockFolder());
        EXPECT_TRUE(platform::IsPrivateFolder(CacheLockFolder()));
        EXPECT_FALSE(SingleInstance(data).IsFirst());
    }
}

// The lock stands for the file it protects, however a copy of the program reaches it, before and after the
// file exists.
TEST(SingleInstance, OneFileReachedByAnyPathIsOneLock) {
    const QString locks = testsupport::MakeTempDir("locks");
    const QString data = testsupport::MakeTempDir("data");
    ASSERT_TRUE(QDir().mkpath(data + "/real"));
    ASSERT_TRUE(QFile::link(data + "/real", data + "/linked"));
    const SingleInstance first(data + "/real/learners.sqlite", locks);
    ASSERT_TRUE(first.IsFirst());
    const QStringList sameFile{data + "/linked/learners.sqlite", data + "/real/../real/learners.sqlite",
                               data + "//real/learners.sqlite"};
    for (const QString& path : sameFile) EXPECT_FALSE(SingleInstance(path, locks).IsFirst()) << path.toStdString();
    QFile created(data + "/real/learners.sqlite");
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    created.close();
    for (const QString& path : sameFile) EXPECT_FALSE(SingleInstance(path, locks).IsFirst()) << path.toStdString();

    EXPECT_TRUE(SingleInstance(data + "/real/other.sqlite", locks).IsFirst());
    EXPECT_TRUE(SingleInstance(data + "/elsewhere/learners.sqlite", locks).IsFirst());
}

TEST(SingleInstance, APrivateRuntimeFolderHoldsTheLock) {
    const QString data = testsupport::TestRoot() + "/data/learners.sqlite";
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_TRUE(platform::IsPrivateFolder(runtime));
    SingleInstance first(data);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_EQ(QFileInfo(first.LockPath()).absolutePath(), runtime);
    EXPECT_FALSE(SingleInstance(data).IsFirst());
}

TEST(SingleInstance, ACacheFolderOpenToOthersIsNotUsedAndTheRunGoesOn) {
    const QString data = testsupport::TestRoot() + "/data/learners.sqlite";
    QDir(CacheLockFolder()).removeRecursively();
    QDir().mkpath(CacheLockFolder());
    ::chmod(QFile::encodeName(CacheLockFolder()).constData(), 0777);
    const ScopedRuntimeDir runtime(std::nullopt);
    const SingleInstance first(data);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_EQ(first.LockPath(), "");
    EXPECT_TRUE(QDir(CacheLockFolder()).isEmpty());
    QDir(CacheLockFolder()).removeRecursively();
}

} // namespace
