// Checks the build script that speaks the dictionary's headwords into Sounds/Dictionary: one recording a
// headword (or a spoken form), kept in a cache so that a rebuild speaks nothing again, text that never runs
// as a command and RecKeys that never name a file outside the sound folder; and that the shipped entries
// whose headword is said one way as one word type and another way as another are said as their type is.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;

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
        db_->ExecuteScript("CREATE TABLE Dictionary (ID INTEGER PRIMARY KEY, ENGLISH TEXT, RecKey TEXT);"
                           "CREATE TABLE DictionarySpoken (RecKey TEXT PRIMARY KEY, Spoken TEXT NOT NULL);");
    }

    void Add(const QString& key, const QString& word, const QString& spoken = {}) {
        db_->Execute("INSERT INTO Dictionary (ENGLISH, RecKey) VALUES (?, ?)", {word, key});
        if (spoken.isEmpty()) return;
        db_->Execute("INSERT INTO DictionarySpoken (RecKey, Spoken) VALUES (?, ?)", {key, spoken});
    }

    // Runs the script as the build does; true when it succeeded.
    bool Make() {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TVSPEAK", testsupport::SpeakerProgram());
        script.setProcessEnvironment(env);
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

TEST_F(DictionarySounds, AnEntryWithASpokenFormIsSaidFromItAndKeepsItsOwnRecording) {
    Add("close_adj", "close");
    Add("close_v", "close", "[[kl'oUz]]");
    Add("shut", "shut");
    ASSERT_TRUE(Make()) << errors_.toStdString();
    const Recordings first = Cached();
    EXPECT_EQ(first.size(), 3u) << "the headword, the spoken form and the other headword";
    const QByteArray adjective = Sound("close_adj");
    const QByteArray verb = Sound("close_v");
    EXPECT_TRUE(verb.startsWith("OggS"));
    EXPECT_NE(verb, adjective) << "spelled alike, said differently";

    // A rebuild speaks nothing again; a changed spoken form is spoken anew, the headword's recording stays.
    ASSERT_TRUE(Make()) << errors_.toStdString();
    EXPECT_EQ(Cached(), first);
    db_->Execute("UPDATE DictionarySpoken SET Spoken = ? WHERE RecKey = 'close_v'", {QString("[[kl'oUs]]")});
    ASSERT_TRUE(Make()) << errors_.toStdString();
    EXPECT_EQ(Cached().size(), 4u);
    EXPECT_NE(Sound("close_v"), verb);
    EXPECT_EQ(Sound("close_adj"), adjective);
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

// Words said one way as one word type and another way as another, each type with its phonemes as
// espeak-ng writes them (`espeak-ng -x`). A word whose reading follows its meaning rather than its type
// ("tear", "lead", "bow", "row") cannot be told from its entry and is not listed. A phrase whose word is
// said as the other type ("excuse me", with the verb) is listed under its own type.
struct Reading {
    const char* Headword;
    const char* Type;
    const char* Phonemes;
};
constexpr Reading kReadings[] = {
    {"abuse", "noun", "a#bj'u:s"},
    {"abuse", "verb", "a#bj'u:z"},
    {"august", "noun", "'O:g@st"},
    {"august", "adjective", "O:g'Vst"},
    {"close", "adjective", "kl'oUs"},
    {"close", "verb", "kl'oUz"},
    {"content", "noun", "k'0ntEnt"},
    {"content", "adjective", "k@nt'Ent"},
    {"desert", "noun", "d'Ez3t"},
    {"desert", "verb", "dI2z'3:t"},
    {"entrance", "noun", "'Entr@ns"},
    {"entrance", "verb", "Entr'aans"},
    {"estimate", "noun", "'EstI2m@t"},
    {"estimate", "verb", "'EstI2m,eIt"},
    {"excuse", "noun", "Ekskj'u:s"},
    {"excuse", "verb", "Ekskj'u:z"},
    {"excuse me", "phrase", "Ekskj'u:z m,i:"},
    {"house", "noun", "h'aUs"},
    {"house", "verb", "h'aUz"},
    {"increase", "noun", "'INkri:s"},
    {"increase", "verb", "INkr'i:s"},
    {"live", "verb", "l'Iv"},
    {"live", "adjective", "l'aIv"},
    {"minute", "noun", "m'InIt"},
    {"minute", "adjective", "maIn'ju:t"},
    {"mouth", "noun", "m'aUT"},
    {"mouth", "verb", "m'aUD"},
    {"object", "noun", "'0bdZEkt"},
    {"object", "verb", "0bdZ'Ekt"},
    {"perfect", "adjective", "p'3:fEkt"},
    {"perfect", "verb", "p3f'Ekt"},
    {"permit", "noun", "p'3:mIt"},
    {"permit", "verb", "p3m'It"},
    {"present", "noun", "pr'Ez@nt"},
    {"present", "adjective", "pr'Ez@nt"},
    {"present", "verb", "prIz'Ent"},
    {"produce", "noun", "pr'0dju:s"},
    {"produce", "verb", "pr@dj'u:s"},
    {"progress", "noun", "pr'oUgrEs"},
    {"progress", "verb", "pr@gr'Es"},
    {"project", "noun", "pr'0dZEkt"},
    {"project", "verb", "pr@dZ'Ekt"},
    {"record", "noun", "r'EkO@d"},
    {"record", "verb", "rI2k'o@d"},
    {"refuse", "noun", "r'Efju:s"},
    {"refuse", "verb", "rI2fj'u:z"},
    {"separate", "adjective", "s'Ep@-r@t"},
    {"separate", "verb", "s'Ep3r,eIt"},
    {"subject", "noun", "s'VbdZEkt"},
    {"subject", "verb", "s@bdZ'Ekt"},
    {"use", "noun", "j'u:s"},
    {"use", "verb", "j'u:z"},
    {"wind", "noun", "w'Ind"},
    {"wind", "verb", "w'aInd"},
};

// The phonemes espeak-ng says for text, in the build's voice.
std::string Phonemes(const QString& text) {
    QProcess espeak;
    espeak.start(QStandardPaths::findExecutable("espeak-ng"), {"-v", "en-gb", "-q", "-x", "--stdin"});
    espeak.write(text.toUtf8());
    espeak.closeWriteChannel();
    EXPECT_TRUE(espeak.waitForFinished(30000)) << text.toStdString();
    return QString::fromUtf8(espeak.readAllStandardOutput()).trimmed().toStdString();
}

QByteArray ShippedSound(const QString& key) {
    QFile file(testsupport::ProgramDir() + "/Sounds/Dictionary/" + key + ".ogg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ShippedDictionarySounds, EntriesSpelledAlikeButSaidDifferentlyNeverShareARecording) {
    auto db = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
    std::map<std::string, std::map<std::string, std::string>> readings;
    for (const Reading& r : kReadings) readings[r.Headword][r.Type] = r.Phonemes;

    // Every shipped entry of a listed word: its type is listed, and the text its recording is made from
    // (the spoken form, else the headword) is said as that type is.
    struct Entry {
        std::string Key;
        std::string Phonemes;
    };
    std::map<std::string, std::vector<Entry>> byHeadword;
    Recordset rows = db->OpenRecordset(
        "SELECT d.ENGLISH, d.TYPE, d.RecKey, coalesce(s.Spoken, d.ENGLISH) AS Said FROM Dictionary AS d "
        "LEFT JOIN DictionarySpoken AS s ON s.RecKey = d.RecKey ORDER BY d.ID");
    ASSERT_GT(rows.RecordCount(), 1000);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const std::string headword = rows.Fields("ENGLISH").ToString().toLower().toStdString();
        const auto word = readings.find(headword);
        if (word == readings.end()) continue;
        const std::string type = rows.Fields("TYPE").ToString().toStdString();
        const std::string key = rows.Fields("RecKey").ToString().toStdString();
        const auto reading = word->second.find(type);
        if (reading == word->second.end()) {
            ADD_FAILURE() << key << ": \"" << headword << "\" as a " << type << " has no reading in the table";
            continue;
        }
        EXPECT_EQ(Phonemes(rows.Fields("Said").ToString()), reading->second)
            << key << ": give it its spoken form in data/dictionary/spoken.csv";
        byHeadword[headword].push_back({key, reading->second});
    }
    EXPECT_TRUE(byHeadword.contains("close") && byHeadword.contains("live") && byHeadword.contains("use"));

    for (const auto& [headword, entries] : byHeadword) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                if (entries[i].Phonemes == entries[j].Phonemes) continue;
                const QByteArray first = ShippedSound(QString::fromStdString(entries[i].Key));
                EXPECT_TRUE(first.startsWith("OggS")) << entries[i].Key;
                EXPECT_TRUE(first != ShippedSound(QString::fromStdString(entries[j].Key)))
                    << entries[i].Key << " and " << entries[j].Key << " share one recording";
            }
        }
    }
}

} // namespace
