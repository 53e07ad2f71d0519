-- The questions of the multiple-choice exercises (layout 'Multiple Choice'), practice and exam parts alike.
-- Grammar and Writing keep one row a question: the question (Quest for Grammar, Question for Writing), the
-- options in SOL2, Sol3, SOL4 and Desc, and the number (1 to 4) of the right option in Solution. Every other
-- theme keeps four rows a question, in Key order: the question in Question of the first row, one option in
-- Solution of each row, Ok 1 on the right row and 0 on the others, and the right row's own help (a help
-- document's number or a short text) in HELP (Use of English) or HELP_ID (the others).
-- Below, the four-row questions are written one line a question (options in order, the right one's number
-- and its help) and spread into their four rows. An exercise holds at most twenty questions.

INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, Ranking, Help_ID, HELP_FILE_ONLY) VALUES
  ('Use of English', 1, 3, 'Don''t Mix Them Up', 'Choose the word that fits: words that are often confused.', 'Multiple Choice', 3, 162, 0);

-- Grammar: the quizzes of units 1 to 5. The rows carry IDs of their own range, apart from the other
-- grammar exercises.
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, SOL2, Sol3, SOL4, "Desc", Solution) VALUES
  (7501, 1, 3, 1, 'Water ___ at 100 degrees Celsius.', 'boil', 'boils', 'is boiling', 'has boiled', '2'),
  (7502, 1, 3, 2, 'Be quiet! The baby ___.', 'sleeps', 'is sleeping', 'has slept', 'sleep', '2'),
  (7503, 1, 3, 3, 'I ___ this film three times already.', 'see', 'am seeing', 'have seen', 'saw', '3'),
  (7504, 1, 3, 4, 'She usually ___ to work by bus.', 'goes', 'is going', 'has gone', 'go', '1'),
  (7505, 1, 3, 5, 'We ___ here since 2015.', 'live', 'are living', 'lived', 'have lived', '4'),
  (7506, 1, 3, 6, 'Look outside! It ___ heavily at the moment.', 'snows', 'snowed', 'is snowing', 'has snowed', '3'),
  (7507, 1, 3, 7, 'How long ___ each other?', 'do you know', 'are you knowing', 'have you known', 'you know', '3'),
  (7508, 1, 3, 8, 'This soup ___ delicious.', 'tastes', 'is tasting', 'has tasted', 'taste', '1'),
  (7509, 1, 3, 9, 'I ___ my keys. Can you help me look for them?', 'have lost', 'lose', 'am losing', 'loses', '1'),
  (7510, 1, 3, 10, 'My brother ___ for his exams this week, so he is very busy.', 'studies', 'has studied', 'study', 'is studying', '4'),

  (7511, 2, 3, 1, 'I ___ dinner when the phone rang.', 'cooked', 'was cooking', 'am cooking', 'cook', '2'),
  (7512, 2, 3, 2, 'The film ___ when we arrived, so we missed the beginning.', 'has started', 'starts', 'was starting', 'had started', '4'),
  (7513, 2, 3, 3, 'She ___ to Rome last summer.', 'went', 'has gone', 'was going', 'had gone', '1'),
  (7514, 2, 3, 4, 'By the time the bus finally came, they ___ for two hours.', 'waited', 'were waiting', 'had been waiting', 'have waited', '3'),
  (7515, 2, 3, 5, 'While I ___ along the beach, I found an old coin.', 'walk', 'had walked', 'was walking', 'have walked', '3'),

  (7516, 3, 2, 1, 'Look at those dark clouds! It ___ rain.', 'will', 'is going to', 'rains', 'is raining', '2'),
  (7517, 3, 2, 2, 'According to the timetable, the train ___ at 7.15 tomorrow morning.', 'leaves', 'is leaving to', 'will have left', 'leave', '1'),
  (7518, 3, 2, 3, '"I''m thirsty." - "I ___ you a glass of water."', 'am getting', 'get', 'will get', 'going to get', '3'),
  (7519, 3, 2, 4, 'This time next week we ___ on a beach in Crete.', 'lie', 'will be lying', 'are lie', 'will have lain', '2'),
  (7520, 3, 2, 5, 'By the end of the year she ___ enough money for a car.', 'saves', 'will save', 'is saving', 'will have saved', '4'),

  (7521, 4, 2, 1, 'If you heat ice, it ___.', 'melts', 'would melt', 'will have melted', 'melted', '1'),
  (7522, 4, 2, 2, 'If it rains tomorrow, we ___ the picnic.', 'would cancel', 'cancelled', 'will cancel', 'had cancelled', '3'),
  (7523, 4, 2, 3, 'If I ___ you, I would apologise.', 'am', 'were', 'will be', 'have been', '2'),
  (7524, 4, 2, 4, 'If she had left earlier, she ___ the train.', 'would catch', 'will catch', 'caught', 'would have caught', '4'),
  (7525, 4, 2, 5, 'I would travel more if I ___ more free time.', 'have', 'will have', 'had', 'would have', '3'),

  (7526, 5, 2, 1, 'This bridge ___ in 1890.', 'built', 'was built', 'has built', 'is building', '2'),
  (7527, 5, 2, 2, 'English ___ in many countries.', 'is spoken', 'speaks', 'is speaking', 'has spoken', '1'),
  (7528, 5, 2, 3, 'The letters have not ___ yet.', 'posted', 'been posted', 'being posted', 'be posted', '2'),
  (7529, 5, 2, 4, 'A new hospital ___ in our town at the moment.', 'is built', 'is being built', 'builds', 'has been building', '2'),
  (7530, 5, 2, 5, 'The thief ___ by the police yesterday.', 'caught', 'was catching', 'has been caught', 'was caught', '4');

