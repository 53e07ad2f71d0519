-- The menus of the top bar and their fixed submenus. The menu code matches many captions exactly
-- (lower case, as written here) and builds paths from them, so a caption never holds a colon.
-- Submenu 1 marks an entry that opens a further list; what that list holds is decided by the caption.
INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES
  -- Top button 0, the program's own menu.
  ('0', 1, 'demo exercises', 1),
  ('0', 2, 'demo helps', 1),
  ('0', 3, 'grammar help', 1),
  ('0', 4, 'vocabulary help', 1),
  ('0', 5, 'writing help', 1),
  ('0', 6, 'examination help', 1),
  ('0', 7, 'user', 1),
  ('0', 8, 'exam results', 1),
  ('0', 9, 'settings', 1),
  ('0', 10, 'exit', 0),
  -- "user": the list of users and the current user's entry are added by the menu code.
  ('0:6', 1, 'new user', 0),
  ('0:6', 2, 'switch user', 1),
  -- "exam results"
  ('0:8', 1, 'all exam results', 0),
  ('0:8', 2, 'latest exam result', 0),
  -- "demo exercises": one entry per theme, each listing that theme's exercises.
  ('0:11', 1, 'grammar', 1),
  ('0:11', 2, 'vocabulary', 1),
  ('0:11', 3, 'listening', 1),
  ('0:11', 4, 'reading', 1),
  ('0:11', 5, 'use of english', 1),
  ('0:11', 6, 'word games', 1),
  -- "settings"
  ('0:31', 1, 'sound properties', 0),
  ('0:31', 2, 'printer properties', 0),
  ('0:31', 3, 'exam properties', 1),
  -- "exam properties"
  ('0:31:1', 1, 'time limits', 0),
  ('0:31:1', 2, 'exam number', 0),

  -- Top button 1, "Practice".
  ('1', 1, 'grammar', 1),
  ('1', 2, 'vocabulary', 1),
  ('1', 3, 'multiple choice', 1),
  ('1', 4, 'drills', 1),
  ('1', 5, 'listening drills', 1),

  -- Top button 2, "Papers 1-5": the entries stand in paper order, one to five.
  ('2', 1, 'paper 1 reading', 1),
  ('2', 2, 'paper 2 writing', 1),
  ('2', 3, 'paper 3 use of english', 1),
  ('2', 4, 'paper 4 listening', 1),
  ('2', 5, 'paper 5 speaking', 1),

  -- Top button 3, "Exam": Key is the exam's number, whose last digit also ends the caption; the entry
  -- with Key 0 is listed only while a paper runs.
  ('3', 0, 'close this paper', 0),
  ('3', 1, 'practice exam 1', 1),
  ('3', 2, 'practice exam 2', 1),
  -- The papers of an exam: Key is the paper's number, the caption its name.
  ('3:1', 1, 'Reading', 1),
  ('3:1', 2, 'Writing', 1),
  ('3:1', 3, 'Use of English', 1),
  ('3:1', 4, 'Listening', 1),
  ('3:1', 5, 'Speaking', 1),
  -- The parts of a paper: a paper lists the parts up to its own part count.
  ('3:2', 1, 'part 1', 0),
  ('3:2', 2, 'part 2', 0),
  ('3:2', 3, 'part 3', 0),
  ('3:2', 4, 'part 4', 0),
  ('3:2', 5, 'part 5', 0),

  -- Top button 4, "Dictionary".
  ('4', 1, 'dictionary', 0),
  ('4', 2, 'exercises', 1),
  ('4', 3, 'print-out', 1),
  ('4:1', 1, 'translation', 0),
  ('4:2', 1, 'learning cards', 0),
  ('4:2', 2, 'vocabulary list', 0),

  -- Top button 5, "Puzzles && Games".
  ('5', 1, 'word games', 1),
  ('5', 2, 'crosswords', 1);
