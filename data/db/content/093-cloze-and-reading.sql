-- The multiple-choice cloze (layout "multiCloze") and reading (layout "readMulti2") exercises: the practice
-- exercises of the papers menu and the parts of practice exams 1 and 2 that use these screens. IDs are
-- unit * 10000 + exercise * 100 + key.
--
-- A cloze row is one line of the passage (Question) and, for the first sixteen rows, one gap: the right
-- option's number 1 to 4 in Solution, the options in SOL2, Sol3, SOL4 and "Desc", a short help in HELP.
-- Row 0 is the worked example. Rows past the sixteenth only continue the passage.
--
-- A reading row is one line of the text (Question). A row whose Solution is '0' gives the header line
-- above the answers ("Desc"); a row with any other Solution is an answer line: the prompt in "Desc" (the
-- screen numbers the lines, so a prompt starts with its question), the right letter in Solution. The first
-- answer line is the worked example.

-- Use of English, unit 11 "Multiple-Choice Cloze": the practice cloze (twenty lines, sixteen gaps).
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (110101, 11, 1, 1, 'Almost every town in the valley holds a festival (0) ____ summer,', '2', 'at', 'in', 'on', 'by', NULL),
  (110102, 11, 1, 2, 'and the (1) ____ famous of them all is the Lantern Night of Orvale.', '1', 'most', 'more', 'much', 'many', 'A superlative: the most + adjective.'),
  (110103, 11, 1, 3, 'It (2) ____ place on the last Saturday of August, when the days', '3', 'makes', 'holds', 'takes', 'gives', 'The fixed phrase is: take place.'),
  (110104, 11, 1, 4, 'are still warm but the evenings have (3) ____ to grow shorter.', '4', 'begin', 'began', 'beginning', 'begun', 'Present perfect: have + past participle.'),
  (110105, 11, 1, 5, 'Weeks before the night, families (4) ____ paper lanterns at home,', '2', 'do', 'make', 'take', 'have', 'We make things with our hands.'),
  (110106, 11, 1, 6, 'and children compete to see (5) ____ can paint the brightest one.', '3', 'whom', 'whose', 'who', 'what', 'Ask about a person as the subject.'),
  (110107, 11, 1, 7, 'As the sun goes down, the lanterns are (6) ____ one by one', '1', 'lit', 'burnt', 'fired', 'shone', 'Light - lit - lit.'),
  (110108, 11, 1, 8, 'and carried through the narrow streets (7) ____ the river.', '2', 'among', 'towards', 'against', 'between', 'Movement in the direction of something.'),
  (110109, 11, 1, 9, 'Musicians play old songs that (8) ____ been sung there for ages,', '4', 'has', 'was', 'are', 'have', 'Songs is plural.'),
  (110110, 11, 1, 10, 'and visitors (9) ____ all over the country join in the dancing.', '3', 'of', 'out', 'from', 'off', 'Where people come from.'),
  (110111, 11, 1, 11, 'Local cooks set up stalls (10) ____ soup, bread and honey cakes,', '1', 'selling', 'sold', 'sell', 'sale', 'An -ing form can follow a noun.'),
  (110112, 11, 1, 12, 'and most of the money they (11) ____ goes to the village school.', '2', 'win', 'earn', 'achieve', 'reach', 'We earn money by working.'),
  (110113, 11, 1, 13, 'At midnight the lanterns are (12) ____ on the still water', '4', 'place', 'places', 'placing', 'placed', 'Present passive: are + past participle.'),
  (110114, 11, 1, 14, 'and the whole river (13) ____ with a soft golden light.', '3', 'glow', 'glowing', 'glows', 'to glow', 'Present simple after a singular subject.'),
  (110115, 11, 1, 15, 'Nobody is quite sure (14) ____ the custom first began.', '2', 'what', 'when', 'which', 'who', 'A question about time.'),
  (110116, 11, 1, 16, 'Some say it was a way of thanking the river (15) ____ a good year.', '1', 'for', 'of', 'with', 'about', 'Thank someone for something.'),
  (110117, 11, 1, 17, 'Others believe the lights once guided the fishing boats home.', NULL, NULL, NULL, NULL, NULL, NULL),
  (110118, 11, 1, 18, 'Whatever its origin, the festival is still the high point of the', NULL, NULL, NULL, NULL, NULL, NULL),
  (110119, 11, 1, 19, 'year, and few people who have seen it once can resist coming', NULL, NULL, NULL, NULL, NULL, NULL),
  (110120, 11, 1, 20, 'back the following summer.', NULL, NULL, NULL, NULL, NULL, NULL);

