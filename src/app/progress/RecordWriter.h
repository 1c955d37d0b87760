// Writes the record on a thread of its own, so that a check never waits for
// the disk (or for another game holding the file). Rows that could not be
// written are kept and go with the next write.
#pragma once

#include "ProgressModule.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

namespace quorvale {

class RecordWriter : public QObject {
    Q_OBJECT
  public:
    // troubled runs on the caller's thread after a write fails.
    explicit RecordWriter(std::function<void(const StoreStatus&)> troubled,
                          QObject* parent = nullptr);
    ~RecordWriter() override; // waits for the writes still queued

    void Add(std::vector<ProblemRecord> problems, std::vector<SetRecord> sets);
    void Forget(std::function<void(const StoreStatus&)> done);
    // Returns once every row queued so far is written or given up.
    void Flush();

  private:
    struct Worker;
    void Post(std::function<void(Worker&)> job);

    std::function<void(const StoreStatus&)> troubled_;
    QThread* thread_ = nullptr;
    QObject* inThread_ = nullptr;
    std::shared_ptr<Worker> worker_;
};

} // namespace quorvale
