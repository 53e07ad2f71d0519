-- The short drills (layout "shortDrill": a word in Quest, or in Question for the listening themes, and the
-- accepted answers in Solution, SOL2, Sol3 and SOL4, each column one answer or several separated by ",") and the
-- find-the-letter games (layout "FindLetter": the word in Quest, the letter that is missing wherever it
-- occurs in Solution, both in lower case, ten rows a game). IDs are unit * 1000 + exercise * 100 + key.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, Ranking, Help_ID, HELP_FILE_ONLY) VALUES
  ('Vocgames', 2, 5, 'Missing Letters - Around the House', 'Type the letter that is missing.', 'FindLetter', 5, NULL, 0),
  ('Vocgames', 3, 5, 'Nationality Drill', 'Write the adjective of nationality for each country.', 'shortDrill', 5, NULL, 0),
  ('Use of English', 15, 5, 'Word Formation Drill', 'Write the abstract noun of each verb: move - movement.', 'shortDrill', 5, 50, 0);

-- Vocabulary 1.2 "Appearance Words", 3.1 "Weather Words", 4.2 "Money Verbs".
INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4) VALUES
  (1201, 1, 2, 1, 'tall', 'short', NULL, NULL, NULL),
  (1202, 1, 2, 2, 'young', 'old', 'elderly', NULL, NULL),
  (1203, 1, 2, 3, 'slim', 'plump', 'fat, overweight', 'heavy, stout', 'chubby'),
  (1204, 1, 2, 4, 'straight hair', 'curly, curly hair', 'wavy, wavy hair', NULL, NULL),
  (1205, 1, 2, 5, 'dark hair', 'fair, fair hair', 'blond, blond hair', 'blonde, blonde hair', 'light, light hair'),
  (1206, 1, 2, 6, 'long hair', 'short, short hair', NULL, NULL, NULL),
  (1207, 1, 2, 7, 'ugly', 'beautiful', 'pretty, handsome', 'good-looking, good looking, nice-looking, nice looking', 'attractive, gorgeous, lovely'),
  (1208, 1, 2, 8, 'neat', 'untidy', 'messy', 'scruffy', 'unkempt, sloppy'),
  (1209, 1, 2, 9, 'pale skin', 'tanned, tanned skin', 'dark, dark skin', 'suntanned, suntanned skin, sun-tanned, sun-tanned skin', 'brown, brown skin, tan, tan skin'),
  (1210, 1, 2, 10, 'smooth skin', 'rough, rough skin', 'wrinkled, wrinkled skin', 'wrinkly, wrinkly skin', NULL),

  (3101, 3, 1, 1, 'sun', 'sunny', NULL, NULL, NULL),
  (3102, 3, 1, 2, 'rain', 'rainy', NULL, NULL, NULL),
  (3103, 3, 1, 3, 'cloud', 'cloudy', NULL, NULL, NULL),
  (3104, 3, 1, 4, 'wind', 'windy', NULL, NULL, NULL),
  (3105, 3, 1, 5, 'fog', 'foggy', NULL, NULL, NULL),
  (3106, 3, 1, 6, 'snow', 'snowy', NULL, NULL, NULL),
  (3107, 3, 1, 7, 'storm', 'stormy', NULL, NULL, NULL),
  (3108, 3, 1, 8, 'ice', 'icy', NULL, NULL, NULL),
  (3109, 3, 1, 9, 'frost', 'frosty', NULL, NULL, NULL),
  (3110, 3, 1, 10, 'heat', 'hot', NULL, NULL, NULL),
  (3111, 3, 1, 11, 'mist', 'misty', NULL, NULL, NULL),
  (3112, 3, 1, 12, 'thunder', 'thundery', 'thunderous', NULL, NULL),

  (4201, 4, 2, 1, 'payment', 'pay', NULL, NULL, NULL),
  (4202, 4, 2, 2, 'savings', 'save', NULL, NULL, NULL),
  (4203, 4, 2, 3, 'investment', 'invest', NULL, NULL, NULL),
  (4204, 4, 2, 4, 'sale', 'sell', NULL, NULL, NULL),
  (4205, 4, 2, 5, 'inheritance', 'inherit', NULL, NULL, NULL),
  (4206, 4, 2, 6, 'repayment', 'repay', 'pay back', NULL, NULL),
  (4207, 4, 2, 7, 'withdrawal', 'withdraw', NULL, NULL, NULL),
  (4208, 4, 2, 8, 'earnings', 'earn', NULL, NULL, NULL),
  (4209, 4, 2, 9, 'spending', 'spend', NULL, NULL, NULL),
  (4210, 4, 2, 10, 'loss', 'lose', NULL, NULL, NULL),
  (4211, 4, 2, 11, 'donation', 'donate', NULL, NULL, NULL),
  (4212, 4, 2, 12, 'receipt', 'receive', NULL, NULL, NULL);

