#pragma once

#include <QObject>

// The end of the desktop session. Before the session manager ends the program (by closing its windows, a
// signal, or taking the display away) it asks it to save its work. A running paper is then ended as the
// clock would end it and stored, without a word (but for a result no note could keep, where the session
// manager lets the program speak to the learner), and the main screen comes to the front: another program
// may still stop the logout, and the learner then finds the paper stored rather than a screen whose paper
// is over. One watcher at a time; its end stops the watching.
class SessionEnd : public QObject {
public:
    SessionEnd();
};
