// The record of play in its SQLite file: opening (with the schema brought up
// to date), writing rows, emptying, and reading back what the Progress window
// and the export show. One store is one connection and is used from the one
// thread that opened it.
#pragma once

#include "ProgressModule.h"

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace quorvale {

// The schema this build writes; every earlier one is migrated on opening.
inline constexpr int CurrentSchemaVersion = 2;

// The figures of one operation over the whole record.
struct OpSummary {
    char Op = 0;               // + - x /
    int Problems = 0;          // answered or skipped
    int FirstTry = 0;          // answered correctly at the first try
    double AverageSeconds = 0; // over the answered ones
    int Answered = 0;
};

struct ProgressSummary {
    std::vector<SetRecord> Sets; // oldest first
    std::vector<OpSummary> Ops;  // in the order + - x /, those ever played
    int LongestFirstTryRun = 0;
    int Problems = 0;
};

class ProgressStore : public ProgressBackend {
  public:
    ProgressStore();
    ~ProgressStore() override;
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens or creates the file at path (and its folder). A damaged file is
    // renamed beside it and a new one begun; the status says so.
    StoreStatus Open(const QString& path) override;
    // Opens an existing file without writing anything; a missing file reads
    // as an empty record. busyTimeoutMs bounds each wait for another
    // program's lock (0 on the window's thread, which must never wait).
    StoreStatus OpenForReading(const QString& path, int busyTimeoutMs = 1500);
    // Each call one transaction: all of it is written, or none.
    StoreStatus Add(const std::vector<ProblemRecord>& problems,
                    const std::vector<SetRecord>& sets) override;
    StoreStatus Forget() override;
    StoreStatus Keep(const QString& path, const std::vector<ProblemRecord>& problems,
                     const std::vector<SetRecord>& sets) override;
    // Reads the whole record, summed up.
    StoreStatus Read(ProgressSummary& summary);

    // The file's user_version; nullopt when it cannot be read.
    std::optional<int> SchemaVersion();
    // Tests fill the disk by capping the file's pages.
    void SetPageLimitForTesting(int pages);

  private:
    struct Connection;
    // Opens the file, setting a damaged one aside once; opened tells
    // whether an undamaged file is open, the status what happened on the way.
    StoreStatus OpenUndamaged(const QString& path, bool& opened);
    // What the open file is, told without writing to it; nullopt when it
    // cannot be read.
    enum class FileKind { Empty, Current, Older, Newer, Foreign };
    std::optional<FileKind> Kind();
    // Brings an empty or earlier file up to this version's schema in one
    // transaction; one whose tables turn out not to be the game's is left as
    // it was.
    StoreStatus Migrate();
    // Whether the file's tables are this version's: every statement on the
    // rows can be prepared.
    bool HasOurTables();
    bool Prepares(std::span<const char* const> statements);
    // Whether the file holds no table at all, as a record just begun.
    bool IsEmpty();
    std::unique_ptr<Connection> c_;
};

// The statements that bring a file of fromVersion to the next version; tests
// build the files of earlier versions with them.
QStringList SchemaStatements(int fromVersion);

// Why the record cannot be read, in words for the player: "made by a newer
// Quorvale; left as it is", or the database's own words.
QString ReadTroubleText(const StoreStatus& status);

} // namespace quorvale
