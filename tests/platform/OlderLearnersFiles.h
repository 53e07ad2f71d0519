#pragma once

// The learners' file in each layout an earlier version wrote, from that version's own statements, for the
// tests that open such files: 1 kept results under full names; 2 gave them an account, and for a while
// cleared a name's results when a new account took it; 3 took a deleted account's results with it; 4 read an
// account's results by an index, and kept a paper's points without its answers.

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "platform/Database.h"

namespace olderlearners {

inline const char* const kLayout1 = R"sql(
CREATE TABLE Users (Username TEXT PRIMARY KEY COLLATE NOCASE, Password TEXT, FirstName TEXT COLLATE NOCASE,
                    LastName TEXT COLLATE NOCASE, DicoPref TEXT COLLATE NOCASE);
CREATE TABLE ExamResults (ID INTEGER PRIMARY KEY, Username TEXT COLLATE NOCASE, ExamNr INTEGER, ExamDate TEXT,
                          Paper1Result INTEGER, IsPaper2Done INTEGER NOT NULL DEFAULT 0, Paper3Result INTEGER,
                          Paper4Result INTEGER, IsPaper5Done INTEGER NOT NULL DEFAULT 0);
INSERT INTO Users (Username, Password, FirstName, LastName) VALUES ('DefaultUser', 'none', NULL, NULL),
  ('eve', 'none', 'Eve', 'Lind');
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result) VALUES (1, 'Eve Lind', 1, 12);
)sql";
inline const char* const kLayout2 = R"sql(
CREATE TABLE Users (Username TEXT PRIMARY KEY COLLATE NOCASE, Password TEXT, FirstName TEXT COLLATE NOCASE,
                    LastName TEXT COLLATE NOCASE, DicoPref TEXT COLLATE NOCASE);
CREATE TABLE ExamResults (ID INTEGER PRIMARY KEY, Username TEXT COLLATE NOCASE, ExamNr INTEGER, ExamDate TEXT,
                          Paper1Result INTEGER, IsPaper2Done INTEGER NOT NULL DEFAULT 0, Paper3Result INTEGER,
                          Paper4Result INTEGER, IsPaper5Done INTEGER NOT NULL DEFAULT 0,
                          Account TEXT COLLATE NOCASE);
INSERT INTO Users (Username, Password, FirstName, LastName) VALUES ('DefaultUser', 'none', NULL, NULL),
  ('eve', 'none', 'Eve', 'Lind');
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result, Account) VALUES (1, 'Eve Lind', 1, 12, 'eve');
)sql";
// Layout 3: the results of a deleted account go with it.
inline const char* const kLayout3Rule = R"sql(
CREATE TRIGGER ResultsGoWithTheirAccount AFTER DELETE ON Users
BEGIN
  DELETE FROM ExamResults WHERE Account = old.Username;
END;
)sql";

// Layout 4: an account's results are found by an index.
inline const char* const kLayout4Index = "CREATE INDEX ExamResultsByAccount ON ExamResults (Account);";

// Layout 2 as it was for a while: a new account's name cleared the results kept under it.
inline const char* const kClearingRule = R"sql(
CREATE TRIGGER NewAccountsStartWithoutResults AFTER INSERT ON Users
BEGIN
  DELETE FROM ExamResults WHERE Account = new.Username;
END;
)sql";

// Writes the learners' file at path (its folder made) from sql, numbered as layout `numbered` (0: as files
// were written before layouts were numbered).
inline void WriteLearnersFile(const QString& path, const QString& sql, int numbered) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    platform::Database::Open(path, platform::Database::Mode::ReadWriteCreate)
        ->ExecuteScript(sql + "\n;PRAGMA user_version = " + QString::number(numbered) + ";");
}

} // namespace olderlearners
