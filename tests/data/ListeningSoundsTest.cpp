// The spoken prompts of the listening exercises: every recording the content names is in the built
// program's sound folder, and the build script speaks each text once, into plain file names only.
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::Database;

namespace {

// The file a listening row's screen plays: <RecKey>.ogg for a spoken word ("-"), <RecKey>a.ogg otherwise.
const char* const kRecordings =
    "SELECT ID, CASE WHEN SoundFile = '-' THEN RecKey || '.ogg' ELSE RecKey || 'a.ogg' END AS Recording "
    "FROM Listening WHERE RecKey IS NOT NULL ORDER BY ID";

TEST(ListeningSounds, EveryPromptTheContentNamesWasMadeByTheBuild) {
    const auto db = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
    platform::Recordset rows = db->OpenRecordset(kRecordings);
    EXPECT_GE(rows.RecordCount(), 30);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        QFile sound(testsupport::ProgramDir() + "/Sounds/Listening/" + rows.Fields("Recording").ToString());
        ASSERT_TRUE(sound.open(QIODevice::ReadOnly)) << sound.fileName().toStdString();
        EXPECT_EQ(sound.read(4), "OggS") << sound.fileName().toStdString();
    }
}

class ListeningScript : public ::testing::Test {
protected:
    ListeningScript() {
        db_ = Database::Open(dir_ + "/content.sqlite", Database::Mode::ReadWriteCreate);
        db_->ExecuteScript("CREATE TABLE Listening (ID INTEGER PRIMARY KEY, Quest TEXT, RecKey TEXT, SoundFile TEXT);");
    }
    void Add(const QString& quest, const QString& key, const QVariant& soundFile = {}) {
        db_->Execute("INSERT INTO Listening (Quest, RecKey, SoundFile) VALUES (?, ?, ?)", {quest, key, soundFile});
    }
    // Runs the script as the build does; true when it succeeded.
    bool Make() {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TVSPEAK", testsupport::SpeakerProgram());
        script.setProcessEnvironment(env);
        script.start("bash", {testsupport::SourceDir() + "/scripts/make-sounds.sh", "listening",
                              dir_ + "/content.sqlite", Sounds(), dir_ + "/cache"});
        EXPECT_TRUE(script.waitForFinished(120000));
        errors_ = QString::fromUtf8(script.readAllStandardError());
        return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    }
    QString Sounds() const { return dir_ + "/Sounds/Listening"; }
    // The recordings kept in the cache, each with the time it was written.
    std::map<QString, QDateTime> Cached() const {
        std::map<QString, QDateTime> files;
        for (QDirIterator it(dir_ + "/cache", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo file(it.next());
            files[file.filePath()] = file.lastModified();
        }
        return files;
    }

    QString dir_ = testsupport::MakeTempDir("listening-sounds");
    QString errors_;
    std::unique_ptr<Database> db_;
};

TEST_F(ListeningScript, SpeaksEachTextOnceNamedAsTheScreensPlayIt) {
    Add("half past nine", "drill1");
    Add("owl", "word1", "-");
    Add("$(touch pwned) 'quoted'", "drill2");
    ASSERT_TRUE(Make()) << errors_.toStdString();
    for (const char* name : {"drill1a.ogg", "word1.ogg", "drill2a.ogg"}) {
        EXPECT_TRUE(QFile::exists(Sounds() + "/" + name)) << name;
    }
    EXPECT_FALSE(QFile::exists(dir_ + "/pwned")) << "a text is never run";

    // Everything is in the cache now: a rebuild fills the sound folder from it and speaks nothing again.
    const std::map<QString, QDateTime> cached = Cached();
    EXPECT_EQ(cached.size(), 3u);
    QFile::remove(Sounds() + "/word1.ogg");
    ASSERT_TRUE(Make()) << errors_.toStdString();
    EXPECT_TRUE(QFile::exists(Sounds() + "/word1.ogg"));
    EXPECT_EQ(Cached(), cached);
}

TEST_F(ListeningScript, RefusesARecKeyThatIsNoPlainFileName) {
    for (const char* key : {"../outside", "a/b", "a b"}) {
        db_->Execute("DELETE FROM Listening");
        Add("hello", key);
        EXPECT_FALSE(Make()) << key;
        EXPECT_TRUE(errors_.contains("is not a plain file name")) << errors_.toStdString();
    }
}

} // namespace