-- Writing: the letter and report parts of the practice exams.
INSERT INTO writing (UnitID, ExerciseID, Key, Question, SOL2, Sol3, SOL4, "Desc", Solution) VALUES
  (41, 11, 1, 'Dear Mr Evans, I am writing ___ your advertisement in Monday''s newspaper.', 'regarding to', 'in reply to', 'for answering', 'to reply', '2'),
  (41, 11, 2, 'I would be grateful if you ___ send me further details.', 'can', 'could', 'will', 'should', '2'),
  (41, 11, 3, 'I have ___ a copy of my CV.', 'closed', 'put on', 'enclosed', 'included to', '3'),
  (41, 11, 4, 'Please do not hesitate to ___ me if you need more information.', 'tell', 'answer', 'call up to', 'contact', '4'),
  (41, 11, 5, 'I look forward to ___ from you.', 'hearing', 'hear', 'be hearing', 'heard', '1'),

  (41, 12, 1, 'Dear Sir or Madam, I am writing to complain ___ the service I received at your hotel.', 'for', 'about', 'on', 'with', '2'),
  (41, 12, 2, 'The room was ___ dirty that we asked to move.', 'such', 'too', 'so', 'very', '3'),
  (41, 12, 3, 'I would like a full ___ of the price of the room.', 'refund', 'return', 'repay', 'recover', '1'),
  (41, 12, 4, '___, I was disappointed with the whole stay.', 'At the end', 'At last', 'In conclusion of', 'Overall', '4'),
  (41, 12, 5, 'Dear Sir or Madam, ... Yours ___, Anna Kowalska', 'faithfully', 'sincerely', 'lovingly', 'friendly', '1'),

  (42, 11, 1, 'The ___ of this report is to describe the sports facilities in our town.', 'aim', 'reason', 'cause', 'end', '1'),
  (42, 11, 2, 'Most people ___ said that the swimming pool was too crowded.', 'asking', 'who were asked', 'which asked', 'asked by', '2'),
  (42, 11, 3, 'The gym, ___, is modern and well equipped.', 'but', 'although', 'however', 'despite', '3'),
  (42, 11, 4, 'It is ___ that the council builds a second pool.', 'recommend', 'recommended', 'recommending', 'to recommend', '2'),
  (42, 11, 5, '___, the town''s facilities are good but could be improved.', 'At last', 'Finally of all', 'In the end of', 'In conclusion', '4'),

  (42, 12, 1, 'This report ___ the results of a survey on students'' reading habits.', 'tells', 'presents', 'says', 'speaks', '2'),
  (42, 12, 2, 'A ___ of students read at least one book a month.', 'majority', 'most', 'many', 'big part', '1'),
  (42, 12, 3, 'Only a few students, ___, read a newspaper every day.', 'on the contrary of', 'in contrast', 'in opposite', 'by contrast of', '2'),
  (42, 12, 4, 'The library should ___ its opening hours.', 'widen', 'grow', 'enlarge', 'extend', '4'),
  (42, 12, 5, 'To ___ up, the survey shows that most students enjoy reading.', 'end', 'sum', 'add', 'close', '2');

