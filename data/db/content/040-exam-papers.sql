-- The exercises of the practice exams: for every exam of the "Exam" menu and every part of each of the
-- five papers, one exercise in the part's unit (the unit whose ExamPart is the part number), marked
-- ExamMode 'EXAM' and the exam's number. Its help is the document that tells how the part works, the one
-- help a screen opens while a paper runs. The scored papers use the screens that keep answers for scoring;
-- the writing and speaking papers are not scored. A part whose items do not say what to do has its task as
-- its second description; every other part names its exam, paper and part there.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode, Ranking, Help_ID, HELP_FILE_ONLY)
WITH exams (nr) AS (VALUES (1), (2)),
     parts (theme, unit, part, layout, help, task) AS (VALUES
       ('Reading', 21, 1, 'readMulti2', 211, NULL),
       ('Reading', 22, 2, 'multiCloze', 212, 'Choose the word or words that fit each gap.'),
       ('Reading', 23, 3, 'readMulti2', 213, NULL),
       ('Reading', 24, 4, 'readMulti2', 214, NULL),
       ('Writing', 41, 1, 'Multiple Choice', 221, 'Choose the words that best complete the letter.'),
       ('Writing', 42, 2, 'Multiple Choice', 222, 'Choose the words that best complete the report.'),
       ('Use of English', 11, 1, 'multiCloze', 231, 'Choose the word that fits each gap.'),
       ('Use of English', 12, 2, 'errorCorrection', 232, 'Write one word for each gap.'),
       ('Use of English', 13, 3, 'sentences', 233, 'Fill each gap with two to five words, including the word given.'),
       ('Use of English', 14, 4, 'errorCorrection', 234, 'Find the extra word in each line; type - when the line is right.'),
       ('Use of English', 15, 5, 'errorCorrection', 235, 'Form a word from the word in capitals.'),
       ('Listening', 101, 1, 'multiCloze', 241, 'Read what the speakers say and choose what fits each gap.'),
       ('Listening', 102, 2, 'multiCloze', 242, 'Read what the speakers say and choose what fits each gap.'),
       ('Listening', 110, 3, 'multiCloze', 243, 'Read what the speakers say and choose what fits each gap.'),
       ('Listening', 111, 4, 'multiCloze', 244, 'Read what the speakers say and choose what fits each gap.'),
       ('Speaking', 51, 1, 'Multiple Choice', 251, 'Choose the most natural answer.'),
       ('Speaking', 52, 2, 'Multiple Choice', 252, 'Choose the words that complete what you say.'),
       ('Speaking', 53, 3, 'Multiple Choice', 253, 'Choose the words that complete what you say.'),
       ('Speaking', 54, 4, 'Multiple Choice', 254, 'Choose the words that complete what you say.'))
SELECT theme, unit, 10 + nr,
       'Exam ' || nr || ' ' || theme || ' Part ' || part,
       coalesce(task, 'Practice exam ' || nr || ', ' || theme || ' paper, part ' || part || '.'),
       layout, 'EXAM' || nr, 10 + nr, help, 0
FROM exams CROSS JOIN parts
ORDER BY nr, theme, part;
