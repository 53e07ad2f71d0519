#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include "support/TestEnvironment.h"

namespace printtest {

// Points the learner's documents folder at a fresh folder of this test (through the user-dirs file the
// desktop keeps in the config folder) for its lifetime, so that no test writes into a real home folder.
// The folder itself is not made: the print job must make it.
class ScopedDocumentsFolder {
public:
    ScopedDocumentsFolder() : folder_(testsupport::MakeTempDir("documents") + "/Documents") {
        QFile file(UserDirsFile());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(folder_).toUtf8());
        }
    }
    ~ScopedDocumentsFolder() { QFile::remove(UserDirsFile()); }
    ScopedDocumentsFolder(const ScopedDocumentsFolder&) = delete;
    ScopedDocumentsFolder& operator=(const ScopedDocumentsFolder&) = delete;

    const QString& Path() const { return folder_; }
    QStringList Files() const { return QDir(folder_).entryList(QDir::Files, QDir::Name); }

private:
    static QString UserDirsFile() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs";
    }

    QString folder_;
};

} // namespace printtest