INSERT INTO Vocabulary (UnitID, ExerciseID, Key, Question, Solution, Ok, HELP_ID)
WITH questions (unit, exercise, nr, question, o1, o2, o3, o4, answer, help) AS (VALUES
  (1, 1, 1, 'Someone who is always ready to give money, time or help to others is ___.', 'mean', 'generous', 'shy', 'lazy', 2, '64'),
  (1, 1, 2, 'A person who feels nervous with people they do not know is ___.', 'shy', 'bossy', 'cheerful', 'honest', 1, 'Shy people find it hard to talk to people they do not know.'),
  (1, 1, 3, 'Someone who never tells lies is ___.', 'polite', 'brave', 'reliable', 'honest', 4, 'An honest person tells the truth; a reliable one does what they promise.'),
  (1, 1, 4, 'Someone you can always count on to do what they promised is ___.', 'moody', 'stubborn', 'reliable', 'careless', 3, '64'),
  (1, 1, 5, 'A person who will not change their mind, even when they are wrong, is ___.', 'stubborn', 'patient', 'modest', 'easy-going', 1, 'Stubborn is usually a criticism; determined is the kinder word.'),

  (2, 1, 1, 'The ___ from London to Edinburgh takes about four and a half hours by train.', 'journey', 'flight', 'travel', 'voyage', 1, '63'),
  (2, 1, 2, 'We went on a day ___ to the seaside.', 'voyage', 'journey', 'trip', 'travel', 3, '63'),
  (2, 1, 3, 'Air ___ has become much cheaper in the last twenty years.', 'trip', 'journey', 'voyage', 'travel', 4, '63'),
  (2, 1, 4, 'The ___ across the Atlantic took six weeks in those days.', 'travel', 'voyage', 'ride', 'tour', 2, '63'),
  (2, 1, 5, 'Please fasten your seat belts: the plane is about to ___.', 'take off', 'set off', 'get off', 'run off', 1, 'A plane takes off; a traveller sets off on a journey.'),

  (3, 2, 1, 'The river flows through a deep, narrow ___ with steep rocky sides.', 'gorge', 'plain', 'meadow', 'shore', 1, 'A gorge is a deep, narrow valley with steep sides, usually cut by a river.'),
  (3, 2, 2, 'Cows were grazing in a ___ full of wild flowers.', 'cliff', 'meadow', 'desert', 'glacier', 2, 'A meadow is a field of grass, often with flowers in it.'),
  (3, 2, 3, 'We climbed to the ___ of the mountain and enjoyed the view.', 'bottom', 'slope', 'summit', 'foot', 3, 'The summit is the highest point of a mountain; its foot is the lowest.'),
  (3, 2, 4, 'The village lies on the ___ of a large lake.', 'coast', 'beach', 'border', 'shore', 4, 'A lake has a shore, the sea has a coast and a river has banks.'),
  (3, 2, 5, 'Thousands of years ago, a huge ___ covered this valley with ice.', 'glacier', 'volcano', 'waterfall', 'swamp', 1, 'A glacier is a slowly moving river of ice.')),
     options (k) AS (VALUES (1), (2), (3), (4))
SELECT unit, exercise, 4 * (nr - 1) + k, CASE WHEN k = 1 THEN question END,
       CASE k WHEN 1 THEN o1 WHEN 2 THEN o2 WHEN 3 THEN o3 ELSE o4 END, k = answer, CASE WHEN k = answer THEN help END
FROM questions CROSS JOIN options
ORDER BY unit, exercise, nr, k;

