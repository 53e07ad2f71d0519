-- Moves the imported dictionary rows into the Dictionary table in headword order, so that the IDs follow
-- the list the browser shows. The one German translation fills both German columns: the browser shows
-- "GERMAN (HUMAN)", the translation exercise and the vocabulary printouts read GERMAN.
INSERT INTO Dictionary (ENGLISH, TYPE, WDESC, Example, RecKey, "GERMAN (HUMAN)", GERMAN, FRENCH, PORTUGUES,
                        ITALIAN, GREEK, SPANISH)
SELECT ENGLISH, TYPE, WDESC, Example, RecKey, GERMAN, GERMAN, FRENCH, PORTUGUES, ITALIAN, GREEK, SPANISH
FROM temp.DictionaryCsv
ORDER BY ENGLISH, TYPE;

-- Then the spoken forms, each of an entry that is there: how the build speaks an entry whose headword,
-- said alone, would sound like another word spelled the same (the verb "live" is not the adjective).
-- Only the build's sound step reads them; the program does not.
CREATE TABLE DictionarySpoken (
  RecKey TEXT PRIMARY KEY COLLATE NOCASE,
  Spoken TEXT NOT NULL COLLATE NOCASE
);
CREATE TEMP TRIGGER SpokenFormOfAnEntry BEFORE INSERT ON DictionarySpoken
WHEN NOT EXISTS (SELECT 1 FROM Dictionary WHERE RecKey = NEW.RecKey)
BEGIN
  SELECT RAISE(ABORT, 'spoken.csv: a RecKey that names no dictionary entry');
END;
INSERT INTO DictionarySpoken (RecKey, Spoken)
SELECT RecKey, Spoken FROM temp.DictionarySpokenCsv ORDER BY RecKey;

DROP TRIGGER temp.SpokenFormOfAnEntry;
DROP TABLE temp.DictionarySpokenCsv;
DROP TABLE temp.DictionaryCsv;
