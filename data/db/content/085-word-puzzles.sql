-- The large word puzzles (layout "puzzleLarge"): one row per clue in Key order, the clue in Quest and the
-- word that fits in Solution; Hint holds a second form of the answer that some menus show with the clue.
-- The catalogue rows are "Kitchen Puzzle" (Vocgames 1.2, nine clues over two pages) and "Travel Word
-- Puzzle" (Vocabulary 2.2, sixteen clues, as many as the screen's two pages show).
INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (1, 2, 1, 'You boil water for tea in it.', 'kettle', 'a kettle'),
  (1, 2, 2, 'A flat pan for frying eggs.', 'frying pan', 'a frying pan'),
  (1, 2, 3, 'It keeps milk and butter cold.', 'fridge', 'a fridge'),
  (1, 2, 4, 'You cut bread on this wooden board.', 'chopping board', 'a chopping board'),
  (1, 2, 5, 'A deep dish for soup or cereal.', 'bowl', 'a bowl'),
  (1, 2, 6, 'A deep spoon with a long handle for serving soup.', 'ladle', 'a ladle'),
  (1, 2, 7, 'It makes slices of bread brown and crisp.', 'toaster', 'a toaster'),
  (1, 2, 8, 'You wash the dishes in it, under the tap.', 'sink', 'a sink'),
  (1, 2, 9, 'You bake a cake or roast meat in it.', 'oven', 'an oven');

INSERT INTO Vocabulary (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (2, 2, 1, 'The document you show at a border.', 'passport', 'a passport'),
  (2, 2, 2, 'The money you pay for a bus or train ride.', 'fare', 'a fare'),
  (2, 2, 3, 'A trip by sea for pleasure.', 'cruise', 'a cruise'),
  (2, 2, 4, 'The place where planes take off and land.', 'airport', 'an airport'),
  (2, 2, 5, 'A list of the times buses or trains leave.', 'timetable', 'a timetable'),
  (2, 2, 6, 'The bags you take on a journey.', 'luggage', 'luggage'),
  (2, 2, 7, 'A person who travels on a bus, ship or plane.', 'passenger', 'a passenger'),
  (2, 2, 8, 'The place at a station where you get on a train.', 'platform', 'a platform'),
  (2, 2, 9, 'A ticket that takes you there and back.', 'return', 'a return'),
  (2, 2, 10, 'There is a ... when a train leaves later than planned.', 'delay', 'a delay'),
  (2, 2, 11, 'The person who flies the plane.', 'pilot', 'a pilot'),
  (2, 2, 12, 'A road that goes round a town, not through it.', 'bypass', 'a bypass'),
  (2, 2, 13, 'A short stay at a place on a longer journey.', 'stopover', 'a stopover'),
  (2, 2, 14, 'A person who shows tourists round a city.', 'guide', 'a guide'),
  (2, 2, 15, 'When you book a hotel room in advance, you make a ...', 'reservation', 'a reservation'),
  (2, 2, 16, 'Where you leave your car for the day.', 'car park', 'a car park');