INSERT INTO "Use of English" (UnitID, ExerciseID, Key, Question, Solution, Ok, HELP)
WITH questions (unit, exercise, nr, question, o1, o2, o3, o4, answer, help) AS (VALUES
  (1, 1, 1, 'I''m really looking forward ___ you next week.', 'to see', 'seeing', 'to seeing', 'see', 3, 'After look forward to use a noun or the -ing form: I''m looking forward to seeing you.'),
  (1, 1, 2, '___ the heavy rain, the match went ahead.', 'Although', 'Despite', 'However', 'Even', 2, '29'),
  (1, 1, 3, 'She apologised ___ being late.', 'for', 'of', 'about', 'to', 1, 'We apologise to a person for something, or for doing something.'),
  (1, 1, 4, 'I fell asleep ___ the film.', 'while', 'for', 'during', 'since', 3, '182'),
  (1, 1, 5, 'Neither Tom ___ his sister can swim.', 'or', 'and', 'but', 'nor', 4, '70'),

  (1, 2, 1, 'You''ve met Anna before, ___?', 'haven''t you', 'didn''t you', 'don''t you', 'aren''t you', 1, '102'),
  (1, 2, 2, 'She has ___ finished her homework.', 'yet', 'already', 'still', 'ever', 2, 'Already stands between have and the past participle; yet ends questions and negative sentences.'),
  (1, 2, 3, 'The weather was ___ bad that we stayed at home.', 'such', 'too', 'so', 'very', 3, '115'),
  (1, 2, 4, 'It was ___ a boring film that I left early.', 'so', 'such', 'too', 'enough', 2, 'such (a) + adjective + noun; so + adjective alone.'),
  (1, 2, 5, 'The old town is well worth ___.', 'to visit', 'visit', 'visiting', 'visited', 3, 'be worth is followed by the -ing form.'),
  (1, 2, 6, 'He is used to ___ up early.', 'get', 'getting', 'got', 'be getting', 2, 'be used to + -ing means be accustomed to; used to + infinitive is a past habit.'),
  (1, 2, 7, 'Try to ___ making the same mistake again.', 'avoid', 'prevent', 'protect', 'keep', 1, '161'),
  (1, 2, 8, 'I''d rather you ___ smoke in here.', 'don''t', 'didn''t', 'won''t', 'mustn''t', 2, 'I''d rather + another person + past simple, for the present or the future.'),
  (1, 2, 9, 'If only I ___ more time to study!', 'have', 'will have', 'had', 'am having', 3, 'If only + past simple wishes the present were different.'),
  (1, 2, 10, 'By the time we got there, the shop ___.', 'closed', 'has closed', 'is closing', 'had closed', 4, '12'),

  (1, 3, 1, 'Could you ___ me your pen for a moment?', 'borrow', 'lend', 'give back', 'take', 2, '162'),
  (1, 3, 2, 'The new rules will ___ everyone in the school.', 'affect', 'effect', 'infect', 'afflict', 1, '162'),
  (1, 3, 3, 'Please ___ me to buy some milk on the way home.', 'remember', 'recall', 'remind', 'memorise', 3, '162'),
  (1, 3, 4, 'She ___ the prize for the best short story.', 'beat', 'gained', 'scored', 'won', 4, '162'),
  (1, 3, 5, 'The storm ___ the ship from reaching the harbour.', 'avoided', 'prevented', 'protected', 'forbade', 2, '161')),
     options (k) AS (VALUES (1), (2), (3), (4))
SELECT unit, exercise, 4 * (nr - 1) + k, CASE WHEN k = 1 THEN question END,
       CASE k WHEN 1 THEN o1 WHEN 2 THEN o2 WHEN 3 THEN o3 ELSE o4 END, k = answer, CASE WHEN k = answer THEN help END
FROM questions CROSS JOIN options
ORDER BY unit, exercise, nr, k;