-- Reading, unit 22 "Gapped Texts": the practice cloze.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (220101, 22, 1, 1, 'For thirty years Tomas Brenn lived (0) ____ on a rock', '1', 'alone', 'lonely', 'only', 'single', NULL),
  (220102, 22, 1, 2, 'three miles off the coast, looking (1) ____ the lighthouse.', '2', 'for', 'after', 'forward', 'into', 'Look after: take care of.'),
  (220103, 22, 1, 3, 'Every evening he climbed the (2) ____ stairs to the lamp room', '2', 'hundreds', 'hundred', 'hundredth', 'hundreds''', 'A number before a noun takes no -s.'),
  (220104, 22, 1, 4, 'and cleaned the great glass lens (3) ____ it shone.', '1', 'until', 'since', 'unless', 'during', 'Up to the time when.'),
  (220105, 22, 1, 5, 'Storms often cut him off from the land for weeks (4) ____ a time,', '3', 'in', 'on', 'at', 'by', 'The phrase is: at a time.'),
  (220106, 22, 1, 6, 'but he (5) ____ said that he felt lonely.', '2', 'ever', 'never', 'always', 'already', 'Not at any time.'),
  (220107, 22, 1, 7, 'He kept a diary, read his way (6) ____ a small library', '4', 'across', 'along', 'over', 'through', 'From the beginning to the end.'),
  (220108, 22, 1, 8, 'and (7) ____ to the passing ships by radio every night.', '1', 'talked', 'said', 'told', 'spoke up', 'Talk to someone.'),
  (220109, 22, 1, 9, 'When the light was finally made automatic, he was sad (8) ____ leave.', '2', 'for', 'to', 'of', 'at', 'Adjective + to + verb.');

-- Reading, unit 21 "Understanding Short Texts": five notices, matched to what they say.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (210101, 21, 1, 1, 'A  Swimming pool: children under eight must be with an adult.', '0', 'Which notice (A to E) says this? Type its letter.', NULL),
  (210102, 21, 1, 2, '', 'A', 'Young swimmers need someone older with them.', 'Look for: under eight, with an adult.'),
  (210103, 21, 1, 3, 'B  Bakery: fresh bread every morning from 7 am. Closed Mondays.', 'C', 'You can pay less for something this week.', 'Half price means paying less.'),
  (210104, 21, 1, 4, '', 'E', 'You should not leave your things here.', 'Think about bags and coats.'),
  (210105, 21, 1, 5, 'C  Bookshop: all travel guides half price until Sunday.', 'B', 'You cannot buy something here on one day of the week.', 'Which shop is closed one day?'),
  (210106, 21, 1, 6, '', 'D', 'You need to tell someone if you want to come.', 'Booking means telling someone first.'),
  (210107, 21, 1, 7, 'D  Cooking class on Friday night. Please book at reception.', NULL, NULL, NULL),
  (210108, 21, 1, 8, '', NULL, NULL, NULL),
  (210109, 21, 1, 9, 'E  Bags and coats left in the hall will be removed.', NULL, NULL, NULL);

-- Reading, unit 23 "Understanding Longer Texts": the practice text, a diary of thirty lines, and its questions.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (230101, 23, 1, 1, 'Monday. We left the youth hostel at six, before breakfast,', '0', 'Type the letter of the best answer (A to C).', NULL),
  (230102, 23, 1, 2, 'because the warden had warned us about the heat later on.', 'B', 'Why did they leave early? A hunger B the heat C rain', NULL),
  (230103, 23, 1, 3, 'The path followed the river for the first ten miles.', 'A', 'What did the path follow at first? A a river B a road C a wall', 'Read the third line.'),
  (230104, 23, 1, 4, 'By noon my boots were hurting and Anna had to wait for me', 'C', 'What was wrong at noon? A Anna was ill B it rained C boots hurt', 'Look for the word noon.'),
  (230105, 23, 1, 5, 'twice. We ate our sandwiches under a huge oak tree.', 'B', 'Where did they eat? A in a cafe B under a tree C on a bridge', NULL),
  (230106, 23, 1, 6, 'In the afternoon we lost the path in a field of sheep', 'A', 'How did they find the way? A a farmer B a map C a sign', 'Who showed them the gate?'),
  (230107, 23, 1, 7, 'and a farmer kindly showed us the gate we had missed.', 'C', 'How far did they walk on Monday? A ten B fifteen C eighteen miles', NULL),
  (230108, 23, 1, 8, 'Eighteen miles in all. I fell asleep before nine.', 'B', 'What was the weather like on Tuesday? A hot B grey and cool C rainy', NULL),
  (230109, 23, 1, 9, 'Tuesday. Grey sky and a cool wind from the sea.', NULL, NULL, NULL),
  (230110, 23, 1, 10, 'Much easier walking, although my legs felt like wood', 'A', 'What did Anna find on Tuesday? A a coin B a bird C a key', NULL),
  (230111, 23, 1, 11, 'for the first hour. Anna found an old coin by a stile', 'C', 'What did the shop owner give them? A maps B tea C apples', NULL),
  (230112, 23, 1, 12, 'and is sure it is Roman. I am not so sure.', NULL, NULL, NULL),
  (230113, 23, 1, 13, 'We stopped at a village shop where the owner gave us', NULL, NULL, NULL),
  (230114, 23, 1, 14, 'two apples each and told us about a short cut.', NULL, NULL, NULL),
  (230115, 23, 1, 15, 'The short cut was not short at all. We laughed about it', NULL, NULL, NULL),
  (230116, 23, 1, 16, 'for the rest of the day. Fourteen miles.', NULL, NULL, NULL),
  (230117, 23, 1, 17, 'Wednesday. Rain from the moment we woke up.', NULL, NULL, NULL),
  (230118, 23, 1, 18, 'We waited in the hostel kitchen until ten, playing cards', NULL, NULL, NULL),
  (230119, 23, 1, 19, 'with two cyclists from Norway who were going the other way.', NULL, NULL, NULL),
  (230120, 23, 1, 20, 'When we did set off, the rain stopped within half an hour', NULL, NULL, NULL),
  (230121, 23, 1, 21, 'and the hills turned bright green in the sunshine.', NULL, NULL, NULL),
  (230122, 23, 1, 22, 'We saw a heron standing perfectly still in the shallow water', NULL, NULL, NULL),
  (230123, 23, 1, 23, 'and watched it for so long that we had to hurry', NULL, NULL, NULL),
  (230124, 23, 1, 24, 'to reach the next village before dark.', NULL, NULL, NULL),
  (230125, 23, 1, 25, 'Thursday. The last day. Only nine miles to the coast.', NULL, NULL, NULL),
  (230126, 23, 1, 26, 'We walked slowly, as if we did not want it to end.', NULL, NULL, NULL),
  (230127, 23, 1, 27, 'At four o''clock we saw the sea, and Anna ran the last', NULL, NULL, NULL),
  (230128, 23, 1, 28, 'hundred yards down to the beach with her boots still on.', NULL, NULL, NULL),
  (230129, 23, 1, 29, 'Fifty-one miles in four days. We are already planning', NULL, NULL, NULL),
  (230130, 23, 1, 30, 'the next walk, perhaps along the cliffs in the spring.', NULL, NULL, NULL);

