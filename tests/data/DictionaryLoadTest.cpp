// Checks the build step that loads the dictionary's CSV files into the content database: quoted text
// arrives as written, a spoken form reaches its entry, and a broken row stops the build without leaving a
// database behind.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "DictionaryCsv.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;
using namespace testsupport::dictionary;

namespace {

// When the tool is not on PATH the test is marked failed but goes on with an empty path.
QString Program(const char* name) {
    const QString path = QStandardPaths::findExecutable(name);
    EXPECT_FALSE(path.isEmpty()) << name;
    return path;
}

// Every byte of a literal, NUL bytes included.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    // N counts the literal's terminating NUL, so N - 1 keeps every written byte, where a const
    // char* conversion would stop at the first embedded NUL.
    return QByteArray(literal, N - 1);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE returns from this helper only, so a failed open skips the write while the
    // calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

TEST(DictionaryLoad, KeepsQuotedTextAndRefusesBrokenRows) {
    const QByteArray header = CsvHeader().join(',').toUtf8() + "\n";
    // The one row that loads: eleven fields like the header, with a quoted comma, doubled quotes,
    // an apostrophe, semicolon-separated alternatives and Greek.
    const QByteArray good =
        "word,noun,\"a text, with a comma\",\"He said \"\"yes\"\", didn't he?\",word,"
        "das Wort; die Vokabel,le mot; la parole,a palavra,la parola,η λέξη,la palabra; el vocablo\n";
    struct Case {
        const char* what;
        QByteArray rows;
        bool loads;
        QByteArray spoken = {}; // the rows of spoken.csv, when there is one
        QString named = {};     // the file, line and fault a refusal names
    };
    // Every refusal has loads false; named is checked only where a case gives it, and spoken rows
    // apply only where given.
    const Case cases[] = {
        {"quotes, commas, apostrophes and Greek", good, true},
        {"a field missing", "word,noun,text,example,word,Wort,mot,palavra,parola,λέξη\n", false},
        {"a field too many", "word,noun,text,example,word,Wort,mot,palavra,parola,λέξη,palabra,extra\n", false},
        {"an empty field", "word,noun,,example,word,Wort,mot,palavra,parola,λέξη,palabra\n", false},
        {"a quote left open", "word,noun,\"text,example,word,Wort,mot,palavra,parola,λέξη,palabra\n", false},
        {"a RecKey twice in another letter case",
         good + "other,noun,text,example,Word,Wort,mot,palavra,parola,λέξη,palabra\n", false},
        {"a headword and type twice", good + "Word,noun,text,example,word2,Wort,mot,palavra,parola,λέξη,palabra\n",
         false},
        {"a translation starting with a blank",
         "word,noun,text,example,word,Wort,\" le mot\",palavra,parola,λέξη,palabra\n", false},
        {"a translation starting with the alternatives' separator",
         "word,noun,text,example,word,Wort,mot,palavra,parola,λέξη,;palabra\n", false},
        {"a RecKey that is not a file name", "word,noun,text,example,../word,Wort,mot,palavra,parola,λέξη,palabra\n",
         false},
        {"a spoken form", good, true, "WORD,[[w'3:d]]\n"},
        {"a spoken form of no entry", good, false, "other,[[w'3:d]]\n"},
        {"a spoken form twice", good, false, "word,[[w'3:d]]\nword,[[w'3:dz]]\n"},
        {"a spoken form that is not in double brackets", good, false, "word,w'3:d\n"},
        {"a spoken form with a letter outside ASCII", good, false, "word,[[w'ɜːd]]\n"},
        {"a spoken form missing", good, false, "word\n"},
        {"a Latin-1 letter",
         good + "caf\xe9,noun,text,example,cafe,Kaffee,caf\xe9,caf\xe9,caff\xe8,καφές,caf\xe9\n",
         false,
         {},
         "w.csv:3: bytes that are not UTF-8"},
        {"a NUL byte inside a field",
         Bytes("word,noun,a\0b,example,word,Wort,mot,palavra,parola,λέξη,palabra\n"),
         false,
         {},
         "w.csv:2: a NUL byte"},
        {"a letter cut short at the end of the file",
         good + "cafe,noun,text,example,cafe,Kaffee,café,café,caffè,καφές,caf\xc3",
         false,
         {},
         "w.csv:3: bytes that are not UTF-8"},
        {"an encoded surrogate",
         good + "word2,noun,text,example,word2,Wort,mot,palavra,parola,\xed\xa0\x80,palabra\n",
         false,
         {},
         "w.csv:3: bytes that are not UTF-8"},
        {"an overlong form",
         good + "word2,noun,text,example,word2,Wort,mot,palavra,parola,\xc1\xa1,palabra\n",
         false,
         {},
         "w.csv:3: bytes that are not UTF-8"},
        {"a NUL byte in a spoken form", good, false, Bytes("word,[[w'3:\0d]]\n"), "spoken.csv:2: a NUL byte"},
    };
    // Both tools are looked up once for all cases; sqlite3 reaches the build script through
    // -DSQLITE3.
    const QString cmake = Program("cmake");
    const QString sqlite3 = Program("sqlite3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = testsupport::MakeTempDir("dictionary-load");
        WriteBytes(dir + "/w.csv", header + c.rows);
        const QString out = dir + "/tvdb.sqlite";
        // CONTENT is defined empty, and the staging and load SQL are the source tree's own, so
        // only w.csv and spoken.csv differ between cases.
        QStringList arguments{"-DSQLITE3=" + sqlite3,
                              "-DOUT=" + out,
                              "-DSCHEMA=" + testsupport::SourceDir() + "/data/db/schema.sql",
                              "-DCONTENT=",
                              "-DDICTIONARY=" + dir + "/w.csv",
                              "-DDICTIONARY_STAGING=" + testsupport::dictionary::Folder() + "/staging.sql",
                              "-DDICTIONARY_LOAD=" + testsupport::dictionary::Folder() + "/load.sql"};
        // spoken.csv is written and passed only for cases with spoken rows, which is why
        // DictionarySpoken is expected empty for the others below.
        if (!c.spoken.isEmpty()) {
            WriteBytes(dir + "/spoken.csv", "RecKey,Spoken\n" + c.spoken);
            arguments << "-DDICTIONARY_SPOKEN=" + dir + "/spoken.csv";
        }
        QProcess build;
        // -P and the script path go after every -D option, since cmake applies only the
        // definitions given before -P.
        build.start(cmake, arguments << "-P" << testsupport::SourceDir() + "/cmake/BuildContentDb.cmake");
        // A build still running after 60 seconds ends the whole test, not only this case.
        ASSERT_TRUE(build.waitForFinished(60000)) << c.what;
        // A crashed build counts as failed whatever its exit code.
        const bool succeeded = build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0;
        const QString told = QString::fromUtf8(build.readAllStandardError());
        EXPECT_EQ(succeeded, c.loads) << c.what << ": " << told.toStdString();
        if (!c.named.isEmpty()) {
            // simplified() turns every run of whitespace in cmake's output into one space before
            // the path, line and fault are searched for, e.g. dir + "/w.csv:3: bytes that are not
            // UTF-8".
            EXPECT_TRUE(told.simplified().contains(dir + '/' + c.named)) << told.toStdString();
        }
        // A refused build must leave no database at out, and a successful one must leave it.
        EXPECT_EQ(QFile::exists(out), c.loads) << c.what;
        // Contents are checked only for a build that was meant to succeed and did.
        if (!c.loads || !succeeded) continue;

        auto db = Database::Open(out, Database::Mode::ReadOnly);
        Recordset rows = db->OpenRecordset("SELECT * FROM Dictionary");
        // Every loading case has only good's single row in w.csv.
        ASSERT_EQ(rows.RecordCount(), 1);
        QString error;
        // Record 1 of this file's own parse, the header being record 0, gives each column's
        // expected value from a reading independent of the build's import.
        const QStringList expected = ParseCsv(QString::fromUtf8(header + good), error).at(1);
        for (int i = 0; i < CsvHeader().size(); ++i) {
            EXPECT_EQ(rows.Fields(CsvHeader()[i]).ToString(), expected.at(i)) << CsvHeader()[i].toStdString();
        }
        // Literal values catch a parser and loader that agree on the same wrong unquoting.
        EXPECT_EQ(rows.Fields("WDESC").ToString(), "a text, with a comma");
        EXPECT_EQ(rows.Fields("Example").ToString(), "He said \"yes\", didn't he?");
        // GERMAN (HUMAN) is not in the header; it has to be filled from the same GERMAN field.
        EXPECT_EQ(rows.Fields("GERMAN (HUMAN)").ToString(), "das Wort; die Vokabel");
        EXPECT_EQ(rows.Fields("GREEK").ToString(), "η λέξη");
        Recordset spoken = db->OpenRecordset("SELECT RecKey, Spoken FROM DictionarySpoken");
        // The spoken-form case writes its RecKey as WORD, yet exactly one row must arrive for the
        // entry word.
        ASSERT_EQ(spoken.RecordCount(), c.spoken.isEmpty() ? 0 : 1) << c.what;
        if (!c.spoken.isEmpty()) {
            EXPECT_EQ(spoken.Fields("Spoken").ToString(), "[[w'3:d]]");
        }
        // The headword reaches the trigram index that a search with a wildcard in front reads.
        Recordset found =
            db->OpenRecordset("SELECT rowid FROM DictionaryTrigrams WHERE DictionaryTrigrams MATCH ?", {"\"ORD\""});
        // The search is in upper case while the headword is written word, and it must find that
        // single entry.
        ASSERT_EQ(found.RecordCount(), 1);
        // The trigram row's rowid must equal the entry's Dictionary ID, so a hit leads back to its
        // row.
        EXPECT_EQ(found.Fields(0).ToLongLong(), rows.Fields("ID").ToLongLong());
    }
}

} // namespace
