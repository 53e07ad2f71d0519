-- The exercises of the practice exams: for every exam of the "Exam" menu and every part of each of the
-- five papers, one exercise in the part's unit (the unit whose ExamPart is the part number), marked
-- ExamMode 'EXAM' and the exam's number. The scored papers use the screens that keep answers for scoring;
-- the writing and speaking papers are not scored. A part whose items do not say what to do has its task as
-- its second description; every other part names its exam, paper and part there.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode, Ranking, Help_ID, HELP_FILE_ONLY)
WITH exams (nr) AS (VALUES (1), (2)),
     parts (theme, unit, part, layout, help, task) AS (VALUES
       ('Reading', 21, 1, 'readMulti2', 141, NULL),
       ('Reading', 22, 2, 'multiCloze', 141, NULL),
       ('Reading', 23, 3, 'readMulti2', 141, NULL),
       ('Reading', 24, 4, 'readMulti2', 141, NULL),
       ('Writing', 41, 1, 'Multiple Choice', 120, NULL),
       ('Writing', 42, 2, 'Multiple Choice', 122, NULL),
       ('Use of English', 11, 1, 'multiCloze', 143, NULL),
       ('Use of English', 12, 2, 'errorCorrection', 143, NULL),
       ('Use of English', 13, 3, 'sentences', 144, 'Fill each gap with two to five words, including the word given.'),
       ('Use of English', 14, 4, 'errorCorrection', 143, NULL),
       ('Use of English', 15, 5, 'errorCorrection', 143, NULL),
       ('Listening', 101, 1, 'multiCloze', 142, NULL),
       ('Listening', 102, 2, 'multiCloze', 142, NULL),
       ('Listening', 110, 3, 'multiCloze', 142, NULL),
       ('Listening', 111, 4, 'multiCloze', 142, NULL),
       ('Speaking', 51, 1, 'Multiple Choice', NULL, NULL),
       ('Speaking', 52, 2, 'Multiple Choice', NULL, NULL),
       ('Speaking', 53, 3, 'Multiple Choice', NULL, NULL),
       ('Speaking', 54, 4, 'Multiple Choice', NULL, NULL))
SELECT theme, unit, 10 + nr,
       'Exam ' || nr || ' ' || theme || ' Part ' || part,
       coalesce(task, 'Practice exam ' || nr || ', ' || theme || ' paper, part ' || part || '.'),
       layout, 'EXAM' || nr, 10 + nr, help, 0
FROM exams CROSS JOIN parts
ORDER BY nr, theme, part;
