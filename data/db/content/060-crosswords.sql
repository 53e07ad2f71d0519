-- Crossword puzzles: the words of each puzzle with their clues, listed by the puzzle's name.
INSERT INTO Crossword (CrosswordName, Key, Quest, Solution) VALUES
  ('Around the House', 1, 'You sleep in it.', 'bed'),
  ('Around the House', 2, 'You cook a meal on it.', 'cooker'),
  ('Around the House', 3, 'It keeps food cold.', 'fridge'),
  ('Around the House', 4, 'You open it to let fresh air in.', 'window'),
  ('Around the House', 5, 'You climb them to reach the next floor.', 'stairs'),
  ('Weather and Seasons', 1, 'Water falling from the clouds.', 'rain'),
  ('Weather and Seasons', 2, 'The season after summer.', 'autumn'),
  ('Weather and Seasons', 3, 'A very strong wind.', 'gale'),
  ('Weather and Seasons', 4, 'White and cold, it falls in winter.', 'snow'),
  ('Weather and Seasons', 5, 'The colours you see in the sky after rain.', 'rainbow');
