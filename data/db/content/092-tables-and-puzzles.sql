-- The three-column tables (layouts "wAssocG", "dNat" and "Nationalities") and the word puzzles (layout
-- "puzzle"). A table row gives a word and the two words that go with it; which columns hold them depends
-- on the theme: Vocgames a city in Quest, its country in Solution and its nationality in Hint; Listening a
-- verb in Question, its past simple in Solution and its past participle in SOL2; every other theme an
-- adjective in Quest, its comparative in Solution and its superlative in SOL2. Alternatives are separated
-- by ";", and a row that shows its solution lists them all; or by ",", and the row shows only the first
-- (a superlative with "the", which the learner may also leave out). A puzzle row holds its clue in Quest, the word that fits in Solution and a second form in Hint.

-- The word association unit of the vocabulary menu: tables of verbs and their past forms.
INSERT INTO Units (ID, Theme, UnitID, Description_1, HasSub, Ranking, ExamPart) VALUES
  (49, 'Listening', 100, 'Word Association', 1, 1, NULL);

INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, Ranking, Help_ID, HELP_FILE_ONLY) VALUES
  ('Listening', 100, 1, 'Verbs on the Move', 'Write the past simple and the past participle.', 'wAssocG', 1, 12, 0),
  ('Listening', 100, 2, 'Verbs at Home', 'Write the past simple and the past participle.', 'wAssocG', 2, 12, 0),
  ('Use of English', 15, 2, 'Comparing Adjectives', 'Write the comparative and the superlative.', 'Nationalities', 2, NULL, 0),
  ('Vocabulary', 4, 3, 'Jobs Word Puzzle', 'Drag each job to its description.', 'puzzle', 3, NULL, 0);

INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (3, 1, 1, 'Lisbon', 'Portugal', 'Portuguese'),
  (3, 1, 2, 'Oslo', 'Norway', 'Norwegian'),
  (3, 1, 3, 'Athens', 'Greece', 'Greek'),
  (3, 1, 4, 'Warsaw', 'Poland', 'Polish'),
  (3, 1, 5, 'Cairo', 'Egypt', 'Egyptian'),
  (3, 1, 6, 'Lima', 'Peru', 'Peruvian'),
  (3, 1, 7, 'Dublin', 'Ireland; the Republic of Ireland; Republic of Ireland', 'Irish'),
  (3, 1, 8, 'Bern', 'Switzerland', 'Swiss'),
  (3, 1, 9, 'Hanoi', 'Vietnam; Viet Nam', 'Vietnamese'),
  (3, 1, 10, 'Amsterdam', 'the Netherlands; Netherlands; Holland', 'Dutch');

INSERT INTO Listening (UnitID, ExerciseID, Key, Question, Solution, SOL2) VALUES
  (103, 1, 1, 'begin', 'began', 'begun'),
  (103, 1, 2, 'choose', 'chose', 'chosen'),
  (103, 1, 3, 'freeze', 'froze', 'frozen'),
  (103, 1, 4, 'hide', 'hid', 'hidden'),
  (103, 1, 5, 'lend', 'lent', 'lent'),
  (103, 1, 6, 'shake', 'shook', 'shaken'),
  (103, 1, 7, 'sink', 'sank', 'sunk'),
  (103, 1, 8, 'tear', 'tore', 'torn'),
  (103, 1, 9, 'dream', 'dreamt; dreamed', 'dreamt; dreamed'),
  (103, 1, 10, 'forbid', 'forbade; forbad', 'forbidden'),

  (100, 1, 1, 'go', 'went', 'gone'),
  (100, 1, 2, 'drive', 'drove', 'driven'),
  (100, 1, 3, 'fly', 'flew', 'flown'),
  (100, 1, 4, 'ride', 'rode', 'ridden'),
  (100, 1, 5, 'run', 'ran', 'run'),
  (100, 1, 6, 'swim', 'swam', 'swum'),
  (100, 1, 7, 'leave', 'left', 'left'),
  (100, 1, 8, 'fall', 'fell', 'fallen'),
  (100, 1, 9, 'lead', 'led', 'led'),
  (100, 1, 10, 'climb', 'climbed', 'climbed'),

  (100, 2, 1, 'eat', 'ate', 'eaten'),
  (100, 2, 2, 'sleep', 'slept', 'slept'),
  (100, 2, 3, 'wake', 'woke', 'woken'),
  (100, 2, 4, 'sweep', 'swept', 'swept'),
  (100, 2, 5, 'hang', 'hung', 'hung'),
  (100, 2, 6, 'feed', 'fed', 'fed'),
  (100, 2, 7, 'put', 'put', 'put'),
  (100, 2, 8, 'drink', 'drank', 'drunk'),
  (100, 2, 9, 'wash', 'washed', 'washed'),
  (100, 2, 10, 'sew', 'sewed', 'sewn; sewed');

