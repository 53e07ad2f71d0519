-- The large word puzzles (layout "puzzleLarge"): one row per clue in Key order, the clue in Quest and the
-- word that fits in Solution; Hint holds a second form of the answer that some menus show with the clue.
-- The catalogue rows are "Kitchen Puzzle" (Vocgames 1.2, nine clues over two pages) and "Travel Word
-- Puzzle" (Vocabulary 2.2, twenty clues of which the screen shows the first sixteen).
INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (1, 2, 1, 'You boil water for tea in it.', 'kettle', 'a kettle'),
  (1, 2, 2, 'A flat pan for frying eggs.', 'frying pan', 'a frying pan'),
  (1, 2, 3, 'It keeps milk and butter cold.', 'fridge', 'a fridge'),
  (1, 2, 4, 'You cut bread on this wooden board.', 'chopping board', 'a chopping board'),
  (1, 2, 5, 'A deep dish for soup or cereal.', 'bowl', 'a bowl'),
  (1, 2, 6, 'You stir the sauce with this long spoon.', 'ladle', 'a ladle'),
  (1, 2, 7, 'It makes slices of bread brown and crisp.', 'toaster', 'a toaster'),
  (1, 2, 8, 'You wash the dishes in it.', 'sink', 'a sink'),
  (1, 2, 9, 'A closed box where you bake a cake.', 'oven', 'an oven');

INSERT INTO Vocabulary (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (2, 2, 1, 'The document you show at a border.', 'passport', 'a passport'),
  (2, 2, 2, 'The money you pay for a bus or train ride.', 'fare', 'a fare'),
  (2, 2, 3, 'A trip by sea for pleasure.', 'cruise', 'a cruise'),
  (2, 2, 4, 'The place where planes take off and land.', 'airport', 'an airport'),
  (2, 2, 5, 'A list of the times buses or trains leave.', 'timetable', 'a timetable'),
  (2, 2, 6, 'The bags you take on a journey.', 'luggage', 'luggage'),
  (2, 2, 7, 'A person who travels on a bus, ship or plane.', 'passenger', 'a passenger'),
  (2, 2, 8, 'The place on a station where you get on a train.', 'platform', 'a platform'),
  (2, 2, 9, 'A ticket that takes you there and back.', 'return', 'a return'),
  (2, 2, 10, 'When the train leaves later than planned, it has a ...', 'delay', 'a delay'),
  (2, 2, 11, 'The person who flies the plane.', 'pilot', 'a pilot'),
  (2, 2, 12, 'A road that goes round a town, not through it.', 'bypass', 'a bypass'),
  (2, 2, 13, 'A short stay at a place on a longer journey.', 'stopover', 'a stopover'),
  (2, 2, 14, 'A person who shows tourists round a city.', 'guide', 'a guide'),
  (2, 2, 15, 'Booking a hotel room in advance makes a ...', 'reservation', 'a reservation'),
  (2, 2, 16, 'Where you leave your car for the day.', 'car park', 'a car park'),
  (2, 2, 17, 'The official paper that lets you enter some countries.', 'visa', 'a visa'),
  (2, 2, 18, 'A journey by plane.', 'flight', 'a flight'),
  (2, 2, 19, 'The desk where you show your ticket before a flight.', 'check-in', 'a check-in'),
  (2, 2, 20, 'A book of maps for drivers.', 'road atlas', 'a road atlas');
