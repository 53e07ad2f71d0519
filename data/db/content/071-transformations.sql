-- Key-word transformations of theme Use of English, shown on the gap-fill screen (layout "sentences"): the
-- first sentence, then the second one with its gap in Quest; the accepted answers in Solution (";" between
-- alternatives). IDs are unit * 1000 + exercise * 100 + key.
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2) VALUES
  (13101, 13, 1, 1, 'I have never seen such a beautiful garden. (EVER) It is the most beautiful garden I ___ seen.', 'have ever', NULL),
  (13102, 13, 1, 2, 'The match was cancelled because of the rain. (DUE) The match was cancelled ___ the rain.', 'due to', NULL),
  (13103, 13, 1, 3, 'It was too cold for us to swim. (ENOUGH) It was not ___ us to swim.', 'warm enough for', 'hot enough for'),
  (13104, 13, 1, 4, 'Somebody stole my bicycle last night. (WAS) My bicycle ___ last night.', 'was stolen', NULL),
  (13105, 13, 1, 5, '"I will call you tomorrow," said Anna. (WOULD) Anna said that she ___ me the next day.', 'would call', NULL),
  (13106, 13, 1, 6, 'It is possible that Tom forgot the meeting. (MAY) Tom ___ the meeting.', 'may have forgotten', NULL),
  (13107, 13, 1, 7, 'I regret not studying harder at school. (WISH) I ___ harder at school.', 'wish I had studied', 'wish that I had studied; wish I''d studied; wish that I''d studied'),
  (13108, 13, 1, 8, 'They started building the bridge two years ago. (BEEN) They ___ the bridge for two years.', 'have been building', NULL);
