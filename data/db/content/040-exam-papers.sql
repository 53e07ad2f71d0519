-- The exercises of the practice exams: for every exam of the "Exam" menu and every part of each of the
-- five papers, one exercise in the part's unit (the unit whose ExamPart is the part number), marked
-- ExamMode 'EXAM' and the exam's number. The scored papers use the screens that keep answers for scoring;
-- the writing and speaking papers are not scored.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode, Ranking, Help_ID, HELP_FILE_ONLY)
WITH exams (nr) AS (VALUES (1), (2)),
     parts (theme, unit, part, layout, help) AS (VALUES
       ('Reading', 21, 1, 'readMulti2', 141),
       ('Reading', 22, 2, 'multiCloze', 141),
       ('Reading', 23, 3, 'readMulti2', 141),
       ('Reading', 24, 4, 'readMulti2', 141),
       ('Writing', 41, 1, 'Multiple Choice', 120),
       ('Writing', 42, 2, 'Multiple Choice', 122),
       ('Use of English', 11, 1, 'multiCloze', 143),
       ('Use of English', 12, 2, 'errorCorrection', 143),
       ('Use of English', 13, 3, 'errorCorrection', 144),
       ('Use of English', 14, 4, 'errorCorrection', 143),
       ('Use of English', 15, 5, 'errorCorrection', 143),
       ('Listening', 101, 1, 'multiCloze', 142),
       ('Listening', 102, 2, 'multiCloze', 142),
       ('Listening', 110, 3, 'multiCloze', 142),
       ('Listening', 111, 4, 'multiCloze', 142),
       ('Speaking', 51, 1, 'Multiple Choice', NULL),
       ('Speaking', 52, 2, 'Multiple Choice', NULL),
       ('Speaking', 53, 3, 'Multiple Choice', NULL),
       ('Speaking', 54, 4, 'Multiple Choice', NULL))
SELECT theme, unit, 10 + nr,
       'Exam ' || nr || ' ' || theme || ' Part ' || part,
       'Practice exam ' || nr || ', ' || theme || ' paper, part ' || part || '.',
       layout, 'EXAM' || nr, 10 + nr, help, 0
FROM exams CROSS JOIN parts
ORDER BY nr, theme, part;
