// Checks the build script that speaks the dictionary's headwords into Sounds/Dictionary: one recording a
// headword, kept in a cache so that a rebuild speaks nothing again, text that never runs as a command and
// RecKeys that never name a file outside the sound folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::Database;

namespace {

using Recordings = std::map<std::string, std::filesystem::file_time_type>;

class DictionarySounds : public ::testing::Test {
protected:
    void SetUp() override { StartOver(); }

    // A fresh folder with a content database whose dictionary is empty.
    void StartOver() {
        db_.reset();
        dir_ = testsupport::MakeTempDir("dictionary-sounds");
        db_ = Database::Open(dir_ + "/content.sqlite", Database::Mode::ReadWriteCreate);
        db_->ExecuteScript("CREATE TABLE Dictionary (ID INTEGER PRIMARY KEY, ENGLISH TEXT, RecKey TEXT);");
    }

    void Add(const QString& key, const QString& word) {
        db_->Execute("INSERT INTO Dictionary (ENGLISH, RecKey) VALUES (?, ?)", {word, key});
    }

    // Runs the script as the build does; true when it succeeded.
    bool Make() {
        QProcess script;
        script.setWorkingDirectory(dir_);
        script.start("bash", {testsupport::SourceDir() + "/scripts/make-sounds.sh", "dictionary",
                              dir_ + "/content.sqlite", Sounds(), dir_ + "/cache"});
        EXPECT_TRUE(script.waitForFinished(120000));
        errors_ = QString::fromUtf8(script.readAllStandardError());
        EXPECT_TRUE(script.readAllStandardOutput().isEmpty()) << "the build step stays quiet";
        return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    }

    QString Sounds() const { return dir_ + "/Sounds/Dictionary"; }

    QByteArray Sound(const QString& key) const {
        QFile file(Sounds() + "/" + key + ".ogg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The recordings kept in the cache, each with the time it was written.
    Recordings Cached() const {
        Recordings files;
        const std::filesystem::path cache = (dir_ + "/cache").toStdString();
        if (!std::filesystem::exists(cache)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache)) {
            if (entry.is_regular_file()) files[entry.path().string()] = entry.last_write_time();
        }
        return files;
    }

    QString dir_;
    QString errors_;
    std::unique_ptr<Database> db_;
};

TEST_F(DictionarySounds, SpeaksEachHeadwordOnceAndNeverAsACommand) {
    Add("answer_n", "answer");
    Add("answer_v", "answer");
    Add("dont", "don't");
    Add("odd", "$(touch made-by-shell) `touch made-by-shell`; \"quoted\" & more");
    ASSERT_TRUE(Make()) << errors_.toStdString();

    for (const char* key : {"answer_n", "answer_v", "dont", "odd"}) {
        EXPECT_TRUE(Sound(key).startsWith("OggS")) << key;
    }
    EXPECT_EQ(Sound("answer_n"), Sound("answer_v"));
    EXPECT_EQ(Cached().size(), 3u) << "one recording a headword";
    EXPECT_FALSE(QFile::exists(dir_ + "/made-by-shell"));
}

TEST_F(DictionarySounds, ARebuildSpeaksNothingAgainAndFollowsAChangedHeadword) {
    Add("apple", "apple");
    Add("pear", "pear");
    ASSERT_TRUE(Make()) << errors_.toStdString();
    const Recordings first = Cached();
    ASSERT_EQ(first.size(), 2u);
    const QByteArray apple = Sound("apple");
    const QByteArray pear = Sound("pear");

    // A new program folder is filled from the cache alone.
    ASSERT_TRUE(QDir(Sounds()).removeRecursively());
    ASSERT_TRUE(Make()) << errors_.toStdString();
    EXPECT_EQ(Cached(), first);
    EXPECT_EQ(Sound("apple"), apple);
    EXPECT_EQ(Sound("pear"), pear);

    // A changed headword gets its own recording; the others stay as they were.
    db_->Execute("UPDATE Dictionary SET ENGLISH = 'plum' WHERE RecKey = 'pear'");
    ASSERT_TRUE(Make()) << errors_.toStdString();
    const Recordings third = Cached();
    EXPECT_EQ(third.size(), 3u);
    for (const auto& [file, written] : first) EXPECT_EQ(third.at(file), written) << file;
    EXPECT_TRUE(Sound("pear").startsWith("OggS"));
    EXPECT_NE(Sound("pear"), pear);
    EXPECT_EQ(Sound("apple"), apple);
}

TEST_F(DictionarySounds, RefusesARecKeyThatIsNotAPlainFileName) {
    for (const char* key : {"../escape", "sub/dir", "with space", "semi;colon", "tab\tkey"}) {
        StartOver();
        Add(key, "word");
        EXPECT_FALSE(Make()) << key;
        EXPECT_TRUE(errors_.contains("not a plain file name")) << key << ": " << errors_.toStdString();
        EXPECT_TRUE(QDir(Sounds()).isEmpty()) << key;
        EXPECT_FALSE(QFile::exists(dir_ + "/Sounds/escape.ogg")) << key;
        EXPECT_TRUE(Cached().empty()) << key;
    }
}

} // namespace
