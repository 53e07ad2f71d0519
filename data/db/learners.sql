-- Learner data: user accounts and exam results, kept in a writable file of the user's own and attached
-- to the content connection. The script makes a new file in today's layout (an older file is brought up to
-- it step by step, platform/DataStore.cpp); no table here may share a name with a table of the content file.

-- One row per account. Username is the key and matches in any letter case, so no two accounts differ
-- only in case. Password holds the stored password form ("none" for an empty password, Null treated
-- alike) and compares exactly. DicoPref is the account's dictionary language code, Null for the default.
CREATE TABLE IF NOT EXISTS Users (
  Username  TEXT PRIMARY KEY COLLATE NOCASE,
  Password  TEXT,
  FirstName TEXT COLLATE NOCASE,
  LastName  TEXT COLLATE NOCASE,
  DicoPref  TEXT COLLATE NOCASE
);

-- The reserved account the program falls back to; an existing row (a changed password, a chosen
-- language) is kept.
INSERT OR IGNORE INTO Users (Username, Password, DicoPref) VALUES ('DefaultUser', 'none', NULL);

-- One row per exam: the learner's full name, the exam's number, the date it was completed (ISO 8601 text,
-- Null until all scored papers are done), the points of the scored papers 1, 3 and 4 (Null while not
-- scored), the done flags of the unscored papers 2 and 5, the account (Users.Username) the row belongs to,
-- and the answers of each scored paper as its review shows them (exams/PaperReview; Null for a paper not
-- scored, or stored before answers were kept). ID numbers the rows from 1. Full names are not unique, so a
-- row is found by its account.
CREATE TABLE IF NOT EXISTS ExamResults (
  ID           INTEGER PRIMARY KEY,
  Username     TEXT COLLATE NOCASE,
  ExamNr       INTEGER,
  ExamDate     TEXT,
  Paper1Result INTEGER,
  IsPaper2Done INTEGER NOT NULL DEFAULT 0,
  Paper3Result INTEGER,
  Paper4Result INTEGER,
  IsPaper5Done INTEGER NOT NULL DEFAULT 0,
  Account      TEXT COLLATE NOCASE,
  Paper1Answers TEXT,
  Paper3Answers TEXT,
  Paper4Answers TEXT
);

-- A learner's results belong to the account: they go with it when it is deleted, so a new account of that
-- name starts with none.
CREATE TRIGGER IF NOT EXISTS ResultsGoWithTheirAccount AFTER DELETE ON Users
BEGIN
  DELETE FROM ExamResults WHERE Account = old.Username;
END;
