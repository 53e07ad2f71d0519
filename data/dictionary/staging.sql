-- The dictionary's CSV files are imported into this staging table first. A row with a missing or empty
-- field, a RecKey that is not a plain file name, or a headword and type or RecKey given twice stops the
-- build before anything reaches the Dictionary table. RecKey names the entry's pronunciation file, so it
-- holds only letters, digits and "_". A translation starts with its first alternative, never with a blank
-- or the ";" that parts alternatives.
CREATE TEMP TABLE DictionaryCsv (
  ENGLISH   TEXT NOT NULL COLLATE NOCASE CHECK (ENGLISH <> ''),
  TYPE      TEXT NOT NULL COLLATE NOCASE CHECK (TYPE <> ''),
  WDESC     TEXT NOT NULL CHECK (WDESC <> ''),
  Example   TEXT NOT NULL CHECK (Example <> ''),
  RecKey    TEXT NOT NULL COLLATE NOCASE UNIQUE CHECK (RecKey <> '' AND RecKey NOT GLOB '*[^A-Za-z0-9_]*'),
  GERMAN    TEXT NOT NULL CHECK (GERMAN <> '' AND GERMAN NOT GLOB '[ ;]*'),
  FRENCH    TEXT NOT NULL CHECK (FRENCH <> '' AND FRENCH NOT GLOB '[ ;]*'),
  PORTUGUES TEXT NOT NULL CHECK (PORTUGUES <> '' AND PORTUGUES NOT GLOB '[ ;]*'),
  ITALIAN   TEXT NOT NULL CHECK (ITALIAN <> '' AND ITALIAN NOT GLOB '[ ;]*'),
  GREEK     TEXT NOT NULL CHECK (GREEK <> '' AND GREEK NOT GLOB '[ ;]*'),
  SPANISH   TEXT NOT NULL CHECK (SPANISH <> '' AND SPANISH NOT GLOB '[ ;]*'),
  UNIQUE (ENGLISH, TYPE)
);

-- The spoken forms of spoken.csv are imported here: one a RecKey, each espeak-ng phonemes in double
-- brackets, in printable ASCII. load.sql refuses a RecKey that names no entry of the dictionary.
CREATE TEMP TABLE DictionarySpokenCsv (
  RecKey TEXT NOT NULL COLLATE NOCASE UNIQUE CHECK (RecKey <> ''),
  Spoken TEXT NOT NULL CHECK (Spoken GLOB '[[][[]?*]]' AND Spoken NOT GLOB '*[^ -~]*')
);
