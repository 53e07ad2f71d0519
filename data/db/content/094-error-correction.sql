-- The texts of the error-correction screen (layout 'errorCorrection'): one row a line of the text, in Key
-- order. Question holds the line; Solution the word the learner types for it: the extra word of the line,
-- the missing word of a gap, the formed word, or the rest of a rewritten sentence; "0" for a line that is
-- right as it stands, "-1" for a line without a task (a heading), whose answer side is covered.
-- In the exam parts, lines 2 and 3 are the worked examples and every line after them is a scored question,
-- so an exam part ends with a question, never with a line without a task.
-- The line of an extra word holds that word with a blank before it, first where it stands wrong, so that
-- the word is struck through in its place once the line is solved.

INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution) VALUES
  -- Practice: Extra Words in a Letter.
  (9401, 14, 1, 1, 'Dear Aunt Nell,', '-1'),
  (9402, 14, 1, 2, 'Thank you so much for the lovely scarf you have sent me', '0'),
  (9403, 14, 1, 3, 'for my birthday. It is exactly the colour what I wanted,', 'what'),
  (9404, 14, 1, 4, 'and I have been worn it every day since it arrived.', 'been'),
  (9405, 14, 1, 5, 'The party was smaller than last year, but it was more fun.', '0'),
  (9406, 14, 1, 6, 'Mum made a cake in the shape of a guitar, which it', 'it'),
  (9407, 14, 1, 7, 'everyone said it looked too good for to eat. We played', 'for'),
  (9408, 14, 1, 8, 'games in the garden until it got so dark, and then we', 'so'),
  (9409, 14, 1, 9, 'watched a film together. I am hoping to visit you in', '0'),
  (9410, 14, 1, 10, 'the summer if you will have time. Could I bring my', 'will'),
  (9411, 14, 1, 11, 'friend Tom with me? He has never been seen the sea.', 'seen'),
  (9412, 14, 1, 12, 'Write back soon and tell me all your news.', '0'),
  (9413, 14, 1, 13, 'Lots of love, Maisie', '-1'),

  -- Practice: Open Cloze - City Life.
  (9421, 12, 1, 1, 'A City That Never Sleeps', '-1'),
  (9422, 12, 1, 2, 'More than half (1) ..... the people in the world now live in cities.', 'of'),
  (9423, 12, 1, 3, 'Every morning, thousands of commuters travel (2) ..... train or bus.', 'by'),
  (9424, 12, 1, 4, 'Many of them spend more time on the road (3) ..... they would like.', 'than'),
  (9425, 12, 1, 5, 'Cafes open early, and (4) ..... of them stay open all night long.', 'some;many;most'),
  (9426, 12, 1, 6, 'Life in a big city is exciting, (5) ..... it can also be lonely.', 'but'),
  (9427, 12, 1, 7, 'People often do not even know the names of the family (6) ..... door.', 'next'),
  (9428, 12, 1, 8, 'Still, most city dwellers say they would not (7) ..... anywhere else.', 'live'),
  (9429, 12, 1, 9, 'Parks give them a place (8) ..... they can rest from the noise.', 'where'),
  (9430, 12, 1, 10, 'At weekends the parks are full (9) ..... families and dogs.', 'of'),
  (9431, 12, 1, 11, 'The city is (10) ..... noisy that some people never get used to it.', 'so'),

  -- Practice: Word Formation - Science.
  (9441, 15, 1, 1, 'Great Minds', '-1'),
  (9442, 15, 1, 2, 'Marie Curie made an important (1) ..... in 1898.   DISCOVER', 'discovery'),
  (9443, 15, 1, 3, 'She was the first (2) ..... to win two Nobel prizes.   SCIENCE', 'scientist'),
  (9444, 15, 1, 4, 'Her work was slow and often (3) ......   DANGER', 'dangerous'),
  (9445, 15, 1, 5, 'Newton showed the (4) ..... of light into colours.   DIVIDE', 'division'),
  (9446, 15, 1, 6, 'Many early ideas seemed (5) ..... at the time.   BELIEVE', 'unbelievable'),
  (9447, 15, 1, 7, 'Good research needs (6) ..... and patience.   CURIOUS', 'curiosity'),
  (9448, 15, 1, 8, 'Darwin sailed round the world and made careful (7) ......   OBSERVE', 'observations;observation'),
  (9449, 15, 1, 9, 'Today every (8) ..... is checked by other experts.   EXPERIMENT', 'experiment'),
  (9450, 15, 1, 10, 'Some results are simply (9) ..... and must be repeated.   ACCURATE', 'inaccurate'),
  (9451, 15, 1, 11, 'Science has made our lives (10) ..... safer.   GREAT', 'greatly'),

  -- Exam 1, part 2: an open cloze.
  (9501, 12, 11, 1, 'The Tallest Tower in Town', '-1'),
  (9502, 12, 11, 2, 'The clock tower was built (0) ..... 1872 by a local merchant.   Example: in', 'in'),
  (9503, 12, 11, 3, 'He wanted the town to have a clock (00) ..... everyone could see.   Example: that', 'that;which'),
  (9504, 12, 11, 4, 'At first, many people laughed (1) ..... his plan.', 'at'),
  (9505, 12, 11, 5, 'They said the tower would cost far too (2) ..... money.', 'much'),
  (9506, 12, 11, 6, 'In the end, the whole town helped to pay (3) ..... it.', 'for'),
  (9507, 12, 11, 7, 'The tower is (4) ..... than any other building in the town.', 'taller;higher'),
  (9508, 12, 11, 8, 'Visitors can climb to the top, (5) ..... they are not afraid of heights.', 'if;unless'),
  (9509, 12, 11, 9, 'There are 212 steps, so it takes (6) ..... while to reach the top.', 'a'),
  (9510, 12, 11, 10, 'On a clear day you can see (7) ..... the way to the sea.', 'all'),
  (9511, 12, 11, 11, 'The clock has stopped only once (8) ..... it was built.', 'since'),
  (9512, 12, 11, 12, 'That happened during a storm (9) ..... lasted three days.', 'which;that'),
  (9513, 12, 11, 13, 'Nowadays the tower is one of the (10) ..... popular sights in the region.', 'most'),

  -- Exam 1, part 3: key word transformations.
  (9521, 13, 11, 1, 'Complete the second sentence with two to five words, using the word given.', '-1'),
  (9522, 13, 11, 2, 'I last saw Ben in May. SEEN: I ..... Ben since May.   Example: have not seen', 'have not seen;haven''t seen'),
  (9523, 13, 11, 3, 'The film was too long for me. ENOUGH: The film was ..... for me.   Example: not short enough', 'not short enough'),
  (9524, 13, 11, 4, 'It is a pity I cannot drive. WISH: I ..... drive.', 'wish I could;wish that I could'),
  (9525, 13, 11, 5, 'Somebody stole my bike last night. WAS: My bike ..... last night.', 'was stolen'),
  (9526, 13, 11, 6, 'I am sure she forgot our meeting. MUST: She ..... our meeting.', 'must have forgotten'),
  (9527, 13, 11, 7, 'You should not eat so much sugar. BETTER: You ..... so much sugar.', 'had better not eat'),
  (9528, 13, 11, 8, 'Tom runs faster than Jack. AS: Jack does not run ..... Tom.', 'as fast as;so fast as'),
  (9529, 13, 11, 9, '"I will help you," said Anna. WOULD: Anna said that she ..... me.', 'would help'),
  (9530, 13, 11, 10, 'They started working here ten years ago. FOR: They ..... ten years.', 'have worked here for;have been working here for'),
  (9531, 13, 11, 11, 'It was not necessary to bring food. NEED: You ..... food.', 'did not need to bring;didn''t need to bring;need not have brought;needn''t have brought'),
  (9532, 13, 11, 12, 'Although it rained, we went out. SPITE: In ..... rain, we went out.', 'spite of the'),

  -- Exam 1, part 4: extra words in a letter.
  (9541, 14, 11, 1, 'Dear Sam,', '-1'),
  (9542, 14, 11, 2, 'I am writing to tell you about my new job at the zoo.   Example: -', '0'),
  (9543, 14, 11, 3, 'I started it there last Monday and I love it already.   Example: it', 'it'),
  (9544, 14, 11, 4, 'Every morning I have to feed the penguins, which are', '0'),
  (9545, 14, 11, 5, 'the most funniest animals I have ever seen. After that', 'most'),
  (9546, 14, 11, 6, 'I help to clean out the cages of the monkeys, who they', 'they'),
  (9547, 14, 11, 7, 'always try to steal my hat. My boss is very kind and she', '0'),
  (9548, 14, 11, 8, 'has already been taught me a lot about the animals.', 'been'),
  (9549, 14, 11, 9, 'The only problem is that I have to get up at half', '0'),
  (9550, 14, 11, 10, 'past five, which is too much early for me! Next month', 'much'),
  (9551, 14, 11, 11, 'we are going to get two young lions. If you would like to', '0'),
  (9552, 14, 11, 12, 'see them, you could come and to visit me in the spring.', 'to'),
  (9553, 14, 11, 13, 'Let me know what do you think. Best wishes, Jo', 'do'),

  -- Exam 1, part 5: word formation.
  (9561, 15, 11, 1, 'A Village Festival', '-1'),
  (9562, 15, 11, 2, 'Every summer our village holds a (0) ..... festival.   MUSIC   Example: musical', 'musical'),
  (9563, 15, 11, 3, 'It is a (00) ..... event for the whole family.   WONDER   Example: wonderful', 'wonderful'),
  (9564, 15, 11, 4, 'This year there was a (1) ..... for the best cake.   COMPETE', 'competition'),
  (9565, 15, 11, 5, 'The (2) ..... was an old farmer from the next valley.   WIN', 'winner'),
  (9566, 15, 11, 6, 'Some of the cakes looked quite (3) ......   ATTRACT', 'attractive'),
  (9567, 15, 11, 7, 'The band played with great (4) ......   ENTHUSIAST', 'enthusiasm'),
  (9568, 15, 11, 8, 'Sadly, the weather was (5) ..... cold in the evening.   USUAL', 'unusually'),
  (9569, 15, 11, 9, 'Many people left early, which was a (6) ......   DISAPPOINT', 'disappointment'),
  (9570, 15, 11, 10, 'The (7) ..... who stayed danced until midnight.   VISIT', 'visitors'),
  (9571, 15, 11, 11, 'The money raised will pay for the (8) ..... of the school.   IMPROVE', 'improvement;improvements'),
  (9572, 15, 11, 12, 'Next year the festival will be even (9) ......   BIG', 'bigger'),
  (9573, 15, 11, 13, 'Everyone agreed that it had been a great (10) ......   SUCCEED', 'success');

INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Question, Solution) VALUES
  (9601, 4, 1, 1, 'My First Week at the Bakery', '-1'),
  (9602, 4, 1, 2, 'Last month I got a job as an assistant in a small bakery.', '0'),
  (9603, 4, 1, 3, 'My boss interviewed me on the Monday and she offered me', '0'),
  (9604, 4, 1, 4, 'the job the same day. The salary is not very much high,', 'much'),
  (9605, 4, 1, 5, 'but I get a free loaf of bread every day after work.', '0'),
  (9606, 4, 1, 6, 'My colleagues they are friendly and always help me when', 'they'),
  (9607, 4, 1, 7, 'I make mistakes at the till. The hours are long, so I', '0'),
  (9608, 4, 1, 8, 'start at six and finish at two, but I have got the', 'got'),
  (9609, 4, 1, 9, 'afternoons free. Next year I would like to be become a', 'be'),
  (9610, 4, 1, 10, 'baker myself, so I have applied for a training course', '0'),
  (9611, 4, 1, 11, 'at the college. If I will pass, I may open my own shop.', 'will');

INSERT INTO Composition (ID, UnitID, ExerciseID, Key, Question, Solution) VALUES
  (9701, 31, 1, 1, 'Dear Sir or Madam,', '-1'),
  (9702, 31, 1, 2, 'I am writing to complain about a coffee machine I bought', '0'),
  (9703, 31, 1, 3, 'from your shop on the 3 May. When I was got it home, I', 'was'),
  (9704, 31, 1, 4, 'found that the glass jug was being broken. Moreover, the', 'being'),
  (9705, 31, 1, 5, 'machine makes a loud noise and the coffee is never hot.', '0'),
  (9706, 31, 1, 6, 'I took it back to the shop, but the assistant he refused', 'he'),
  (9707, 31, 1, 7, 'to give me my money back. I would be grateful if you', '0'),
  (9708, 31, 1, 8, 'could replace the machine or to return the full price.', 'to'),
  (9709, 31, 1, 9, 'I look forward to hearing from you.', '0'),
  (9710, 31, 1, 10, 'Yours faithfully, R. Okafor', '-1');
