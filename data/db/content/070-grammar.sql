-- The gap-fill exercises of theme Grammar (catalogue rows in 030-exercises.sql), one row per sentence in Key
-- order: the sentence with its gap in Quest, the accepted answers in Solution and, where there are more,
-- in SOL2 and Sol3 (alternatives, each piece its own), and a short hint in HELP_ID where the sentence has
-- one of its own; without one, the help button opens the exercise's help document. A solution "0" means
-- that the gap needs no word. IDs are unit * 1000 + exercise * 100 + key.
--
-- The help topic that the tense review exercises point at.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Help_ID, Ranking) VALUES
  ('Help', 1, 7, 'Choosing a Tense', 17, 7);

-- Present Simple or Continuous
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (1101, 1, 1, 1, 'Listen! Somebody ___ (knock) at the door.', 'is knocking', NULL, NULL, 'Listen! tells you that it is happening now: use the present continuous.'),
  (1102, 1, 1, 2, 'What does your brother do? - He ___ (work) in a bank.', 'works', NULL, NULL, 'A permanent situation: present simple. Add -s for he, she and it.'),
  (1103, 1, 1, 3, 'Water ___ (boil) at 100 degrees Celsius.', 'boils', NULL, NULL, 'A fact that is always true: present simple.'),
  (1104, 1, 1, 4, 'Please be quiet! The baby ___ (sleep).', 'is sleeping', NULL, NULL, NULL),
  (1105, 1, 1, 5, 'I ___ (not / understand) what this word means.', 'don''t understand', 'do not understand', NULL, 'Understand is a verb of state: it is not used in the continuous form.'),
  (1106, 1, 1, 6, 'This week Anna ___ (stay) with her grandparents.', 'is staying', NULL, NULL, 'A temporary situation: present continuous.'),
  (1107, 1, 1, 7, 'How often ___ (you / go) swimming?', 'do you go', NULL, NULL, 'How often asks about a habit: present simple.'),
  (1108, 1, 1, 8, 'The shops ___ (close) at six o''clock on Saturdays.', 'close', NULL, NULL, NULL),
  (1109, 1, 1, 9, 'Why ___ (you / smile)? What''s so funny?', 'are you smiling', NULL, NULL, NULL),
  (1110, 1, 1, 10, 'At the moment I ___ (think) about changing my job.', 'am thinking', NULL, NULL, NULL);

-- Present Perfect Gap Fill
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (1201, 1, 2, 1, 'I ___ (never / see) such a beautiful sunset.', 'have never seen', NULL, NULL, 'Never stands between have and the past participle.'),
  (1202, 1, 2, 2, 'She ___ (lose) her keys, so she can''t get into the house.', 'has lost', NULL, NULL, 'The result matters now: present perfect.'),
  (1203, 1, 2, 3, '___ (you / ever / be) to Iceland?', '<u>have you ever been', NULL, NULL, 'Ever asks about any time in your life up to now.'),
  (1204, 1, 2, 4, 'We ___ (live) in this town since 2015.', 'have lived', 'have been living', NULL, NULL),
  (1205, 1, 2, 5, 'They ___ (not / finish) their homework yet.', 'haven''t finished', 'have not finished', NULL, 'Yet comes with negative sentences and questions.'),
  (1206, 1, 2, 6, 'Tom ___ (just / phone) to say he will be late.', 'has just phoned', NULL, NULL, NULL),
  (1207, 1, 2, 7, 'How long ___ (you / know) your best friend?', 'have you known', NULL, NULL, 'Know is a verb of state: no continuous form.'),
  (1208, 1, 2, 8, 'The price of bread ___ (go) up three times this year.', 'has gone', NULL, NULL, 'This year is not finished yet: present perfect.');

-- Question Tags 1
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (1401, 1, 4, 1, 'It''s cold today, ___', 'isn''t it', 'is it not', NULL, 'A positive sentence takes a negative tag.'),
  (1402, 1, 4, 2, 'You like chocolate, ___', 'don''t you', 'do you not', NULL, 'No auxiliary in the sentence: use do or does in the tag.'),
  (1403, 1, 4, 3, 'She isn''t coming to the party, ___', 'is she', NULL, NULL, 'A negative sentence takes a positive tag.'),
  (1404, 1, 4, 4, 'They live near the school, ___', 'don''t they', 'do they not', NULL, NULL),
  (1405, 1, 4, 5, 'I''m late again, ___', 'aren''t I', 'am I not', NULL, 'The tag of I am is aren''t I (formally am I not).'),
  (1406, 1, 4, 6, 'He can swim, ___', 'can''t he', 'can he not', NULL, NULL),
  (1407, 1, 4, 7, 'We don''t need tickets, ___', 'do we', NULL, NULL, NULL),
  (1408, 1, 4, 8, 'Your parents have a car, ___', 'don''t they', 'haven''t they', 'do they not; have they not', NULL);