-- Reading, unit 24 "Matching Information": four short texts and sentences about them.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (240101, 24, 1, 1, 'A  Mira, 15, built a bird feeder that sends a photo to her phone', '0', 'Which inventor (A to D) is each sentence about?', NULL),
  (240102, 24, 1, 2, '   every time a bird lands on it. She has over 3,000 pictures.', 'A', 'This inventor takes pictures of animals.', NULL),
  (240103, 24, 1, 3, 'B  Leon, 16, made a bicycle light that gets its power from the', 'B', 'This invention needs no battery.', 'Where does the power come from?'),
  (240104, 24, 1, 4, '   wheels, so it never needs a battery. His school uses twenty.', 'D', 'This inventor wanted to help a family member.', 'Who thought of a grandmother?'),
  (240105, 24, 1, 5, 'C  Sara, 14, designed a lunch box that keeps food cold for a day', 'C', 'This invention keeps something cool.', NULL),
  (240106, 24, 1, 6, '   without ice. She sold her first hundred boxes in a month.', 'B', 'Other people at this inventor''s school use the invention.', NULL),
  (240107, 24, 1, 7, 'D  Karim, 17, wrote a phone program that reads labels aloud for', 'C', 'This inventor has already sold the invention.', NULL),
  (240108, 24, 1, 8, '   his grandmother, whose eyes are weak. It is free to download.', 'D', 'Anyone can have this invention without paying.', NULL);

-- Practice exam 1, Reading paper. Part 1 (unit 21): short texts matched to their meaning.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (211101, 21, 11, 1, 'A  Library: books may be kept for three weeks.', '0', 'Which text (A to F) says this? Type its letter.', NULL),
  (211102, 21, 11, 2, 'B  Car park full. Please use the one behind the station.', 'A', 'You can borrow something for a limited time.', NULL),
  (211103, 21, 11, 3, 'C  Message from Jo: the film starts at 8, not 7.30.', 'C', 'A plan has changed to a later time.', NULL),
  (211104, 21, 11, 4, 'D  Lost: small black dog, answers to the name of Pip.', 'B', 'You must leave your car somewhere else.', NULL),
  (211105, 21, 11, 5, 'E  Gym: new members get their first week free.', 'E', 'Newcomers do not pay at first.', NULL),
  (211106, 21, 11, 6, 'F  Train tickets bought online cannot be changed.', 'F', 'Once you have bought it, you cannot alter it.', NULL),
  (211107, 21, 11, 7, '', 'D', 'Someone is looking for an animal.', NULL);

