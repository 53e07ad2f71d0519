#pragma once

#include <QString>

#include <memory>

#include "platform/Database.h"

namespace testsupport {

// Another program in the middle of a write to a database file, as a backup tool or a database browser may
// be: a connection of its own in an exclusive transaction, which neither readers nor writers of the file get
// past until it ends; or, held for writing only, in an immediate one, past which readers still get.
// Header-only, like the fixtures of the program's own modules.
class HeldFile {
public:
    enum class Hold { Exclusive, ForWriting };

    explicit HeldFile(const QString& path, Hold hold = Hold::Exclusive)
        : db_(platform::Database::Open(path, platform::Database::Mode::ReadWrite)) {
        db_->OpenRecordset(hold == Hold::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    }
    ~HeldFile() { Release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // The other program lets go of the file.
    void Release() {
        if (!db_) return;
        db_->OpenRecordset("ROLLBACK");
        db_.reset();
    }

private:
    std::unique_ptr<platform::Database> db_;
};

} // namespace testsupport