-- Past Simple or Past Continuous
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (2101, 2, 1, 1, 'While I ___ (walk) home, it started to rain.', 'was walking', NULL, NULL, 'While introduces the longer action in progress: past continuous.'),
  (2102, 2, 1, 2, 'She ___ (break) her arm when she was skiing.', 'broke', NULL, NULL, 'Break is irregular: break - broke - broken.'),
  (2103, 2, 1, 3, 'What ___ (you / do) at eight o''clock last night? - I was watching a film.', 'were you doing', NULL, NULL, 'An action in progress at a moment in the past.'),
  (2104, 2, 1, 4, 'The phone rang while we ___ (have) dinner.', 'were having', NULL, NULL, NULL),
  (2105, 2, 1, 5, 'Yesterday I ___ (meet) an old friend in the park.', 'met', NULL, NULL, NULL),
  (2106, 2, 1, 6, 'When the teacher came in, the pupils ___ (talk) loudly.', 'were talking', NULL, NULL, NULL),
  (2107, 2, 1, 7, 'He ___ (not / hear) the alarm because he was asleep.', 'didn''t hear', 'did not hear', NULL, NULL),
  (2108, 2, 1, 8, 'Where ___ (you / buy) that jacket?', 'did you buy', NULL, NULL, NULL),
  (2109, 2, 1, 9, 'At midnight the guests ___ (still / dance).', 'were still dancing', NULL, NULL, NULL),
  (2110, 2, 1, 10, 'I ___ (cut) my finger while I was cooking.', 'cut', NULL, NULL, 'Cut has the same form in the present, the past and the past participle.'),
  (2111, 2, 1, 11, 'It ___ (snow) when we woke up this morning.', 'was snowing', NULL, NULL, NULL),
  (2112, 2, 1, 12, 'They ___ (arrive) at the station ten minutes late.', 'arrived', NULL, NULL, NULL),
  (2113, 2, 1, 13, 'Sara ___ (read) a book when the lights went out.', 'was reading', NULL, NULL, NULL),
  (2114, 2, 1, 14, 'We ___ (not / watch) television, so we missed the news.', 'weren''t watching', 'were not watching', 'didn''t watch; did not watch', NULL),
  (2115, 2, 1, 15, 'Who ___ (you / talk) to when I saw you yesterday?', 'were you talking', NULL, NULL, NULL);

-- Past Perfect in Stories
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (2201, 2, 2, 1, 'When we got to the cinema, the film ___ (already / start).', 'had already started', NULL, NULL, 'The film started before we arrived: past perfect.'),
  (2202, 2, 2, 2, 'She was tired because she ___ (work) all day.', 'had worked', 'had been working', NULL, NULL),
  (2203, 2, 2, 3, 'I couldn''t pay because I ___ (leave) my wallet at home.', 'had left', NULL, NULL, NULL),
  (2204, 2, 2, 4, 'The streets were wet. It ___ (rain) in the night.', 'had rained', 'had been raining', NULL, NULL),
  (2205, 2, 2, 5, 'He ___ (never / fly) before, so he was nervous.', 'had never flown', NULL, NULL, 'Fly is irregular: fly - flew - flown.'),
  (2206, 2, 2, 6, 'By the time the police arrived, the thieves ___ (escape).', 'had escaped', NULL, NULL, NULL),
  (2207, 2, 2, 7, 'They ___ (not / eat) anything since breakfast and were very hungry.', 'hadn''t eaten', 'had not eaten', NULL, NULL);

-- Question Tags 2
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (2401, 2, 4, 1, 'You went to the concert, ___', 'didn''t you', 'did you not', NULL, 'A past simple sentence without an auxiliary takes did in the tag.'),
  (2402, 2, 4, 2, 'It was a great match, ___', 'wasn''t it', 'was it not', NULL, NULL),
  (2403, 2, 4, 3, 'She hadn''t seen the film before, ___', 'had she', NULL, NULL, NULL),
  (2404, 2, 4, 4, 'They weren''t at home, ___', 'were they', NULL, NULL, NULL),
  (2405, 2, 4, 5, 'He didn''t call you, ___', 'did he', NULL, NULL, NULL),
  (2406, 2, 4, 6, 'You''ve finished your homework, ___', 'haven''t you', 'have you not', NULL, NULL),
  (2407, 2, 4, 7, 'Let''s go for a walk, ___', 'shall we', NULL, NULL, 'The tag of Let''s is shall we.'),
  (2408, 2, 4, 8, 'Nobody phoned, ___', 'did they', NULL, NULL, 'Nobody makes the sentence negative, and the tag uses they.'),
  (2409, 2, 4, 9, 'This is your bag, ___', 'isn''t it', 'is it not', NULL, 'The tag of this is uses it.');

