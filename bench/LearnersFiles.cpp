/*
 * Makes a learners' file in two steps: the program's own data-store opening creates it against the
 * content file, then a read-write connection fills it with generated accounts and results in one
 * script.
 */
#include "LearnersFiles.h"

#include "platform/DataStore.h"
#include "platform/Database.h"

void MakeLearnersFile(const QString& contentPath, const QString& path, long accounts, long results) {
    platform::OpenDataStore(contentPath, path);
    auto db = platform::Database::Open(path, platform::Database::Mode::ReadWrite);
    // Each recursive count starts with WHERE n > 0, so a count of 0 inserts no rows; with 3
    // accounts, result 4 goes to user1 (4 % 3) with exam number 5 (1 + 4 % 8).
    db->ExecuteScript(QString(R"sql(
WITH RECURSIVE n(i) AS (SELECT 0 WHERE %1 > 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1)
INSERT INTO Users (Username, Password, FirstName, LastName)
  SELECT 'user' || i, '$argon2id$v=19$m=19456,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA',
         'First' || i, 'Last' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 WHERE %2 > 0 UNION ALL SELECT i + 1 FROM n WHERE i < %2 - 1)
INSERT INTO ExamResults (Username, ExamNr, ExamDate, Paper1Result, IsPaper2Done, Paper3Result, Paper4Result,
                         IsPaper5Done, Account)
  SELECT 'First' || (i % %1) || ' Last' || (i % %1), 1 + i % 8, '2024-05-06T10:11:12', 20, 1, 30, 40, 1,
         'user' || (i % %1) FROM n;
)sql")
                          .arg(accounts)
                          .arg(results));
}
