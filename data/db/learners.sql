-- Learner data: user accounts and exam results, kept in a writable file of the user's own.
CREATE TABLE IF NOT EXISTS Users (
  Username  TEXT PRIMARY KEY COLLATE NOCASE,
  Password  TEXT COLLATE NOCASE,
  FirstName TEXT COLLATE NOCASE,
  LastName  TEXT COLLATE NOCASE,
  DicoPref  TEXT COLLATE NOCASE
);
INSERT OR IGNORE INTO Users (Username, Password) VALUES ('DefaultUser', 'none');

CREATE TABLE IF NOT EXISTS ExamResults (
  ID           INTEGER PRIMARY KEY,
  Username     TEXT COLLATE NOCASE,
  ExamNr       INTEGER,
  ExamDate     TEXT,
  Paper1Result INTEGER,
  IsPaper2Done INTEGER,
  Paper3Result INTEGER,
  Paper4Result INTEGER,
  IsPaper5Done INTEGER
);