-- "Formal or Informal" opens its help document at once (HELP_FILE_ONLY), so its questions carry no help.
INSERT INTO Composition (UnitID, ExerciseID, Key, Question, Solution, Ok, HELP_ID)
WITH questions (unit, exercise, nr, question, o1, o2, o3, o4, answer, help) AS (VALUES
  (31, 2, 1, 'You send a document with your letter: "Please find ___ a copy of my receipt."', 'bunged in', 'enclosed', 'stuck in here', 'popped in', 2, NULL),
  (31, 2, 2, 'You answer a letter: "With ___ to your letter of 5 June, ..."', 'a nod', 'a shout-out', 'reference', 'loads of thanks', 3, NULL),
  (31, 2, 3, 'You give the reason for writing: "I am writing to ___ about your summer courses."', 'ask a bit', 'check stuff', 'find out, OK', 'enquire', 4, NULL),
  (31, 2, 4, 'You ask for an answer: "I would be grateful for an early ___."', 'reply', 'chat', 'shout', 'word, mate', 1, NULL),
  (31, 2, 5, 'You apologise for a problem: "We ___ for any inconvenience caused."', 'say oops', 'apologise', 'feel bad', 'are gutted', 2, NULL),

  (32, 1, 1, 'Most students enjoyed the trip. ___, some found the hotel too noisy.', 'However', 'Therefore', 'Moreover', 'Because', 1, 'However introduces a contrast with the sentence before.'),
  (32, 1, 2, 'The canteen is too small. ___, many students eat outside.', 'Although', 'As a result', 'In contrast', 'Despite', 2, 'As a result introduces a consequence of what was said before.'),
  (32, 1, 3, 'The sports hall needs new equipment. ___, the changing rooms should be repainted.', 'Instead', 'Otherwise', 'In addition', 'Although', 3, 'In addition adds a further point of the same kind.'),
  (32, 1, 4, 'The library opens late ___ few students use it in the morning.', 'however', 'despite', 'in addition', 'because', 4, 'Because joins a reason to the main clause.'),
  (32, 1, 5, 'Your report ends: "___, I recommend that the cafe stays open longer."', 'For instance', 'To sum up', 'Meanwhile', 'On the other hand', 2, '122')),
     options (k) AS (VALUES (1), (2), (3), (4))
SELECT unit, exercise, 4 * (nr - 1) + k, CASE WHEN k = 1 THEN question END,
       CASE k WHEN 1 THEN o1 WHEN 2 THEN o2 WHEN 3 THEN o3 ELSE o4 END, k = answer, CASE WHEN k = answer THEN help END
FROM questions CROSS JOIN options
ORDER BY unit, exercise, nr, k;