INSERT INTO Grammar (UnitID, ExerciseID, Key, Quest, Solution, SOL2) VALUES
  (6, 1, 1, 'tall', 'taller', 'the tallest, tallest'),
  (6, 1, 2, 'big', 'bigger', 'the biggest, biggest'),
  (6, 1, 3, 'happy', 'happier', 'the happiest, happiest'),
  (6, 1, 4, 'good', 'better', 'the best, best'),
  (6, 1, 5, 'bad', 'worse', 'the worst, worst'),
  (6, 1, 6, 'far', 'farther; further', 'the farthest, the furthest, farthest, furthest'),
  (6, 1, 7, 'modern', 'more modern', 'the most modern, most modern'),
  (6, 1, 8, 'thin', 'thinner', 'the thinnest, thinnest'),
  (6, 1, 9, 'early', 'earlier', 'the earliest, earliest'),
  (6, 1, 10, 'careful', 'more careful', 'the most careful, most careful');

INSERT INTO "Use of English" (UnitID, ExerciseID, Key, Quest, Solution, SOL2) VALUES
  (15, 2, 1, 'cheap', 'cheaper', 'the cheapest, cheapest'),
  (15, 2, 2, 'hot', 'hotter', 'the hottest, hottest'),
  (15, 2, 3, 'busy', 'busier', 'the busiest, busiest'),
  (15, 2, 4, 'old', 'older; elder', 'the oldest, the eldest, oldest, eldest'),
  (15, 2, 5, 'many', 'more', 'the most, most'),
  (15, 2, 6, 'narrow', 'narrower; more narrow', 'the narrowest, the most narrow, narrowest, most narrow'),
  (15, 2, 7, 'famous', 'more famous', 'the most famous, most famous'),
  (15, 2, 8, 'wet', 'wetter', 'the wettest, wettest'),
  (15, 2, 9, 'strange', 'stranger', 'the strangest, strangest'),
  (15, 2, 10, 'expensive', 'more expensive', 'the most expensive, most expensive');

-- "Animal Puzzle" (Vocgames 1.1): one page of eight clues.
INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (1, 1, 1, 'It has a long neck and eats leaves from tall trees.', 'giraffe', 'a giraffe'),
  (1, 1, 2, 'It carries its house on its back and moves very slowly.', 'snail', 'a snail'),
  (1, 1, 3, 'A black and white bird that cannot fly.', 'penguin', 'a penguin'),
  (1, 1, 4, 'It hangs upside down and flies at night.', 'bat', 'a bat'),
  (1, 1, 5, 'The largest animal in the sea.', 'whale', 'a whale'),
  (1, 1, 6, 'It jumps and carries its baby in a pocket.', 'kangaroo', 'a kangaroo'),
  (1, 1, 7, 'A striped horse from Africa.', 'zebra', 'a zebra'),
  (1, 1, 8, 'It has eight legs and makes a web.', 'spider', 'a spider');

-- "Jobs Word Puzzle" (Vocabulary 4.3): fifteen clues on two pages.
INSERT INTO Vocabulary (UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (4, 3, 1, 'This person cooks in a restaurant.', 'chef', 'a chef'),
  (4, 3, 2, 'This person looks after your teeth.', 'dentist', 'a dentist'),
  (4, 3, 3, 'This person repairs pipes and taps.', 'plumber', 'a plumber'),
  (4, 3, 4, 'This person cuts and styles hair.', 'hairdresser', 'a hairdresser'),
  (4, 3, 5, 'This person designs buildings.', 'architect', 'an architect'),
  (4, 3, 6, 'This person brings the letters to your door.', 'postman', 'a postman'),
  (4, 3, 7, 'This person grows crops and keeps animals.', 'farmer', 'a farmer'),
  (4, 3, 8, 'This person defends people in court.', 'lawyer', 'a lawyer'),
  (4, 3, 9, 'This person serves food and drinks at tables.', 'waiter', 'a waiter'),
  (4, 3, 10, 'This person treats sick animals.', 'vet', 'a vet'),
  (4, 3, 11, 'This person writes news stories for a newspaper.', 'journalist', 'a journalist'),
  (4, 3, 12, 'This person makes things out of wood.', 'carpenter', 'a carpenter'),
  (4, 3, 13, 'This person checks the accounts of a firm.', 'accountant', 'an accountant'),
  (4, 3, 14, 'This person fixes wires and lights.', 'electrician', 'an electrician'),
  (4, 3, 15, 'This person sells things in a shop.', 'shop assistant', 'a shop assistant');
