-- The help topics: catalogue rows of theme "Help", one per help document, filed under the help units.
-- Help_ID is the number of the document in the help-data library; every number is used by one topic
-- only, so a document leads back to its unit and the unit's other topics.
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Help_ID, Ranking) VALUES
  ('Help', 1, 1, 'Present Simple and Continuous', 10, 1),
  ('Help', 1, 2, 'The Present Perfect', 11, 2),
  ('Help', 1, 3, 'Past Forms', 12, 3),
  ('Help', 1, 4, 'Talking About the Future', 13, 4),
  ('Help', 1, 5, 'Conditional Sentences', 14, 5),
  ('Help', 1, 6, 'The Passive Voice', 15, 6),
  ('Help', 2, 1, 'Adverbs and Adjectives', 2, 1),
  ('Help', 2, 2, 'Position of Adverbs', 90, 2),
  ('Help', 2, 3, 'Adjectives ing - ed', 1, 3),
  ('Help', 2, 4, 'Comparatives and Superlatives', 16, 4),
  ('Help', 3, 1, 'Question Tags', 102, 1),
  ('Help', 3, 2, 'Neither - Nor', 70, 2),
  ('Help', 3, 3, 'Despite', 29, 3),
  ('Help', 50, 1, 'Prefixes and Suffixes', 50, 1),
  ('Help', 50, 2, 'Word Families', 51, 2),
  ('Help', 51, 1, 'Avoid and Prevent', 161, 1),
  ('Help', 51, 2, 'Synonyms', 171, 2),
  ('Help', 51, 3, 'During, While and For', 182, 3),
  ('Help', 51, 4, 'Journey, Trip, Travel and Voyage', 63, 4),
  ('Help', 51, 5, 'Cook, Cooker and Kitchen Words', 65, 5),
  ('Help', 51, 6, 'Words for Character', 64, 6),
  ('Help', 100, 1, 'Formal Letters', 120, 1),
  ('Help', 100, 2, 'Informal Emails', 121, 2),
  ('Help', 101, 1, 'Writing a Report', 122, 1),
  ('Help', 101, 2, 'Telling a Story', 123, 2),
  ('Help', 150, 1, 'About the Reading Paper', 140, 1),
  ('Help', 150, 2, 'Reading Strategies', 141, 2),
  ('Help', 151, 1, 'About the Use of English Paper', 143, 1),
  ('Help', 151, 2, 'Transformation Tips', 144, 2),
  ('Help', 152, 1, 'About the Listening Paper', 142, 1),
  -- Named apart from the speaking exercises that open these documents: a name is unique in the whole catalogue.
  ('Help', 154, 1, 'Personal Questions', 186, 1),
  ('Help', 154, 2, 'Keeping a Conversation Going', 187, 2),
  -- A unit that is a single document (HasSub 0) is listed as a topic itself: its topic carries its name.
  ('Help', 153, 1, 'On the Day', 145, 1);