INSERT INTO Speaking (UnitID, ExerciseID, Key, Question, Solution, Ok, HELP_ID)
WITH questions (unit, exercise, nr, question, o1, o2, o3, o4, answer, help) AS (VALUES
  (51, 1, 1, '"Where are you from?" - "___ It''s a city in the north of England."', 'From.', 'I''m from Leeds.', 'Yes, I am.', 'I come.', 2, '186'),
  (51, 1, 2, '"What do you do in your free time?" - "___ I''m in a team at school."', 'Yes, I do.', 'Free time is.', 'I play football.', 'I do things.', 3, '186'),
  (51, 1, 3, '"How long have you been learning English?" - "___ six years, since I was ten."', 'For', 'Since', 'During', 'Ago', 1, 'Use for with a length of time and since with the point when it began.'),
  (51, 1, 4, '"Have you got any brothers or sisters?" - "___ She''s two years older than me."', 'Family.', 'Yes, I have got.', 'It is a family.', 'Yes, one sister.', 4, '186'),
  (51, 1, 5, '"Would you like to live abroad one day?" - "___ I''d love to work there."', 'Yes.', 'Maybe in Canada.', 'Abroad is far.', 'I would like.', 2, '186'),

  (51, 2, 1, 'Your partner says: "I went to a concert last weekend."', 'Who did you see?', 'I don''t like it.', 'What concert is?', 'OK.', 1, '187'),
  (51, 2, 2, 'Your partner says: "I''ve just started learning to cook."', 'Cooking.', 'Any favourites?', 'I never cook.', 'Good for you.', 2, '187'),
  (51, 2, 3, 'Your partner says: "We''re moving to a new flat next month."', 'Me too.', 'Flats are small.', 'Where to?', 'Next month.', 3, '187'),
  (51, 2, 4, 'Your partner says: "I don''t really like sport."', 'You should.', 'Everyone does.', 'Sport is good.', 'What do you like?', 4, '187'),
  (51, 2, 5, 'Your partner says: "My favourite subject at school was history."', 'Why history?', 'History is old.', 'I hated it.', 'Was it.', 1, '187'),

  (51, 11, 1, '"What kind of music do you like?" - "___ My dad plays it at home."', 'Music is nice.', 'Mainly jazz.', 'I like.', 'Yes, music.', 2, '186'),
  (51, 11, 2, '"Do you prefer the town or the countryside?" - "___ It''s quieter and greener."', 'The countryside.', 'Town is.', 'Both places.', 'I prefer.', 1, '186'),
  (51, 11, 3, '"What did you do last weekend?" - "___ We caught three fish!"', 'I do homework.', 'Weekend was.', 'I went fishing.', 'Yes, I did.', 3, 'A question in the past simple takes an answer in the past simple.'),
  (51, 11, 4, '"What are your plans for the future?" - "___ I''d like to be a lawyer."', 'Future is far.', 'I will.', 'Plans are good.', 'To study law.', 4, '186'),
  (51, 11, 5, '"How do you usually get to school?" - "___ It takes about twenty minutes."', 'By bus, usually.', 'I usually.', 'With school.', 'Yes, I get.', 1, '186'),

  (51, 12, 1, '"Who do you spend most time with?" - "___ We''ve been friends since we were five."', 'With time.', 'My best friend.', 'Most.', 'I spend.', 2, '186'),
  (51, 12, 2, '"What''s your favourite season?" - "___ I love the colours of the trees."', 'Season.', 'It is a time.', 'Autumn, I think.', 'Favourite, yes.', 3, '186'),
  (51, 12, 3, '"Is there anything you''d like to learn?" - "___ I''ve always loved music."', 'Learning is.', 'No, anything.', 'I would.', 'The guitar.', 4, '186'),
  (51, 12, 4, '"What do you like about your home town?" - "___ It''s full of colour on Saturdays."', 'The old market.', 'Town is home.', 'I like.', 'Yes, I do.', 1, '186'),
  (51, 12, 5, '"Have you ever been abroad?" - "___ We went there last summer."', 'Abroad, yes.', 'Yes, to Spain.', 'I have ever.', 'No, I go.', 2, 'Answer a question about experience, then say when or where.'),

  (52, 11, 1, 'You say what the photos have in common: "___ photos show people working outdoors."', 'Both', 'Either', 'All two', 'Each', 1, 'Say what the photos share: a determiner followed by a plural noun and a plural verb.'),
  (52, 11, 2, 'You point out a difference: "One couple looks relaxed, ___ the other looks tired."', 'despite', 'whereas', 'so', 'because of', 2, 'A conjunction that joins two clauses that contrast.'),
  (52, 11, 3, 'You are not sure what a photo shows: "It looks ___ they might be at a wedding."', 'like as', 'that', 'as if', 'so', 3, 'Looks + a comparing conjunction and a whole clause: a guess from what you see.'),
  (52, 11, 4, 'You cannot remember a word: "It''s a ___ tool you use to cut wood."', 'kind', 'thing', 'sort', 'kind of', 4, 'Describe what you cannot name by saying what type of tool it is.'),
  (52, 11, 5, 'You give your opinion: "___, I think the second situation would be more fun."', 'Personally', 'Personal', 'In person', 'By me', 1, 'An adverb, then a comma, that introduces your own opinion.'),

  (52, 12, 1, 'You introduce the first photo: "In the first picture ___ a family having a picnic."', 'I can see', 'I look', 'there see', 'is seeing', 1, 'The clause needs a subject and a verb of the senses that takes an object directly.'),
  (52, 12, 2, 'You compare the places: "The first place seems much ___ than the second one."', 'busy', 'busier', 'more busy', 'busiest', 2, 'A two-syllable adjective ending in -y, compared with than.'),
  (52, 12, 3, 'You guess how a person feels: "The woman ___ quite nervous."', 'is feel', 'looks like', 'seems', 'seems like', 3, 'A linking verb followed straight by an adjective.'),
  (52, 12, 4, 'You did not hear the question: "Sorry, could you ___ the question, please?"', 'say', 'tell', 'speak', 'repeat', 4, 'You may always ask politely to hear a question a second time.'),
  (52, 12, 5, 'You finish your turn: "So, on ___, I''d prefer to be in the second place."', 'balance', 'the end', 'last', 'finish', 1, 'A fixed phrase with on that weighs both sides before your choice.'),

  (53, 11, 1, 'You start the discussion: "___ we start with this idea here?"', 'Shall', 'Will', 'Do', 'Must', 1, 'A modal that makes a suggestion in a question with we.'),
  (53, 11, 2, 'You ask for your partner''s opinion: "What do you ___ about the museum trip?"', 'opinion', 'think', 'mean', 'agree', 2, 'Ask for your partner''s view: the verb for having a view, followed by about.'),
  (53, 11, 3, 'You agree: "That''s a good ___; I hadn''t thought of that."', 'idea, no', 'thing', 'point', 'say', 3, 'A noun for an argument someone has just made: you agree it is a good one.'),
  (53, 11, 4, 'You disagree politely: "I see what you ___, but I''m not sure it would work for everyone."', 'say', 'talk', 'think', 'mean', 4, 'Agree with part of the idea before you disagree: show you understood it.'),
  (53, 11, 5, 'You reach a decision: "So, shall we ___ for the cooking class, then?"', 'go', 'do', 'make', 'take', 1, 'A verb that, with for, means choose.'),

  (53, 12, 1, 'You suggest an idea: "How about ___ a concert for the end of term?"', 'organise', 'organising', 'to organise', 'organised', 2, 'How about is followed by the -ing form when it makes a suggestion.'),
  (53, 12, 2, 'You invite your partner to speak: "Would you like to ___ anything?"', 'say to', 'speak', 'add', 'tell', 3, 'A verb for putting one more idea or comment into the discussion.'),
  (53, 12, 3, 'You add to your partner''s idea: "Yes, and we could ___ sell tickets to raise money."', 'too', 'as well', 'either', 'also', 4, 'An adverb that adds a point; it stands before the main verb.'),
  (53, 12, 4, 'You move on to another option: "What about ___ on to the sports day?"', 'moving', 'move', 'to move', 'moved', 1, 'What about is followed by the form a verb takes after any preposition.'),
  (53, 12, 5, 'You check that you both agree: "So we both think the trip is the best option, ___ we?"', 'do', 'don''t', 'aren''t', 'isn''t', 2, 'A question tag: a positive sentence takes a negative tag with the same auxiliary.'),

  (54, 11, 1, '"Do teenagers spend too long online?" - "To some ___, yes, but it depends what they do."', 'way', 'extent', 'part', 'point', 2, 'A fixed phrase with to some: you agree, but not fully.'),
  (54, 11, 2, '"Should schools teach cooking?" - "I think ___, because everyone needs it."', 'it', 'yes', 'so', 'that', 3, 'After think, one word stands for the whole idea of the question.'),
  (54, 11, 3, '"Is it better to travel alone?" - "It ___: alone you are freer, but friends are fun."', 'is depend', 'depends on', 'dependent', 'depends', 4, 'Say that the answer changes with the situation; the clause ends at the colon.'),
  (54, 11, 4, '"Why do people enjoy watching sport?" - "I ___ it''s exciting and sociable."', 'suppose', 'am suppose', 'supposing', 'suppose to', 1, 'I + a verb in the present simple: a natural start to an answer you are still thinking about.'),
  (54, 11, 5, '"Would you like to be famous?" - "Not ___; I think I''d miss having a private life."', 'real', 'really', 'truly much', 'very', 2, 'Not + an adverb: a polite, soft way to say no.'),

  (54, 12, 1, '"Are cities good for children?" - "In some ___, yes, but there''s less space to play."', 'ways', 'way', 'sides', 'means', 1, 'A plural noun after in some: partly yes, partly no.'),
  (54, 12, 2, '"Is learning a language important?" - "Very, because it ___ doors to other cultures."', 'closes', 'opens', 'makes', 'knocks', 2, 'A fixed image: a language gives you a way into other cultures.'),
  (54, 12, 3, '"Should people work fewer hours?" - "I believe so, as ___ as the work still gets done."', 'far', 'much', 'long', 'soon', 3, 'As ... as here adds a condition to your opinion.'),
  (54, 12, 4, '"What can young people do for the environment?" - "They can cycle ___ of being driven."', 'rather', 'despite', 'except', 'instead', 4, 'One action in place of another: cycling, not being driven.'),
  (54, 12, 5, '"Does money bring happiness?" - "Only up to a ___: friends and health matter more."', 'point', 'level', 'line', 'place', 1, 'A fixed phrase after up to a: you agree only in part.')),
     options (k) AS (VALUES (1), (2), (3), (4))
SELECT unit, exercise, 4 * (nr - 1) + k, CASE WHEN k = 1 THEN question END,
       CASE k WHEN 1 THEN o1 WHEN 2 THEN o2 WHEN 3 THEN o3 ELSE o4 END, k = answer, CASE WHEN k = answer THEN help END
FROM questions CROSS JOIN options
ORDER BY unit, exercise, nr, k;
