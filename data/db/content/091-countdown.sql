-- The countdown games (layout "Countdown"): one word a row in Quest, under the keys 1 to 20 that the game
-- draws from. Every word is made of the letters A to Z only, since the game's keys fill nothing else.
-- "Word Countdown" (Vocgames 2.2) mixes everyday words; "Jobs Countdown" (Vocgames 2.3) names jobs.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, Ranking, Help_ID, HELP_FILE_ONLY) VALUES
  ('Vocgames', 2, 3, 'Jobs Countdown', 'Guess the job before your tries run out.', 'Countdown', 3, NULL, 0);

INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest) VALUES
  (2, 2, 1, 'LETTER'),
  (2, 2, 2, 'GARDEN'),
  (2, 2, 3, 'WINDOW'),
  (2, 2, 4, 'BICYCLE'),
  (2, 2, 5, 'HOLIDAY'),
  (2, 2, 6, 'UMBRELLA'),
  (2, 2, 7, 'BREAKFAST'),
  (2, 2, 8, 'NEIGHBOUR'),
  (2, 2, 9, 'JOURNEY'),
  (2, 2, 10, 'KITCHEN'),
  (2, 2, 11, 'MOUNTAIN'),
  (2, 2, 12, 'LIBRARY'),
  (2, 2, 13, 'QUESTION'),
  (2, 2, 14, 'SANDWICH'),
  (2, 2, 15, 'FRIENDLY'),
  (2, 2, 16, 'WEEKEND'),
  (2, 2, 17, 'PUZZLE'),
  (2, 2, 18, 'CARPET'),
  (2, 2, 19, 'THUNDER'),
  (2, 2, 20, 'VILLAGE'),

  (2, 3, 1, 'BAKER'),
  (2, 3, 2, 'NURSE'),
  (2, 3, 3, 'PLUMBER'),
  (2, 3, 4, 'DENTIST'),
  (2, 3, 5, 'FARMER'),
  (2, 3, 6, 'LAWYER'),
  (2, 3, 7, 'TEACHER'),
  (2, 3, 8, 'ENGINEER'),
  (2, 3, 9, 'BUTCHER'),
  (2, 3, 10, 'GARDENER'),
  (2, 3, 11, 'JOURNALIST'),
  (2, 3, 12, 'CARPENTER'),
  (2, 3, 13, 'SURGEON'),
  (2, 3, 14, 'WAITER'),
  (2, 3, 15, 'PAINTER'),
  (2, 3, 16, 'FIREFIGHTER'),
  (2, 3, 17, 'LIBRARIAN'),
  (2, 3, 18, 'MECHANIC'),
  (2, 3, 19, 'ACCOUNTANT'),
  (2, 3, 20, 'SAILOR');
