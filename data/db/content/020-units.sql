-- The units of every theme. The menus pick units by theme and by UnitID range, so the ranges matter:
-- Listening 101 and 102 are the listening tests of the papers menu, 103 to 109 the drill units, 110 and up
-- the units of exam parts only; the drill unit named "Listening" holds the exercises spoken to the learner,
-- since only a menu path whose third word is "listening" opens their screens. (Listening 100, the word
-- association unit of the vocabulary menu, comes with its exercises.) Help units below
-- 40 are grammar help, 50 to 99 vocabulary help, 100 to 149 writing help and 150 up examination help.
-- ID sets the order in the menus that list units by ID. ExamPart marks the unit that holds a part of an
-- exam paper; the papers' units carry the paper's name as theme ("Writing" for the writing paper, whose
-- practice units are of theme "Composition"). Unit names hold no colon; only vocabulary and reading unit
-- names may hold an apostrophe.
INSERT INTO Units (ID, Theme, UnitID, Description_1, HasSub, Ranking, ExamPart) VALUES
  (1, 'Grammar', 1, 'Present Tenses', 1, 1, NULL),
  (2, 'Grammar', 2, 'Past Tenses', 1, 2, NULL),
  (3, 'Grammar', 3, 'Future Forms', 1, 3, NULL),
  (4, 'Grammar', 4, 'Conditionals', 1, 4, NULL),
  (5, 'Grammar', 5, 'The Passive', 1, 5, NULL),
  (6, 'Grammar', 6, 'Comparing Things', 1, 6, NULL),
  (7, 'Grammar', 7, 'Tense Review', 1, 7, NULL),

  (20, 'Vocabulary', 1, 'Describing People', 1, 1, NULL),
  (21, 'Vocabulary', 2, 'Travel and Transport', 1, 2, NULL),
  (22, 'Vocabulary', 3, 'Weather and Landscape', 1, 3, NULL),
  (23, 'Vocabulary', 4, 'Work and Money', 1, 4, NULL),

  (41, 'Listening', 101, 'Listening Test A', 0, 2, 1),
  (42, 'Listening', 102, 'Listening Test B', 0, 3, 2),
  (43, 'Listening', 103, 'Irregular Verbs', 1, 4, NULL),
  (44, 'Listening', 104, 'Numbers', 1, 5, NULL),
  (45, 'Listening', 105, 'Everyday Phrases', 1, 6, NULL),
  (46, 'Listening', 110, 'Listening Test C', 0, 7, 3),
  (47, 'Listening', 111, 'Listening Test D', 0, 8, 4),
  (48, 'Listening', 106, 'Listening', 1, 9, NULL),

  (60, 'Reading', 21, 'Understanding Short Texts', 1, 1, 1),
  (61, 'Reading', 22, 'Gapped Texts', 1, 2, 2),
  (62, 'Reading', 23, 'Understanding Longer Texts', 1, 3, 3),
  (63, 'Reading', 24, 'Matching Information', 1, 4, 4),

  (80, 'Use of English', 11, 'Multiple-Choice Cloze', 1, 1, 1),
  (81, 'Use of English', 12, 'Open Cloze', 1, 2, 2),
  (82, 'Use of English', 13, 'Key Word Transformations', 1, 3, 3),
  (83, 'Use of English', 14, 'Error Correction', 1, 4, 4),
  (84, 'Use of English', 15, 'Word Formation', 1, 5, 5),
  -- Multiple-choice practice of theme "Use of English" is filed under this unit.
  (90, 'mixed exercises', 1, 'Mixed Multiple Choice', 1, 1, NULL),

  (100, 'Composition', 31, 'Formal Letters', 1, 1, NULL),
  (101, 'Composition', 32, 'Reports', 1, 2, NULL),
  (102, 'Composition', 33, 'Stories', 1, 3, NULL),
  (110, 'Writing', 41, 'Writing Task One', 1, 1, 1),
  (111, 'Writing', 42, 'Writing Task Two', 1, 2, 2),

  (120, 'Speaking', 51, 'Talking About Yourself', 1, 1, 1),
  (121, 'Speaking', 52, 'Comparing Photographs', 1, 2, 2),
  (122, 'Speaking', 53, 'Planning Together', 1, 3, 3),
  (123, 'Speaking', 54, 'Discussing Ideas', 1, 4, 4),

  (140, 'Vocgames', 1, 'Word Puzzles', 1, 1, NULL),
  (141, 'Vocgames', 2, 'Letter Games', 1, 2, NULL),
  (142, 'Vocgames', 3, 'Countries and Nationalities', 1, 3, NULL),

  (160, 'Help', 1, 'Tenses', 1, 1, NULL),
  (161, 'Help', 2, 'Adjectives and Adverbs', 1, 2, NULL),
  (162, 'Help', 3, 'Sentence Patterns', 1, 3, NULL),
  (163, 'Help', 50, 'Word Building', 1, 4, NULL),
  (164, 'Help', 51, 'Choosing the Right Word', 1, 5, NULL),
  (165, 'Help', 100, 'Letters and Emails', 1, 6, NULL),
  (166, 'Help', 101, 'Reports and Stories', 1, 7, NULL),
  -- Examination help lists its units by Ranking; a unit with HasSub 0 is a single document.
  (174, 'Help', 157, 'Using Tolvane', 0, 0, NULL),
  (167, 'Help', 150, 'The Reading Paper', 1, 1, NULL),
  (168, 'Help', 151, 'The Use of English Paper', 1, 3, NULL),
  (169, 'Help', 152, 'The Listening Paper', 1, 4, NULL),
  (171, 'Help', 154, 'The Speaking Paper', 1, 5, NULL),
  (172, 'Help', 155, 'The Writing Paper', 1, 2, NULL),
  (173, 'Help', 156, 'Speaking Skills', 1, 6, NULL),
  (170, 'Help', 153, 'On the Day', 0, 7, NULL);
