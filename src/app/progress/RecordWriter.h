// Writes the record on a thread of its own, so that the game never waits for
// the disk or for another game holding the file. Rows that cannot be written
// wait and are tried again every few seconds; when the writer closes, one
// last try is made and what still waits is kept beside the record, for the
// next game to write in.
#pragma once

#include "ProgressModule.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace quorvale {

class RecordWriter : public QObject {
    Q_OBJECT
  public:
    // What became of the rows that still waited when the writer closed.
    struct Closed {
        int Kept = 0; // rows kept beside the record, in the file KeptIn
        QString KeptIn;
        int Lost = 0;          // rows neither written nor kept
        QString Why;           // why they could not be kept
        bool TimedOut = false; // the last try had not ended within the bound
    };
    static constexpr std::chrono::milliseconds DefaultCloseBound{3000};

    // troubled runs on the caller's thread after a write fails.
    explicit RecordWriter(std::function<void(const StoreStatus&)> troubled,
                          QObject* parent = nullptr);
    ~RecordWriter() override; // closes within the default bound, if not closed yet

    void Add(std::vector<ProblemRecord> problems, std::vector<SetRecord> sets);
    // Writes in the rows that earlier games kept beside the record.
    void TakeInKept();
    // Forgets the record and every row given so far; done runs on the
    // caller's thread.
    void Forget(std::function<void(const StoreStatus&)> done);
    // Whether some of the rows given are not in the record yet.
    bool Waiting() const;
    // Returns once every row given so far has been tried at least once.
    void Flush();
    // Tries once more to write what waits and keeps the rest beside the
    // record, waiting at most bound for that. Later calls return the same.
    Closed Close(std::chrono::milliseconds bound = DefaultCloseBound);

    void SetRetryIntervalForTesting(std::chrono::milliseconds interval);

  signals:
    // Rows have reached the record.
    void Written();

  private:
    struct Shared;
    struct Worker;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::function<void(const StoreStatus&)> troubled_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    std::optional<Closed> closed_;
};

} // namespace quorvale
