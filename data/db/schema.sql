-- Content database: menus, units, the exercise catalogue, one content table per theme, the dictionary and
-- the crosswords. The program opens this file read-only; learner data lives in a file of its own
-- (learners.sql), so no table here may share a name with a table there.
--
-- Every text column compares and sorts without regard to letter case (COLLATE NOCASE): the program's
-- statements spell the same value in several ways ("Use of English" / "Use Of English", "Help" / "HELP")
-- and its menus list captions in alphabetical order whatever their case.

-- The entries of the menus kept as data. MenuID is the colon path of the menu ("0" to "5" for the six
-- buttons of the top bar, "0:31:1" for a submenu); Key orders a menu's entries and, in the exam menus "3"
-- and "3:1", names the exam and the paper. Submenu 0 marks a leaf.
CREATE TABLE Menu (
  ID      INTEGER PRIMARY KEY,
  MenuID  TEXT    NOT NULL COLLATE NOCASE,
  Key     INTEGER NOT NULL,
  Caption TEXT    NOT NULL COLLATE NOCASE,
  Submenu INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX MenuByMenuKey ON Menu (MenuID, Key);

-- The units that group exercises by theme, and the help units (Theme "Help"). HasSub tells whether a
-- unit of the examination help opens a submenu; ExamPart marks the unit that holds a part of an exam paper.
CREATE TABLE Units (
  ID            INTEGER PRIMARY KEY,
  Theme         TEXT    NOT NULL COLLATE NOCASE,
  UnitID        INTEGER NOT NULL,
  Description_1 TEXT    NOT NULL COLLATE NOCASE,
  HasSub        INTEGER NOT NULL DEFAULT 1,
  Ranking       INTEGER,
  ExamPart      INTEGER
);
CREATE UNIQUE INDEX UnitsByThemeUnit ON Units (Theme, UnitID);

-- The exercise catalogue the menus and the exam papers read. Layout names the screen that shows an
-- exercise; ExamMode is "Nein" for practice or "EXAM" and the exam's number; Help_ID is the help document
-- of the exercise. Rows of Theme "Help" are the help topics: their Help_ID is the topic's document.
-- Description_1 is the exercise's name as the menus show it and the screens look it up, so it is unique.
CREATE TABLE Exercises (
  ID             INTEGER PRIMARY KEY,
  Theme          TEXT    NOT NULL COLLATE NOCASE,
  UnitID         INTEGER NOT NULL,
  ExerciseID     INTEGER NOT NULL,
  Description_1  TEXT    NOT NULL COLLATE NOCASE,
  Description_2  TEXT    COLLATE NOCASE,
  Layout         TEXT    COLLATE NOCASE,
  ExamMode       TEXT    NOT NULL DEFAULT 'Nein' COLLATE NOCASE,
  Ranking        INTEGER,
  Help_ID        INTEGER,
  HELP_FILE_ONLY INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX ExercisesByThemeUnitExercise ON Exercises (Theme, UnitID, ExerciseID);
CREATE UNIQUE INDEX ExercisesByName ON Exercises (Description_1);

-- The catalogue as the screens, the exercise help and the "demo exercises" menu read it: the same
-- columns as Exercises, filled from it once all content is in (see the last content file).
CREATE TABLE DemoExercises (
  ID             INTEGER PRIMARY KEY,
  Theme          TEXT    NOT NULL COLLATE NOCASE,
  UnitID         INTEGER NOT NULL,
  ExerciseID     INTEGER NOT NULL,
  Description_1  TEXT    NOT NULL COLLATE NOCASE,
  Description_2  TEXT    COLLATE NOCASE,
  Layout         TEXT    COLLATE NOCASE,
  ExamMode       TEXT    NOT NULL DEFAULT 'Nein' COLLATE NOCASE,
  Ranking        INTEGER,
  Help_ID        INTEGER,
  HELP_FILE_ONLY INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX DemoExercisesByThemeUnitExercise ON DemoExercises (Theme, UnitID, ExerciseID);
CREATE UNIQUE INDEX DemoExercisesByName ON DemoExercises (Description_1);

-- The content tables, one per theme and named after it, one row per item of an exercise in Key order.
-- Which columns a row fills depends on the screen: the prompt in Quest or Question, the accepted answers
-- in Solution and SOL2 to SOL4 (or the right option's number, the options then in SOL2, Sol3, SOL4, Desc),
-- Ok for the right row of a four-row question, Hint for a letter pattern or second answer, RecKey and
-- SoundFile for spoken prompts, HELP or HELP_ID for the item's own help (a document number or a text).
CREATE TABLE Grammar (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX GrammarByExerciseKey ON Grammar (UnitID, ExerciseID, Key);

CREATE TABLE Vocabulary (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX VocabularyByExerciseKey ON Vocabulary (UnitID, ExerciseID, Key);

CREATE TABLE Listening (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX ListeningByExerciseKey ON Listening (UnitID, ExerciseID, Key);

CREATE TABLE Reading (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX ReadingByExerciseKey ON Reading (UnitID, ExerciseID, Key);

CREATE TABLE Vocgames (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX VocgamesByExerciseKey ON Vocgames (UnitID, ExerciseID, Key);

CREATE TABLE "Use of English" (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX UseOfEnglishByExerciseKey ON "Use of English" (UnitID, ExerciseID, Key);

-- The writing paper's exercises (theme "Writing"; table names ignore case as well).
CREATE TABLE writing (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX WritingByExerciseKey ON writing (UnitID, ExerciseID, Key);

-- Writing practice reached through the papers menu (theme "Composition").
CREATE TABLE Composition (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX CompositionByExerciseKey ON Composition (UnitID, ExerciseID, Key);

CREATE TABLE Speaking (
  ID INTEGER PRIMARY KEY, UnitID INTEGER NOT NULL, ExerciseID INTEGER NOT NULL, Key INTEGER NOT NULL,
  Quest TEXT COLLATE NOCASE, Question TEXT COLLATE NOCASE,
  Solution TEXT COLLATE NOCASE, SOL2 TEXT COLLATE NOCASE, Sol3 TEXT COLLATE NOCASE, SOL4 TEXT COLLATE NOCASE,
  "Desc" TEXT COLLATE NOCASE, Ok INTEGER, Hint TEXT COLLATE NOCASE,
  RecKey TEXT COLLATE NOCASE, SoundFile TEXT COLLATE NOCASE, HELP TEXT COLLATE NOCASE, HELP_ID TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX SpeakingByExerciseKey ON Speaking (UnitID, ExerciseID, Key);

-- The learner's dictionary: one row per English headword with its word type, definition (WDESC), example,
-- pronunciation file (RecKey) and one translation column per dictionary language. The browser lists and
-- searches headwords by prefix and pages through them by key, and the translation exercise reads the
-- entries of a typed headword, so ENGLISH is indexed under its case-insensitive collation (the index ends
-- in ID, the rest of the list's order).
CREATE TABLE Dictionary (
  ID               INTEGER PRIMARY KEY,
  ENGLISH          TEXT COLLATE NOCASE,
  TYPE             TEXT COLLATE NOCASE,
  WDESC            TEXT COLLATE NOCASE,
  Example          TEXT COLLATE NOCASE,
  RecKey           TEXT COLLATE NOCASE,
  "GERMAN (HUMAN)" TEXT COLLATE NOCASE,
  GERMAN           TEXT COLLATE NOCASE,
  FRENCH           TEXT COLLATE NOCASE,
  PORTUGUES        TEXT COLLATE NOCASE,
  ITALIAN          TEXT COLLATE NOCASE,
  GREEK            TEXT COLLATE NOCASE,
  SPANISH          TEXT COLLATE NOCASE
);
CREATE INDEX DictionaryByEnglish ON Dictionary (ENGLISH);
-- Every run of three characters of each headword, so that a search with a wildcard in front ("*ing") finds
-- its few candidates without reading every headword. It keeps only the rowids (the Dictionary IDs) and is
-- kept up to date by the triggers below.
CREATE VIRTUAL TABLE DictionaryTrigrams USING fts5(ENGLISH, content='', tokenize='trigram');
CREATE TRIGGER DictionaryTrigramsInsert AFTER INSERT ON Dictionary BEGIN
  INSERT INTO DictionaryTrigrams (rowid, ENGLISH) VALUES (new.ID, new.ENGLISH);
END;
CREATE TRIGGER DictionaryTrigramsDelete AFTER DELETE ON Dictionary BEGIN
  INSERT INTO DictionaryTrigrams (DictionaryTrigrams, rowid, ENGLISH) VALUES ('delete', old.ID, old.ENGLISH);
END;
CREATE TRIGGER DictionaryTrigramsUpdate AFTER UPDATE OF ID, ENGLISH ON Dictionary BEGIN
  INSERT INTO DictionaryTrigrams (DictionaryTrigrams, rowid, ENGLISH) VALUES ('delete', old.ID, old.ENGLISH);
  INSERT INTO DictionaryTrigrams (rowid, ENGLISH) VALUES (new.ID, new.ENGLISH);
END;

-- Crossword puzzles, one row per word: the puzzle's name, the word's order, its clue and its answer.
-- The menus list the puzzles by name.
CREATE TABLE Crossword (
  ID            INTEGER PRIMARY KEY,
  CrosswordName TEXT    NOT NULL COLLATE NOCASE,
  Key           INTEGER NOT NULL,
  Quest         TEXT    COLLATE NOCASE,
  Solution      TEXT    COLLATE NOCASE
);
CREATE UNIQUE INDEX CrosswordByNameKey ON Crossword (CrosswordName, Key);
