-- The screens, the exercise help and the "demo exercises" menu look exercises up in DemoExercises, so it
-- holds every catalogue row. This file runs after all other content files and copies the rows of
-- Exercises that are not there yet; keep it last.
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode, Ranking, Help_ID, HELP_FILE_ONLY)
SELECT e.Theme, e.UnitID, e.ExerciseID, e.Description_1, e.Description_2, e.Layout, e.ExamMode, e.Ranking, e.Help_ID, e.HELP_FILE_ONLY
FROM Exercises AS e
WHERE NOT EXISTS (SELECT 1 FROM DemoExercises AS d
                  WHERE d.Theme = e.Theme AND d.UnitID = e.UnitID AND d.ExerciseID = e.ExerciseID)
ORDER BY e.ID;