-- Part 2 (unit 22): a gapped text.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (221101, 22, 11, 1, 'When the old cinema in Harbour Street closed (0) ____ 2019,', '1', 'in', 'on', 'at', 'since', NULL),
  (221102, 22, 11, 2, 'most people thought it would be (1) ____ down.', '1', 'knocked', 'fallen', 'broken', 'dropped', 'The passive of a phrasal verb with down: destroy a building on purpose.'),
  (221103, 22, 11, 3, 'Instead, a group of neighbours (2) ____ money to buy it.', '2', 'rose', 'raised', 'grew', 'lifted', 'The verb takes an object (money): collect it for a purpose.'),
  (221104, 22, 11, 4, 'It took them two years, but the building is now (3) ____ again', '1', 'open', 'openly', 'opened', 'opens', 'After be: an adjective for the state the building is in, not a passive for an action.'),
  (221105, 22, 11, 5, 'as a cinema during the week and a theatre (4) ____ weekends.', '2', 'in', 'at', 'by', 'for', NULL),
  (221106, 22, 11, 6, 'Volunteers sell the tickets, so prices are (5) ____ low.', '2', 'keep', 'kept', 'keeping', 'keeps', 'Passive: are + past participle.'),
  (221107, 22, 11, 7, 'The first film they showed was the (6) ____ one the cinema', '1', 'same', 'similar', 'like', 'equal', 'Not a different film from the one shown when the cinema first opened.'),
  (221108, 22, 11, 8, 'had shown when it first opened (7) ____ a hundred years ago,', '1', 'nearly', 'nearby', 'close', 'almost of', NULL),
  (221109, 22, 11, 9, 'and (8) ____ seat in the house was taken.', '2', 'all', 'every', 'both', 'each of', 'A determiner before a singular countable noun: no seat was empty.');

-- Part 3 (unit 23): a longer text with questions.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (231101, 23, 11, 1, 'When Elena Vasquez opened her small bakery in a quiet street,', '0', 'Type the letter of the best answer (A to C).', NULL),
  (231102, 23, 11, 2, 'her friends told her she was making a mistake. Nobody walked', 'A', 'What did her friends think? A it was a mistake B a success C fun', NULL),
  (231103, 23, 11, 3, 'down that street, they said, and the rent was far too high.', 'C', 'Why did people first come? A cheap rent B adverts C the smell', NULL),
  (231104, 23, 11, 4, 'For the first month they seemed to be right. Then something', 'B', 'Who stopped first? A friends B schoolchildren C tourists', NULL),
  (231105, 23, 11, 5, 'changed. Every morning at five the smell of warm bread drifted', 'A', 'What did Elena do after six months? A hired help B moved C closed', NULL),
  (231106, 23, 11, 6, 'out of her open window, and people began to follow it.', 'C', 'What does Elena give away? A cakes B coffee C yesterday''s bread', NULL),
  (231107, 23, 11, 7, 'Children on their way to school stopped first; their parents', 'B', 'What is Elena''s advice? A save money B be patient C work less', NULL),
  (231108, 23, 11, 8, 'came the next day. After six months Elena had to take on two', NULL, NULL, NULL),
  (231109, 23, 11, 9, 'assistants, and there was a queue outside before she opened.', NULL, NULL, NULL),
  (231110, 23, 11, 10, 'She still will not sell bread that is a day old. Instead,', NULL, NULL, NULL),
  (231111, 23, 11, 11, 'yesterday''s loaves go free to anyone who asks for them.', NULL, NULL, NULL),
  (231112, 23, 11, 12, '''Good things take time,'' she says. ''People need a reason to', NULL, NULL, NULL),
  (231113, 23, 11, 13, 'come, and then a reason to come back. Be patient.''', NULL, NULL, NULL),
  (231114, 23, 11, 14, 'Her friends now buy their bread from her every Saturday.', NULL, NULL, NULL);

-- Part 4 (unit 24): matching sentences to four people.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (241101, 24, 11, 1, 'A  Paul grows vegetables on the roof of his flat in the city.', '0', 'Which person (A to D) does each sentence describe?', NULL),
  (241102, 24, 11, 2, '   He gives most of them away to his neighbours.', 'A', 'This person shares what they produce.', NULL),
  (241103, 24, 11, 3, 'B  Lin keeps bees in her garden. The honey she sells pays for', 'B', 'This person earns money from a hobby.', NULL),
  (241104, 24, 11, 4, '   her holidays, and she gives talks about bees at schools.', 'D', 'This person started after an illness.', NULL),
  (241105, 24, 11, 5, 'C  Omar mends old furniture he finds in the street and uses', 'C', 'This person uses things other people threw away.', NULL),
  (241106, 24, 11, 6, '   it to furnish his home. Nothing he owns is new.', 'B', 'This person teaches children.', NULL),
  (241107, 24, 11, 7, 'D  Greta began swimming in the sea every morning after a long', 'D', 'This person does an activity in all weathers.', NULL),
  (241108, 24, 11, 8, '   illness. She goes in all year round, even in the snow.', 'C', 'This person has no new things at home.', NULL);

