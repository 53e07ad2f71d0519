-- The practice exercises of the catalogue (ExamMode 'Nein'). Each row names the screen that shows it
-- (Layout), its unit, a one-line task for the screen's header (Description_2) and, where there is one,
-- its help document (Help_ID, a help topic's number). Names are unique across the whole catalogue and
-- hold no colon. The items of an exercise are rows of the content table named after its theme.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, Ranking, Help_ID, HELP_FILE_ONLY) VALUES
  ('Grammar', 1, 1, 'Present Simple or Continuous', 'Put the verb in brackets into the right present form.', 'sentences', 1, 10, 0),
  ('Grammar', 1, 2, 'Present Perfect Gap Fill', 'Complete each sentence with the present perfect.', 'sentences', 2, 11, 0),
  ('Grammar', 1, 3, 'Present Tenses Quiz', 'Choose the best answer.', 'Multiple Choice', 3, 10, 0),
  ('Grammar', 1, 4, 'Question Tags 1', 'Complete each sentence with a question tag.', 'sentences', 4, 102, 0),
  ('Grammar', 2, 1, 'Past Simple or Past Continuous', 'Put the verb in brackets into the right past form.', 'sentences', 1, 12, 0),
  ('Grammar', 2, 2, 'Past Perfect in Stories', 'Complete the story sentences with the past perfect.', 'sentences', 2, 12, 0),
  ('Grammar', 2, 3, 'Past Tenses Quiz', 'Choose the best answer.', 'Multiple Choice', 3, 12, 0),
  ('Grammar', 2, 4, 'Question Tags 2', 'Complete each sentence with a question tag.', 'sentences', 4, 102, 0),
  ('Grammar', 3, 1, 'Will or Going To', 'Complete each sentence with will or going to.', 'sentences', 1, 13, 0),
  ('Grammar', 3, 2, 'Future Forms Quiz', 'Choose the best answer.', 'Multiple Choice', 2, 13, 0),
  ('Grammar', 4, 1, 'First and Second Conditional', 'Put the verb in brackets into the right conditional form.', 'sentences', 1, 14, 0),
  ('Grammar', 4, 2, 'Conditionals Quiz', 'Choose the best answer.', 'Multiple Choice', 2, 14, 0),
  ('Grammar', 5, 1, 'Active into Passive', 'Complete the second sentence in the passive.', 'sentences', 1, 15, 0),
  ('Grammar', 5, 2, 'Passive Quiz', 'Choose the best answer.', 'Multiple Choice', 2, 15, 0),
  ('Grammar', 6, 1, 'Comparative and Superlative Forms', 'Write the comparative and the superlative.', 'Nationalities', 1, 16, 0),
  ('Grammar', 7, 1, 'Random Selection', 'Write the verb form or the time word; type - when none is needed.', 'sentences', 1, 17, 0),
  ('Grammar', 7, 2, 'Tenses Random', 'Put the verb in brackets into the right form.', 'sentences', 2, 17, 0),
  ('Grammar', 7, 3, 'Time Words with Tenses', 'Write the missing time word; type - when none is needed.', 'sentences', 3, 17, 0),

  ('Vocabulary', 1, 1, 'Personality Adjectives', 'Choose the word that fits the description.', 'Multiple Choice', 1, 64, 0),
  ('Vocabulary', 1, 2, 'Appearance Words', 'Write the opposite of each word or phrase.', 'shortDrill', 2, NULL, 0),
  ('Vocabulary', 2, 1, 'Journeys and Trips', 'Choose the word that fits the sentence.', 'Multiple Choice', 1, 63, 0),
  ('Vocabulary', 2, 2, 'Travel Word Puzzle', 'Drag each word to its clue.', 'puzzleLarge', 2, 63, 1),
  ('Vocabulary', 3, 1, 'Weather Words', 'Write the adjective of each weather noun.', 'shortDrill', 1, 51, 0),
  ('Vocabulary', 3, 2, 'Landscapes', 'Choose the word that fits the sentence.', 'Multiple Choice', 2, 66, 0),
  ('Vocabulary', 4, 1, 'Jobs and Workplaces', 'Find the extra word in each line; type - when the line is right.', 'errorCorrection', 1, NULL, 0),
  ('Vocabulary', 4, 2, 'Money Verbs', 'Write the verb that each noun comes from: robbery - rob.', 'shortDrill', 2, NULL, 0),

  -- The papers menu lists the listening tests by unit, each as an exercise of its own: the unit's one
  -- practice exercise carries the unit's name. Like the listening paper, they play no recording: the
  -- learner reads what was said and fills its gaps.
  ('Listening', 101, 1, 'Listening Test A', 'Read the radio interview and choose what fits each gap.', 'multiCloze', 1, 142, 0),
  ('Listening', 102, 1, 'Listening Test B', 'Read the announcement and choose what fits each gap.', 'multiCloze', 1, 142, 0),
  ('Listening', 103, 1, 'Irregular Verb Table', 'Write the past simple and the past participle.', 'dNat', 1, 12, 0),
  ('Listening', 103, 2, 'Past Simple Drill', 'Write the past simple of each verb.', 'shortDrill', 2, 12, 0),
  ('Listening', 104, 1, 'Number Words', 'Write each number in words.', 'shortDrill', 1, NULL, 0),
  ('Listening', 105, 1, 'Polite Replies', 'Complete each polite reply with the missing word or words.', 'sentences', 1, NULL, 0),
  ('Listening', 106, 1, 'Spoken Verb Forms', 'Listen and write the past form you hear.', 'dDrillAA', 1, 12, 0),
  ('Listening', 106, 2, 'Dates and Times Dictation', 'Listen and write what you hear.', 'dDrillAA', 2, NULL, 0),
  ('Listening', 106, 3, 'Phrase Dictation', 'Listen and write the phrase.', 'dDrillAA', 3, NULL, 0),
  ('Listening', 106, 4, 'Hear and Spell - Animals', 'Listen and complete the word.', 'wAssoc', 4, NULL, 0),
  ('Listening', 106, 5, 'Hear and Spell - At Home', 'Listen and complete the word.', 'wAssoc', 5, NULL, 0),

  ('Reading', 21, 1, 'Notices and Messages', 'Read the texts and type the letter of the right answer.', 'readMulti2', 1, 141, 0),
  ('Reading', 22, 1, 'The Lighthouse Keeper', 'Choose the word or words that fit each gap.', 'multiCloze', 1, 141, 0),
  ('Reading', 23, 1, 'Diary of a Long Walk', 'Read the diary and type the letter of the right answer.', 'readMulti2', 1, 141, 0),
  ('Reading', 24, 1, 'Four Young Inventors', 'Which inventor is each sentence about? Type the letters.', 'readMulti2', 1, 141, 0),

  ('Use of English', 1, 1, 'Mixed Choice Test 1', 'Choose the best answer.', 'Multiple Choice', 1, 143, 0),
  ('Use of English', 1, 2, 'Mixed Choice Test 2', 'Choose the best answer.', 'Multiple Choice', 2, 143, 0),
  ('Use of English', 11, 1, 'Cloze - Festivals', 'Choose the word that fits each gap.', 'multiCloze', 1, 143, 0),
  ('Use of English', 12, 1, 'Open Cloze - City Life', 'Write one word for each gap.', 'errorCorrection', 1, 143, 0),
  ('Use of English', 13, 1, 'Transformations Practice', 'Complete the second sentence using the word in capitals.', 'sentences', 1, 143, 0),
  ('Use of English', 14, 1, 'Extra Words in a Letter', 'Find the extra word in each line; type - when the line is right.', 'errorCorrection', 1, 143, 0),
  ('Use of English', 15, 1, 'Word Formation - Science', 'Form a word from the word in capitals.', 'errorCorrection', 1, 50, 0),

  ('Composition', 31, 1, 'Proofreading a Complaint', 'Find the extra word in each line; type - when the line is right.', 'errorCorrection', 1, 120, 0),
  ('Composition', 31, 2, 'Formal or Informal', 'Choose the phrase that suits a formal letter.', 'Multiple Choice', 2, 120, 1),
  ('Composition', 32, 1, 'Linking Words in Reports', 'Choose the best linking word.', 'Multiple Choice', 1, 122, 0),
  ('Composition', 33, 1, 'Time Expressions in Stories', 'Write the missing word of each time expression.', 'shortDrill', 1, 123, 0),

  ('Speaking', 51, 1, 'Answering Personal Questions', 'Choose the most natural answer.', 'Multiple Choice', 1, 186, 0),
  ('Speaking', 51, 2, 'Keeping the Conversation Going', 'Choose the best follow-up question.', 'Multiple Choice', 2, 187, 0),

  ('Vocgames', 1, 1, 'Animal Puzzle', 'Drag each animal to its clue.', 'puzzle', 1, NULL, 0),
  ('Vocgames', 1, 2, 'Kitchen Puzzle', 'Drag each word to its clue.', 'puzzleLarge', 2, 65, 1),
  ('Vocgames', 2, 1, 'Missing Letters', 'Type the letter that is missing.', 'FindLetter', 1, NULL, 0),
  ('Vocgames', 2, 2, 'Word Countdown', 'Guess the word before your tries run out.', 'Countdown', 2, NULL, 0),
  ('Vocgames', 3, 1, 'Cities, Countries and Nationalities', 'Write the country and the nationality.', 'wAssocG', 1, NULL, 0);