-- Will or Going To
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (3101, 3, 1, 1, 'Look at those clouds! It ___ (rain).', 'is going to rain', NULL, NULL, 'A prediction from what you can see: going to.'),
  (3102, 3, 1, 2, 'I''m thirsty. - Wait, I ___ (get) you a glass of water.', 'will get', NULL, NULL, 'A decision made at the moment of speaking: will.'),
  (3103, 3, 1, 3, 'We''ve booked our tickets. We ___ (visit) Rome in May.', 'are going to visit', 'are visiting', NULL, 'A plan made before: going to, or the present continuous for an arrangement.'),
  (3104, 3, 1, 4, 'I think our team ___ (win) the match tomorrow.', 'will win', 'is going to win; are going to win', NULL, NULL),
  (3105, 3, 1, 5, 'Careful! You ___ (drop) those plates!', 'are going to drop', 'will drop', NULL, NULL),
  (3106, 3, 1, 6, 'The phone is ringing. - I ___ (answer) it.', 'will answer', NULL, NULL, NULL),
  (3107, 3, 1, 7, 'She has decided. She ___ (study) medicine.', 'is going to study', NULL, NULL, NULL),
  (3108, 3, 1, 8, 'Perhaps people ___ (live) on the Moon one day.', 'will live', 'are going to live', NULL, NULL);

-- First and Second Conditional
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (4101, 4, 1, 1, 'If it rains tomorrow, we ___ (stay) at home.', 'will stay', NULL, NULL, 'A real possibility: if + present simple, will + verb.'),
  (4102, 4, 1, 2, 'If I ___ (have) more money, I would buy a new bike.', 'had', NULL, NULL, 'An imagined situation: if + past simple, would + verb.'),
  (4103, 4, 1, 3, 'She ___ (pass) the exam if she studies hard.', 'will pass', NULL, NULL, NULL),
  (4104, 4, 1, 4, 'If I were you, I ___ (not / tell) anyone.', 'wouldn''t tell', 'would not tell', NULL, NULL),
  (4105, 4, 1, 5, 'What would you do if you ___ (win) the lottery?', 'won', NULL, NULL, NULL),
  (4106, 4, 1, 6, 'If you ___ (not / hurry), you will miss the bus.', 'don''t hurry', 'do not hurry', NULL, 'No will in the if part.'),
  (4107, 4, 1, 7, 'We ___ (go) to the beach if the weather were better.', 'would go', NULL, NULL, NULL),
  (4108, 4, 1, 8, 'If he ___ (call) me, I will tell him the news.', 'calls', NULL, NULL, NULL);

-- Active into Passive
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (5101, 5, 1, 1, 'Someone stole my bike. My bike ___ (steal).', 'was stolen', NULL, NULL, 'Past simple passive: was or were + past participle.'),
  (5102, 5, 1, 2, 'People speak English all over the world. English ___ (speak) all over the world.', 'is spoken', NULL, NULL, NULL),
  (5103, 5, 1, 3, 'They are building a new bridge. A new bridge ___ (build).', 'is being built', NULL, NULL, 'Present continuous passive: is being + past participle.'),
  (5104, 5, 1, 4, 'Somebody has cleaned the windows. The windows ___ (clean).', 'have been cleaned', NULL, NULL, NULL),
  (5105, 5, 1, 5, 'They will finish the road next year. The road ___ (finish) next year.', 'will be finished', NULL, NULL, NULL),
  (5106, 5, 1, 6, 'Shakespeare wrote Hamlet. Hamlet ___ (write) by Shakespeare.', 'was written', NULL, NULL, NULL),
  (5107, 5, 1, 7, 'They grow coffee in Brazil. Coffee ___ (grow) in Brazil.', 'is grown', NULL, NULL, NULL),
  (5108, 5, 1, 8, 'Nobody has opened the letter. The letter ___ (not / open).', 'hasn''t been opened', 'has not been opened', NULL, NULL);