-- Practice exam 1, Use of English paper. Part 1 (unit 11): a multiple-choice cloze.
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (111101, 11, 11, 1, 'Most of us spend a large (0) ____ of the day sitting down,', '1', 'part', 'piece', 'share', 'side', NULL),
  (111102, 11, 11, 2, '(1) ____ at a desk, in a car or in front of a screen.', '1', 'whether', 'both', 'neither', 'rather', 'Several alternatives follow, joined by ''or'': a word that pairs with ''or'' introduces them.'),
  (111103, 11, 11, 3, 'Doctors now believe this is (2) ____ harmful than we thought.', '2', 'much', 'more', 'most', 'many', 'A long adjective compared with ''than''.'),
  (111104, 11, 11, 4, 'The good news is that small changes can make a big (3) ____.', '3', 'success', 'result', 'difference', 'effect', 'A fixed phrase with make: small changes really matter.'),
  (111105, 11, 11, 5, 'Standing up every half hour, (4) ____ example, helps the body.', '2', 'by', 'for', 'as', 'in', 'A fixed phrase that introduces an example.'),
  (111106, 11, 11, 6, 'So (5) ____ taking the stairs instead of the lift.', '2', 'do', 'does', 'did', 'doing', 'So + auxiliary + subject: the auxiliary takes the tense of the verb before and agrees with the subject after it.'),
  (111107, 11, 11, 7, 'Some offices have even (6) ____ rid of chairs altogether', '1', 'got', 'made', 'put', 'set', 'A fixed phrase with rid of: remove something you no longer want.'),
  (111108, 11, 11, 8, 'and ask staff to work at tall desks (7) ____.', '2', 'alternatively', 'instead', 'besides', 'otherwise', 'An adverb at the end of the clause: tall desks take the chairs'' place.'),
  (111109, 11, 11, 9, 'It may take time to get used (8) ____ it, but it is worth it.', '3', 'for', 'with', 'to', 'at', 'The preposition that follows get used when something slowly stops feeling strange or new.');

-- Practice exam 1, Listening paper, parts 1 to 4 (units 101, 102, 110, 111): what was said, with gaps.
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1011101, 101, 11, 1, 'Presenter: Today I''m talking (0) ____ Maya, a ferry captain.', '4', 'at', 'for', 'by', 'to', NULL),
  (1011102, 101, 11, 2, 'Maya: I''ve worked on boats (1) ____ I was nineteen.', '3', 'for', 'from', 'since', 'ago', 'Present perfect + the point in the past when it began.'),
  (1011103, 101, 11, 3, 'The crossing takes (2) ____ forty minutes in good weather.', '2', 'along', 'around', 'among', 'about of', NULL),
  (1011104, 101, 11, 4, 'In winter we sometimes can''t (3) ____ because of the wind.', '1', 'sail', 'sailed', 'sailing', 'to sail', 'Can + the bare verb.'),
  (1011105, 101, 11, 5, 'The passengers I like most are the (4) ____ ones.', '4', 'usually', 'regularly', 'regulars', 'regular', 'An adjective before the pronoun ones.'),
  (1011106, 101, 11, 6, 'My advice to young sailors is to (5) ____ the sea.', '3', 'respecting', 'respected', 'respect', 'respects', NULL);

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1021101, 102, 11, 1, 'Good morning. The train to Norton will leave (0) ____ platform 4.', '4', 'of', 'off', 'out', 'from', NULL),
  (1021102, 102, 11, 2, 'Passengers for Kelby should (1) ____ at Ashford.', '3', 'exchange', 'move', 'change', 'turn', 'The usual verb for getting off one train and onto another.'),
  (1021103, 102, 11, 3, 'The buffet car is (2) ____ the middle of the train.', '2', 'on', 'in', 'at', 'by', NULL),
  (1021104, 102, 11, 4, 'This service is running ten minutes (3) ____.', '1', 'late', 'lately', 'later', 'latest', NULL),
  (1021105, 102, 11, 5, 'Please keep your (4) ____ with you at all times.', '4', 'luggages', 'a luggage', 'luggage''s', 'luggage', 'The noun is uncountable, and it comes straight after your.'),
  (1021106, 102, 11, 6, 'We (5) ____ for any delay to your journey.', '3', 'excuse', 'sorry', 'apologise', 'regret of', NULL);

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1101101, 110, 11, 1, 'Tom: Shall we go to the market (0) ____ Saturday?', '4', 'in', 'at', 'by', 'on', NULL),
  (1101102, 110, 11, 2, 'Sue: Good idea, but I''m busy (1) ____ eleven.', '3', 'since', 'for', 'until', 'during', 'Busy before eleven and free after it: a word that marks the end of a period.'),
  (1101103, 110, 11, 3, 'Tom: That''s fine. We could have lunch (2) ____.', '2', 'their', 'there', 'they''re', 'where', NULL),
  (1101104, 110, 11, 4, 'Sue: Let''s ask Ben if he (3) ____ to come too.', '1', 'wants', 'want', 'wanting', 'wanted to', NULL),
  (1101105, 110, 11, 5, 'Tom: He''ll be busy. He''s (4) ____ his flat this weekend.', '4', 'paint', 'painted', 'paints', 'painting', NULL),
  (1101106, 110, 11, 6, 'Sue: Then we''ll bring him (5) ____ cake.', '3', 'any', 'a few', 'some', 'many', 'A positive plan with an uncountable noun (cake).');

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1111101, 111, 11, 1, 'Welcome to the castle. It was (0) ____ in the twelfth century.', '4', 'build', 'building', 'builds', 'built', NULL),
  (1111102, 111, 11, 2, 'The tower is the (1) ____ part of the building.', '3', 'most old', 'elder', 'oldest', 'eldest', NULL),
  (1111103, 111, 11, 3, 'Please do not (2) ____ the walls; the stone is fragile.', '2', 'touching', 'touch', 'touched', 'to touch', NULL),
  (1111104, 111, 11, 4, 'The tour (3) ____ about an hour.', '1', 'lasts', 'spends', 'passes', 'keeps', NULL),
  (1111105, 111, 11, 5, 'Photographs are allowed, (4) ____ not in the chapel.', '4', 'and', 'so', 'or', 'but', NULL),
  (1111106, 111, 11, 6, 'The gift shop is next to the (5) ____.', '3', 'exit''s', 'exiting', 'exit', 'exited', NULL);

