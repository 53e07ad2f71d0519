#pragma once

// An MCI backend for the multimedia class's tests: records every command string and answers from a script.

#include "platform/MciBackend.h"

#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class RecordingMciBackend final : public platform::MciBackend {
public:
    struct Sent {
        QString command;
        bool answerWanted;
        qint32 callback;
    };
    // The result code and the answer for one command.
    using Script = std::function<std::pair<unsigned long, QString>(const QString& command)>;

    unsigned long SendString(const QString& command, QString* answer, qint32 callbackWindow) override {
        sent.push_back({command, answer != nullptr, callbackWindow});
        const auto [code, reply] = script ? script(command) : std::pair<unsigned long, QString>{0, {}};
        if (answer) *answer = reply;
        return code;
    }
    std::optional<QString> ErrorString(unsigned long code) override {
        const auto found = texts.find(code);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    void Tell() { emit Changed(); }

    QStringList Commands() const {
        QStringList commands;
        for (const Sent& s : sent) commands.append(s.command);
        return commands;
    }
    // How many commands equal `command`.
    int Count(const QString& command) const { return int(Commands().count(command)); }

    Script script;
    std::map<unsigned long, QString> texts;
    std::vector<Sent> sent;
};