-- The drills of the listening units that are read, not heard: Listening 103.2 "Past Simple Drill" and
-- 104.1 "Number Words".
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4) VALUES
  (103201, 103, 2, 1, 'go', 'went', NULL, NULL, NULL),
  (103202, 103, 2, 2, 'see', 'saw', NULL, NULL, NULL),
  (103203, 103, 2, 3, 'take', 'took', NULL, NULL, NULL),
  (103204, 103, 2, 4, 'bring', 'brought', NULL, NULL, NULL),
  (103205, 103, 2, 5, 'think', 'thought', NULL, NULL, NULL),
  (103206, 103, 2, 6, 'begin', 'began', NULL, NULL, NULL),
  (103207, 103, 2, 7, 'choose', 'chose', NULL, NULL, NULL),
  (103208, 103, 2, 8, 'fly', 'flew', NULL, NULL, NULL),
  (103209, 103, 2, 9, 'catch', 'caught', NULL, NULL, NULL),
  (103210, 103, 2, 10, 'leave', 'left', NULL, NULL, NULL),
  (103211, 103, 2, 11, 'dream', 'dreamt', 'dreamed', NULL, NULL),
  (103212, 103, 2, 12, 'learn', 'learnt', 'learned', NULL, NULL),

  (104101, 104, 1, 1, '12', 'twelve', NULL, NULL, NULL),
  (104102, 104, 1, 2, '40', 'forty', NULL, NULL, NULL),
  (104103, 104, 1, 3, '15', 'fifteen', NULL, NULL, NULL),
  (104104, 104, 1, 4, '90', 'ninety', NULL, NULL, NULL),
  (104105, 104, 1, 5, '21', 'twenty-one', 'twenty one', NULL, NULL),
  (104106, 104, 1, 6, '100', 'a hundred', 'one hundred', NULL, NULL),
  (104107, 104, 1, 7, '8', 'eight', NULL, NULL, NULL),
  (104108, 104, 1, 8, '1000', 'a thousand', 'one thousand', NULL, NULL),
  (104109, 104, 1, 9, '13', 'thirteen', NULL, NULL, NULL),
  (104110, 104, 1, 10, '70', 'seventy', NULL, NULL, NULL);

-- Listening 105.1 "Polite Replies", on the sentence screen (layout "sentences"): what someone says and a
-- reply with a gap, in Quest; the word or words of the gap in Solution, alternatives separated by ";". Each
-- reply is given but for its gap, so that the words that fit it are few and known.
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES
  (105101, 105, 1, 1, 'Thank you for the lovely flowers! - You''re ___.', 'welcome; very welcome; most welcome; more than welcome'),
  (105102, 105, 1, 2, 'Sorry I''m late. - Don''t ___ about it.', 'worry'),
  (105103, 105, 1, 3, 'Can I sit here? - Sure, ___ ahead.', 'go'),
  (105104, 105, 1, 4, 'Can you help me, please? - Of course. What can I ___ for you?', 'do'),
  (105105, 105, 1, 5, 'Goodbye! - Bye! ___ care!', 'Take'),
  (105106, 105, 1, 6, 'Happy birthday! - Thank you very ___!', 'much'),
  (105107, 105, 1, 7, 'Excuse me! - Yes? ___ can I help you?', 'How'),
  (105108, 105, 1, 8, 'Have a nice day! - Thanks, you ___!', 'too; as well');

-- Composition 33.1 "Time Expressions in Stories": the word missing from each expression.
INSERT INTO Composition (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4) VALUES
  (33101, 33, 1, 1, 'Once ___ a time', 'upon', NULL, NULL, NULL),
  (33102, 33, 1, 2, 'at long ___', 'last', NULL, NULL, NULL),
  (33103, 33, 1, 3, 'day by ___', 'day', NULL, NULL, NULL),
  (33104, 33, 1, 4, '___ long (soon)', 'before', NULL, NULL, NULL),
  (33105, 33, 1, 5, 'all of a ___', 'sudden', NULL, NULL, NULL),
  (33106, 33, 1, 6, 'sooner or ___', 'later', NULL, NULL, NULL),
  (33107, 33, 1, 7, 'now and ___', 'then', 'again', NULL, NULL),
  (33108, 33, 1, 8, 'at ___ sight', 'first', NULL, NULL, NULL),
  (33109, 33, 1, 9, '___ in a while', 'once', NULL, NULL, NULL),
  (33110, 33, 1, 10, 'from then ___', 'on', 'onwards', 'onward', NULL);