-- Listening tests A and B of the papers menu (units 101 and 102): what was said, with gaps.
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1010101, 101, 1, 1, 'Host: My guest today (0) ____ a beekeeper called Ruth.', '4', 'are', 'be', 'being', 'is', NULL),
  (1010102, 101, 1, 2, 'Ruth: I got my first hive when I was (1) ____ twelve.', '3', 'alone', 'once', 'only', 'just as', NULL),
  (1010103, 101, 1, 3, 'My grandfather showed me how to (2) ____ the bees calm.', '2', 'stay', 'keep', 'hold', 'rest', 'Keep someone calm.'),
  (1010104, 101, 1, 4, 'Bees don''t like (3) ____ movements near the hive.', '1', 'sudden', 'suddenly', 'sudden''s', 'suddenness', 'An adjective before a noun.'),
  (1010105, 101, 1, 5, 'In a good summer one hive can (4) ____ thirty kilos of honey.', '4', 'product', 'production', 'productive', 'produce', NULL),
  (1010106, 101, 1, 6, 'The hardest part of the job is (5) ____ the bees alive in winter.', '3', 'keep', 'kept', 'keeping', 'to keeping', NULL),
  (1010107, 101, 1, 7, 'Host: Would you (6) ____ it as a hobby?', '2', 'advise to', 'recommend', 'suggest to', 'propose at', NULL),
  (1010108, 101, 1, 8, 'Ruth: Yes, as long as you''re not (7) ____ of being stung!', '1', 'afraid', 'fear', 'scare', 'frighten', 'Afraid of something.');

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1020101, 102, 1, 1, 'Attention please. The museum will close (0) ____ fifteen minutes.', '4', 'on', 'at', 'after of', 'in', NULL),
  (1020102, 102, 1, 2, 'Visitors are asked to make (1) ____ way to the main entrance.', '3', 'there', 'they''re', 'their', 'them', NULL),
  (1020103, 102, 1, 3, 'The cafe on the ground floor has already (2) ____.', '2', 'close', 'closed', 'closing', 'closes', 'Present perfect: has + past participle.'),
  (1020104, 102, 1, 4, 'Tomorrow the museum opens (3) ____ at ten o''clock.', '1', 'again', 'also', 'yet', 'still', NULL),
  (1020105, 102, 1, 5, 'Tickets for the new exhibition can be (4) ____ online.', '4', 'book', 'booking', 'books', 'booked', 'Passive: can be + past participle.'),
  (1020106, 102, 1, 6, 'Thank you for visiting, and we hope to (5) ____ you again soon.', '3', 'look', 'watch', 'see', 'meet with', NULL);

-- Practice exam 2, Reading paper. Part 1 (unit 21): short texts matched to their meaning.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (211201, 21, 12, 1, 'A  Post office: parcels for abroad must be weighed at the desk.', '0', 'Which text (A to F) says this? Type its letter.', NULL),
  (211202, 21, 12, 2, 'B  Sam - your keys are under the plant pot. Back at six. Mum', 'B', 'Someone tells you where to find something.', NULL),
  (211203, 21, 12, 3, 'C  Swimming lessons for adults start again next month.', 'D', 'Drinking this could make you ill.', NULL),
  (211204, 21, 12, 4, 'D  Water from this tap is not safe to drink.', 'A', 'Something must be checked before it is sent.', NULL),
  (211205, 21, 12, 5, 'E  Sale ends today: everything in the shop under ten pounds.', 'F', 'You have to be quiet in this place.', NULL),
  (211206, 21, 12, 6, 'F  Reading room: please switch off your phone.', 'E', 'This is the last day to buy things cheaply.', NULL),
  (211207, 21, 12, 7, '', 'C', 'Grown-ups can learn something here soon.', NULL);

