-- Moves the imported dictionary rows into the Dictionary table in headword order, so that the IDs follow
-- the list the browser shows. The one German translation fills both German columns: the browser shows
-- "GERMAN (HUMAN)", the translation exercise and the vocabulary printouts read GERMAN.
INSERT INTO Dictionary (ENGLISH, TYPE, WDESC, Example, RecKey, "GERMAN (HUMAN)", GERMAN, FRENCH, PORTUGUES,
                        ITALIAN, GREEK, SPANISH)
SELECT ENGLISH, TYPE, WDESC, Example, RecKey, GERMAN, GERMAN, FRENCH, PORTUGUES, ITALIAN, GREEK, SPANISH
FROM temp.DictionaryCsv
ORDER BY ENGLISH, TYPE;

DROP TABLE temp.DictionaryCsv;