-- Vocgames 3.5 "Nationality Drill".
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4) VALUES
  (3501, 3, 5, 1, 'France', 'French', NULL, NULL, NULL),
  (3502, 3, 5, 2, 'Spain', 'Spanish', NULL, NULL, NULL),
  (3503, 3, 5, 3, 'Greece', 'Greek', NULL, NULL, NULL),
  (3504, 3, 5, 4, 'Portugal', 'Portuguese', NULL, NULL, NULL),
  (3505, 3, 5, 5, 'Switzerland', 'Swiss', NULL, NULL, NULL),
  (3506, 3, 5, 6, 'the Netherlands', 'Dutch', NULL, NULL, NULL),
  (3507, 3, 5, 7, 'Poland', 'Polish', NULL, NULL, NULL),
  (3508, 3, 5, 8, 'Sweden', 'Swedish', NULL, NULL, NULL),
  (3509, 3, 5, 9, 'Turkey', 'Turkish', NULL, NULL, NULL),
  (3510, 3, 5, 10, 'Wales', 'Welsh', NULL, NULL, NULL),
  (3511, 3, 5, 11, 'Peru', 'Peruvian', NULL, NULL, NULL),
  (3512, 3, 5, 12, 'Thailand', 'Thai', NULL, NULL, NULL),
  (3513, 3, 5, 13, 'Norway', 'Norwegian', NULL, NULL, NULL),
  (3514, 3, 5, 14, 'Ireland', 'Irish', NULL, NULL, NULL);

-- Use of English 15.5 "Word Formation Drill".
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4) VALUES
  (15501, 15, 5, 1, 'decide', 'decision', NULL, NULL, NULL),
  (15502, 15, 5, 2, 'arrive', 'arrival', NULL, NULL, NULL),
  (15503, 15, 5, 3, 'grow', 'growth', NULL, NULL, NULL),
  (15504, 15, 5, 4, 'choose', 'choice', NULL, NULL, NULL),
  (15505, 15, 5, 5, 'explain', 'explanation', NULL, NULL, NULL),
  (15506, 15, 5, 6, 'succeed', 'success', 'succession', NULL, NULL),
  (15507, 15, 5, 7, 'refuse', 'refusal', NULL, NULL, NULL),
  (15508, 15, 5, 8, 'argue', 'argument', NULL, NULL, NULL),
  (15509, 15, 5, 9, 'discover', 'discovery', NULL, NULL, NULL),
  (15510, 15, 5, 10, 'believe', 'belief', NULL, NULL, NULL),
  (15511, 15, 5, 11, 'behave', 'behaviour', 'behavior', NULL, NULL),
  (15512, 15, 5, 12, 'die', 'death', NULL, NULL, NULL);

-- Find the letter: Vocgames 2.1 "Missing Letters" and 2.5 "Missing Letters - Around the House".
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES
  (2101, 2, 1, 1, 'elephant', 'e'),
  (2102, 2, 1, 2, 'banana', 'a'),
  (2103, 2, 1, 3, 'rabbit', 'b'),
  (2104, 2, 1, 4, 'window', 'w'),
  (2105, 2, 1, 5, 'pepper', 'p'),
  (2106, 2, 1, 6, 'giraffe', 'f'),
  (2107, 2, 1, 7, 'umbrella', 'l'),
  (2108, 2, 1, 8, 'yellow', 'o'),
  (2109, 2, 1, 9, 'mountain', 'n'),
  (2110, 2, 1, 10, 'coffee', 'e'),

  (2501, 2, 5, 1, 'cupboard', 'b'),
  (2502, 2, 5, 2, 'mirror', 'r'),
  (2503, 2, 5, 3, 'pillow', 'l'),
  (2504, 2, 5, 4, 'kettle', 't'),
  (2505, 2, 5, 5, 'blanket', 'k'),
  (2506, 2, 5, 6, 'staircase', 's'),
  (2507, 2, 5, 7, 'doorbell', 'o'),
  (2508, 2, 5, 8, 'curtain', 'a'),
  (2509, 2, 5, 9, 'freezer', 'e'),
  (2510, 2, 5, 10, 'toothbrush', 'h');