-- Part 2 (unit 22): a gapped text.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (221201, 22, 12, 1, 'Every spring thousands of birds (0) ____ across the sea', '4', 'flies', 'flown', 'flying', 'fly', NULL),
  (221202, 22, 12, 2, 'to build their nests on the (1) ____ island of Skarra.', '3', 'little of', 'few', 'tiny', 'bit', NULL),
  (221203, 22, 12, 3, 'Only two people live there: a scientist and her (2) ____.', '2', 'assist', 'assistant', 'assisting', 'assisted', NULL),
  (221204, 22, 12, 4, 'They count the birds (3) ____ morning and write down', '1', 'every', 'whole', 'each of', 'most', 'A determiner before a singular countable noun: they count them day after day.'),
  (221205, 22, 12, 5, 'how many eggs have (4) ____ in each nest.', '4', 'hatch', 'hatching', 'hatches', 'hatched', 'Present perfect: have + past participle.'),
  (221206, 22, 12, 6, 'Visitors are not allowed on the island (5) ____ the summer,', '3', 'while', 'meanwhile', 'during', 'among', 'A preposition of time before a noun, not a clause.'),
  (221207, 22, 12, 7, 'so that the birds can (6) ____ their young in peace.', '2', 'rise', 'raise', 'arise', 'lift up', 'The verb takes an object (their young): look after them as they grow.'),
  (221208, 22, 12, 8, 'In autumn, when the birds have (7) ____, the island is quiet again,', '1', 'gone', 'went', 'go', 'going', NULL),
  (221209, 22, 12, 9, 'and both of them return to the mainland (8) ____ boat.', '4', 'on', 'with', 'at', 'by', 'The preposition for a means of transport; no article comes before the noun.');