-- Tenses Random
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (7201, 7, 2, 1, 'Every morning Paul ___ (drink) a cup of tea before he goes to work.', 'drinks', NULL, NULL, NULL),
  (7202, 7, 2, 2, 'Be quiet! I ___ (try) to concentrate.', 'am trying', NULL, NULL, NULL),
  (7203, 7, 2, 3, 'We ___ (know) each other for ten years, and we are still best friends.', 'have known', NULL, NULL, NULL),
  (7204, 7, 2, 4, 'Last summer they ___ (travel) around Spain for three weeks.', 'travelled', 'traveled', NULL, NULL),
  (7205, 7, 2, 5, 'I ___ (wait) for the bus when I saw the accident.', 'was waiting', NULL, NULL, NULL),
  (7206, 7, 2, 6, 'When I arrived, everyone ___ (already / leave).', 'had already left', NULL, NULL, NULL),
  (7207, 7, 2, 7, 'I''m sure you ___ (enjoy) the film tonight.', 'will enjoy', 'are going to enjoy', NULL, NULL),
  (7208, 7, 2, 8, 'The car was going far too fast, and suddenly it ___ (crash) into the wall.', 'crashed', NULL, NULL, NULL),
  (7209, 7, 2, 9, 'She ___ (not / eat) meat; she''s a vegetarian.', 'doesn''t eat', 'does not eat', NULL, NULL),
  (7210, 7, 2, 10, 'How long ___ (you / learn) English?', 'have you been learning', 'have you learnt', 'have you learned', NULL),
  (7211, 7, 2, 11, 'The train ___ (leave) at 7.45 every morning, so I get up at six.', 'leaves', NULL, NULL, 'Timetables take the present simple.'),
  (7212, 7, 2, 12, 'Columbus ___ (reach) America in 1492.', 'reached', NULL, NULL, NULL),
  (7213, 7, 2, 13, 'I ___ (already / see) that film twice.', 'have already seen', NULL, NULL, NULL),
  (7214, 7, 2, 14, 'While she ___ (cook), the doorbell rang.', 'was cooking', NULL, NULL, NULL),
  (7215, 7, 2, 15, 'The letter ___ (send) yesterday.', 'was sent', NULL, NULL, NULL),
  (7216, 7, 2, 16, 'Next year my sister ___ (be) twenty.', 'will be', 'is going to be', NULL, NULL),
  (7217, 7, 2, 17, 'He ___ (just / get) home, so he hasn''t had dinner yet.', 'has just got', 'has just gotten', NULL, NULL),
  (7218, 7, 2, 18, 'They ___ (play) tennis every Sunday, so they are at the club now.', 'play', NULL, NULL, NULL),
  (7219, 7, 2, 19, 'I ___ (lose) my glasses. Have you seen them?', 'have lost', NULL, NULL, NULL),
  (7220, 7, 2, 20, 'When I was a child, I ___ (live) in a small village.', 'lived', 'used to live', NULL, NULL),
  (7221, 7, 2, 21, 'The museum is very popular: it ___ (visit) by thousands of people every year.', 'is visited', NULL, NULL, NULL),
  (7222, 7, 2, 22, 'We were late because we ___ (miss) the first bus.', 'had missed', 'missed', NULL, NULL),
  (7223, 7, 2, 23, 'What ___ (you / do) this weekend? Any plans?', 'are you doing', 'are you going to do', 'will you be doing', NULL),
  (7224, 7, 2, 24, 'It''s too hot in here. - Wait, I ___ (open) the window for you.', 'will open', NULL, NULL, NULL),
  (7225, 7, 2, 25, 'Right now the children ___ (build) a sandcastle.', 'are building', NULL, NULL, NULL);

-- Time Words with Tenses
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, HELP_ID) VALUES
  (7301, 7, 3, 1, 'I have lived here ___ 2019.', 'since', NULL, NULL, 'Since + the point in time when it began.'),
  (7302, 7, 3, 2, 'She moved to Paris three years ___.', 'ago', NULL, NULL, 'Ago comes after the length of time, with the past simple.'),
  (7303, 7, 3, 3, 'I haven''t seen Tom ___ two weeks.', 'for', 'in', NULL, 'For + a length of time.'),
  (7304, 7, 3, 4, 'Have you finished your essay? - No, not ___.', 'yet', NULL, NULL, NULL),
  (7305, 7, 3, 5, 'The phone rang ___ I was having a shower.', 'while', 'when', 'as; whilst', 'The missing word joins a short action to a longer one that was in progress.'),
  (7306, 7, 3, 6, 'I''ll wait here ___ you come back.', 'until', 'till', NULL, 'The waiting goes on up to the moment you come back.'),
  (7307, 7, 3, 7, 'What did you do ___ last Saturday?', '0', NULL, NULL, 'Last Saturday needs no preposition: type -.'),
  (7308, 7, 3, 8, 'I haven''t seen her ___ we left school.', 'since', NULL, NULL, NULL),
  (7309, 7, 3, 9, 'How long ___ did you move to this town?', 'ago', NULL, NULL, NULL),
  (7310, 7, 3, 10, 'I have read three chapters of the book so ___.', 'far', NULL, NULL, 'The time expression means up to now and goes with the present perfect.'),
  (7311, 7, 3, 11, 'Did you enjoy the party ___ last night?', '0', NULL, NULL, NULL),
  (7312, 7, 3, 12, 'It hasn''t stopped raining ___ last Friday.', 'since', NULL, NULL, NULL);
