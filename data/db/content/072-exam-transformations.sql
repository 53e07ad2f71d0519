-- The key word transformations of the practice exams' Use of English part 3, shown on the gap-fill screen
-- (layout "sentences"): the first sentence, the word given in brackets, then the second sentence with its
-- gap in Quest; the accepted answers of two to five words in Solution (";" between alternatives). On an
-- exam paper the first sentence is the worked example and every sentence after it a scored question.
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES
  -- Exam 1.
  (9522, 13, 11, 2, 'I last saw Ben in May. (SEEN) I ___ Ben since May.', 'have not seen;haven''t seen'),
  (9523, 13, 11, 3, 'The film was too long for me. (ENOUGH) The film was ___ for me.', 'not short enough'),
  (9524, 13, 11, 4, 'It is a pity I cannot drive. (WISH) I ___ drive.', 'wish I could;wish that I could;wish I were able to;wish I was able to;wish I knew how to'),
  (9525, 13, 11, 5, 'Somebody stole my bike last night. (WAS) My bike ___ last night.', 'was stolen;was stolen by somebody;was stolen by someone'),
  (9526, 13, 11, 6, 'I am sure she forgot our meeting. (MUST) She ___ our meeting.', 'must have forgotten'),
  (9527, 13, 11, 7, 'You should not eat so much sugar. (BETTER) You ___ so much sugar.', 'had better not eat'),
  (9528, 13, 11, 8, 'Tom runs faster than Jack. (AS) Jack does not run ___ Tom.', 'as fast as;so fast as;as quickly as;so quickly as'),
  (9529, 13, 11, 9, '"I will help you," said Anna. (WOULD) Anna said that she ___ me.', 'would help'),
  (9530, 13, 11, 10, 'They started working here ten years ago. (FOR) They ___ ten years.', 'have worked here for;have been working here for'),
  (9531, 13, 11, 11, 'It was not necessary to bring food. (NEED) You ___ food.', 'did not need to bring;didn''t need to bring;need not have brought;needn''t have brought'),
  (9532, 13, 11, 12, 'Although it rained, we went out. (SPITE) In ___ rain, we went out.', 'spite of the'),

  -- Exam 2.
  (9602, 13, 12, 2, 'It is too cold to swim. (WARM) It is not ___ swim.', 'warm enough to'),
  (9603, 13, 12, 3, 'Could you open the door? (MIND) Would you ___ the door?', 'mind opening'),
  (9604, 13, 12, 4, 'I have not been to Rome before. (FIRST) It is the ___ been to Rome.', 'first time I have;first time I''ve;first time that I have;first time that I''ve;first time I have ever;first time I''ve ever'),
  (9605, 13, 12, 5, 'They will build a new bridge. (BE) A new bridge ___ built.', 'will be;is going to be'),
  (9606, 13, 12, 6, 'I did not go because I was ill. (IF) I would have gone ___ ill.', 'if I had not been;if I hadn''t been'),
  (9607, 13, 12, 7, 'Paul is too young to drive. (OLD) Paul is not ___ drive.', 'old enough to'),
  (9608, 13, 12, 8, '"Where do you live?" he asked me. (WHERE) He asked me ___ lived.', 'where I'),
  (9609, 13, 12, 9, 'Maybe he missed the bus. (MIGHT) He ___ the bus.', 'might have missed'),
  (9610, 13, 12, 10, 'We could not go out because of the snow. (PREVENTED) The snow ___ going out.', 'prevented us from'),
  (9611, 13, 12, 11, 'She has not written for a month. (SINCE) It is a month ___ wrote.', 'since she last;since she'),
  (9612, 13, 12, 12, 'I prefer tea to coffee. (RATHER) I ___ than coffee.', 'would rather have tea;would rather drink tea;would rather have some tea;would rather drink some tea');