-- Part 3 (unit 23): a longer text with questions.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (231201, 23, 12, 1, 'Jonah Pike was eleven when he found the old radio in his', '0', 'Type the letter of the best answer (A to C).', NULL),
  (231202, 23, 12, 2, 'grandfather''s shed. It was covered in dust and did not work.', 'C', 'Where was the radio? A in the attic B in a shop C in a shed', NULL),
  (231203, 23, 12, 3, 'Instead of throwing it away, Jonah took it apart on the', 'A', 'What did Jonah do first? A take it apart B sell it C paint it', NULL),
  (231204, 23, 12, 4, 'kitchen table, piece by piece, and drew every part in a notebook.', 'B', 'Where did he draw the parts? A on a wall B in a notebook C on a box', NULL),
  (231205, 23, 12, 5, 'It took him a whole winter to understand how it worked.', 'C', 'How long did it take to understand? A a week B a month C a winter', NULL),
  (231206, 23, 12, 6, 'When he finally put it back together and switched it on, a', 'A', 'What did the radio play? A music B the news C nothing', NULL),
  (231207, 23, 12, 7, 'crackle of music filled the room. His grandfather cried.', 'B', 'What does Jonah do today? A sells radios B mends radios C sings', NULL),
  (231208, 23, 12, 8, 'Today Jonah is twenty-five and runs a small workshop where he', NULL, NULL, NULL),
  (231209, 23, 12, 9, 'mends radios, record players and old telephones. Half of his', NULL, NULL, NULL),
  (231210, 23, 12, 10, 'customers bring him things that belonged to their parents.', NULL, NULL, NULL),
  (231211, 23, 12, 11, '''They are not really paying for a repair,'' he says.', NULL, NULL, NULL),
  (231212, 23, 12, 12, '''They are paying to hear a voice from the past again.''', NULL, NULL, NULL);

-- Part 4 (unit 24): matching sentences to four people.
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP) VALUES
  (241201, 24, 12, 1, 'A  Nadia drives a night bus across the city. She says the', '0', 'Which person (A to D) does each sentence describe?', NULL),
  (241202, 24, 12, 2, '   passengers after midnight are the friendliest of all.', 'A', 'This person works while most people sleep.', NULL),
  (241203, 24, 12, 3, 'B  Felix teaches music in a village school and plays the', 'C', 'This person works outside in the fields.', NULL),
  (241204, 24, 12, 4, '   organ in the church on Sundays.', 'B', 'This person has two musical jobs.', NULL),
  (241205, 24, 12, 5, 'C  Rosa grows flowers on a farm and sells them at the market', 'D', 'This person works on the water.', NULL),
  (241206, 24, 12, 6, '   every Saturday, whatever the weather.', 'C', 'This person sells things once a week.', NULL),
  (241207, 24, 12, 7, 'D  Theo rows tourists across the lake in summer and mends', 'A', 'This person likes the people who travel late.', NULL),
  (241208, 24, 12, 8, '   boats in winter.', 'D', 'This person does different work in winter.', NULL);

-- Practice exam 2, Use of English paper. Part 1 (unit 11): a multiple-choice cloze.
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (111201, 11, 12, 1, 'Learning a new language as an adult is not (0) ____ easy,', '4', 'never', 'ago', 'since', 'always', NULL),
  (111202, 11, 12, 2, 'but it is (1) ____ than many people believe.', '3', 'easy', 'easiest', 'easier', 'more easy', 'A comparison with ''than'': how does a two-syllable adjective ending in -y form it?'),
  (111203, 11, 12, 3, 'The (2) ____ thing is to practise a little every day.', '2', 'much', 'main', 'more', 'most of', NULL),
  (111204, 11, 12, 4, 'Ten minutes a day is better than two hours (3) ____ a week.', '1', 'once', 'one', 'ones', 'one time of', NULL),
  (111205, 11, 12, 5, 'It also (4) ____ to find a partner who speaks the language.', '4', 'help', 'helping', 'helped to', 'helps', NULL),
  (111206, 11, 12, 6, 'Don''t be (5) ____ of making mistakes; everybody makes them.', '3', 'fear', 'scary', 'afraid', 'frightening', 'An adjective for how a person feels, followed by ''of''.'),
  (111207, 11, 12, 7, 'Most learners (6) ____ up in the first few months,', '2', 'take', 'give', 'make', 'put', 'A phrasal verb with up: stop trying because something is too hard.'),
  (111208, 11, 12, 8, 'but (7) ____ who keep going are usually glad they did.', '1', 'those', 'these', 'them', 'they', NULL),
  (111209, 11, 12, 9, 'After a year you may be surprised (8) ____ how much you know.', '4', 'of', 'on', 'for', 'at', 'The preposition that surprised takes before what causes the feeling.');

-- Practice exam 2, Listening paper, parts 1 to 4: what was said, with gaps.
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1011201, 101, 12, 1, 'Interviewer: How (0) ____ have you been a chef, Leo?', '4', 'much', 'many', 'far', 'long', NULL),
  (1011202, 101, 12, 2, 'Leo: For about ten years. I (1) ____ cooking at school.', '3', 'start', 'starting', 'started', 'starts', NULL),
  (1011203, 101, 12, 3, 'My first job was washing dishes (2) ____ a hotel.', '2', 'on', 'in', 'to', 'by', NULL),
  (1011204, 101, 12, 4, 'The head chef let me (3) ____ him in the evenings.', '1', 'help', 'to help', 'helping', 'helped', 'Let someone do something.'),
  (1011205, 101, 12, 5, 'Now I (4) ____ my own small restaurant.', '4', 'drive', 'lead', 'make', 'run', 'The usual verb for managing a business such as a restaurant.'),
  (1011206, 101, 12, 6, 'My advice? Never (5) ____ learning from other cooks.', '3', 'end', 'finish of', 'stop', 'close', NULL);

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1021201, 102, 12, 1, 'This is a message for (0) ____ passengers on flight 204.', '4', 'every', 'each', 'whole', 'all', NULL),
  (1021202, 102, 12, 2, 'The flight has been (1) ____ by two hours.', '3', 'delay', 'delaying', 'delayed', 'delays', NULL),
  (1021203, 102, 12, 3, 'Passengers may wait in the lounge (2) ____ the first floor.', '2', 'in', 'on', 'at', 'by', NULL),
  (1021204, 102, 12, 4, 'Free drinks will be (3) ____ at the information desk.', '1', 'served', 'serve', 'serving', 'serves', NULL),
  (1021205, 102, 12, 5, 'Please check the screens (4) ____ further news.', '4', 'to', 'of', 'about of', 'for', NULL),
  (1021206, 102, 12, 6, 'We are sorry for any (5) ____ this may cause.', '3', 'troubled', 'a trouble', 'trouble', 'troubling', NULL);

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1101201, 110, 12, 1, 'Anna: Have you finished your project (0) ____?', '4', 'still', 'ever', 'since', 'yet', 'Yet in questions.'),
  (1101202, 110, 12, 2, 'Ben: Almost. I just need to add some (1) ____.', '3', 'picture', 'a pictures', 'pictures', 'picture''s', NULL),
  (1101203, 110, 12, 3, 'Anna: Do you want to borrow (2) ____ camera?', '2', 'mine', 'my', 'me', 'I', NULL),
  (1101204, 110, 12, 4, 'Ben: Yes please, if you don''t (3) ____ it this week.', '1', 'need', 'needs', 'needing', 'to need', NULL),
  (1101205, 110, 12, 5, 'Anna: I''ll bring it (4) ____ school tomorrow.', '4', 'at', 'in', 'on', 'to', NULL),
  (1101206, 110, 12, 6, 'Ben: Thanks, that''s really (5) ____ of you.', '3', 'kindly', 'kindness', 'kind', 'kinds', NULL);

INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP) VALUES
  (1111201, 111, 12, 1, 'Good evening and welcome to (0) ____ concert.', '4', 'today', 'tonight', 'yesterday''s', 'tonight''s', NULL),
  (1111202, 111, 12, 2, 'Please make sure your phones are (1) ____ off.', '3', 'switch', 'switching', 'switched', 'switches', NULL),
  (1111203, 111, 12, 3, 'There will be a short break (2) ____ eight o''clock.', '2', 'in', 'at', 'on', 'by the', NULL),
  (1111204, 111, 12, 4, 'Drinks can be (3) ____ in the hall during the break.', '1', 'bought', 'buy', 'buying', 'buys', NULL),
  (1111205, 111, 12, 5, 'The concert will (4) ____ at about ten.', '4', 'stop of', 'close down', 'last', 'end', NULL),
  (1111206, 111, 12, 6, 'We hope you (5) ____ the music.', '3', 'enjoying', 'enjoys', 'enjoy', 'to enjoy', NULL);

