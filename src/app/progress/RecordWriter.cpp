#include "RecordWriter.h"

#include <QMetaObject>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace quorvale {

namespace {

using Clock = std::chrono::steady_clock;

// Rows held in memory while the file cannot be written, of each kind; past
// this the oldest go to a kept file, a chunk at a time, so memory holds the
// newest.
constexpr std::size_t HeldRows = 2000;
constexpr std::size_t SpilledRows = 500;
constexpr std::chrono::milliseconds RetryInterval{3000};

struct Rows {
    std::vector<ProblemRecord> problems;
    std::vector<SetRecord> sets;

    bool Empty() const { return problems.empty() && sets.empty(); }
    int Count() const { return int(problems.size() + sets.size()); }
    void Append(const Rows& newer) {
        problems.insert(problems.end(), newer.problems.begin(), newer.problems.end());
        sets.insert(sets.end(), newer.sets.begin(), newer.sets.end());
    }
};

template <typename Row> void TakeOldest(std::vector<Row>& from, std::vector<Row>& to) {
    if (from.size() <= HeldRows)
        return;
    const auto end = from.begin() + std::ptrdiff_t(from.size() - (HeldRows - SpilledRows));
    to.assign(from.begin(), end);
    from.erase(from.begin(), end);
}

} // namespace

// What the owner's thread and the writer's thread share, under m.
struct RecordWriter::Shared {
    std::mutex m;
    std::condition_variable cv;
    Rows waiting; // oldest first
    int inFlight = 0;
    bool takeInKept = false;
    std::deque<std::function<void(Shared&, Worker&)>> jobs;
    Clock::time_point nextTry{};
    std::chrono::milliseconds retry = RetryInterval;
    std::uint64_t rowsGiven = 0, rowsTried = 0, jobsGiven = 0, jobsDone = 0;
    bool closing = false, done = false;
    Closed closed;
    RecordWriter* owner = nullptr; // cleared when the owner goes

    bool HasRows() const { return !waiting.Empty() || takeInKept; }
    bool Ready() const {
        return !jobs.empty() || closing || (HasRows() && Clock::now() >= nextTry);
    }
    // Runs on the owner's thread, if the owner is still there then.
    void Tell(std::function<void(RecordWriter&)> what) {
        if (RecordWriter* o = owner)
            QMetaObject::invokeMethod(
                o, [o, what = std::move(what)] { what(*o); }, Qt::QueuedConnection);
    }
    void Troubled(const StoreStatus& status) {
        Tell([status](RecordWriter& w) {
            if (w.troubled_)
                w.troubled_(status);
        });
    }
};

// The connection, used on the writer's thread only.
struct RecordWriter::Worker {
    std::unique_ptr<ProgressBackend> store;
    StoreStatus opened{StoreTrouble::Other, {}}; // until an open succeeds

    StoreStatus Ready() {
        if (store && opened.Ok())
            return {};
        QString error;
        ProgressModuleApi* api = LoadProgressModule(error);
        if (!api)
            return {StoreTrouble::Other, error};
        if (!store)
            store.reset(api->CreateBackend());
        // A damaged file is set aside and a new one begun: that open works.
        opened = store->Open(ProgressFilePath());
        // Damaged is reported this once while opened turns Ok, so Write goes on with the new file
        // and the next Ready returns at once.
        const StoreStatus first = opened;
        if (opened.Trouble == StoreTrouble::Damaged)
            opened = {};
        return first;
    }

    // Whether the rows are in the record; status says what to tell.
    bool Write(const Rows& rows, StoreStatus& status) {
        status = Ready();
        if (!opened.Ok())
            return false;
        const StoreStatus written = store->Add(rows.problems, rows.sets);
        if (written.Ok())
            return true;
        // Opened again next time: the file may have been replaced.
        if (written.Trouble != StoreTrouble::Busy)
            opened = written;
        status = written;
        return false;
    }

    StoreStatus Keep(const Rows& rows) {
        if (!store) {
            QString error;
            ProgressModuleApi* api = LoadProgressModule(error);
            if (!api)
                return {StoreTrouble::Other, error};
            store.reset(api->CreateBackend());
        }
        return store->Keep(ProgressFilePath(), rows.problems, rows.sets);
    }
};

namespace {

// Rows that failed wait again before the newer ones, for a while; the
// oldest beyond what memory holds go to a kept file.
template <typename Shared, typename Worker>
void WaitAgain(Shared& s, Worker& w, std::unique_lock<std::mutex>& lock, Rows rows) {
    rows.Append(s.waiting);
    s.waiting = std::move(rows);
    s.nextTry = Clock::now() + s.retry;
    Rows spilled;
    TakeOldest(s.waiting.problems, spilled.problems);
    TakeOldest(s.waiting.sets, spilled.sets);
    if (spilled.Empty())
        return;
    lock.unlock();
    const StoreStatus kept = w.Keep(spilled);
    lock.lock();
    if (!kept.Ok())
        s.Troubled(kept);
}

// One try at every row that waits.
template <typename Shared, typename Worker>
void TryWaitingRows(Shared& s, Worker& w, std::unique_lock<std::mutex>& lock) {
    Rows rows = std::exchange(s.waiting, {});
    s.takeInKept = false;
    s.inFlight = rows.Count();
    const std::uint64_t given = s.rowsGiven;
    lock.unlock();
    StoreStatus status;
    const bool written = w.Write(rows, status);
    lock.lock();
    s.inFlight = 0;
    if (!status.Ok())
        s.Troubled(status);
    if (written)
        s.Tell([](RecordWriter& owner) { emit owner.Written(); });
    else
        WaitAgain(s, w, lock, std::move(rows));
    s.rowsTried = given;
}

// At the close, after the last try: what still waits goes to a kept file.
template <typename Shared, typename Worker>
void KeepTheRest(Shared& s, Worker& w, std::unique_lock<std::mutex>& lock) {
    Rows rows = std::exchange(s.waiting, {});
    if (rows.Empty())
        return;
    lock.unlock();
    const StoreStatus kept = w.Keep(rows);
    lock.lock();
    if (kept.Ok())
        s.closed.Kept = rows.Count(), s.closed.KeptIn = kept.Detail;
    else
        s.closed.Lost = rows.Count(), s.closed.Why = kept.Detail;
}

} // namespace

void RecordWriter::Run(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    Worker w;
    std::unique_lock lock(s.m);
    for (;;) {
        if (s.HasRows())
            s.cv.wait_until(lock, s.nextTry, [&] { return s.Ready(); });
        else
            s.cv.wait(lock, [&] { return s.Ready(); });
        if (!s.Ready())
            continue;
        if (!s.jobs.empty()) {
            const auto job = std::move(s.jobs.front());
            s.jobs.pop_front();
            lock.unlock();
            job(s, w);
            lock.lock();
            ++s.jobsDone;
        } else if (s.HasRows()) {
            TryWaitingRows(s, w, lock);
        }
        s.cv.notify_all();
        // Closing counts as a row given, so what waits is tried once more.
        if (s.closing && s.jobs.empty() && (!s.HasRows() || s.rowsTried == s.rowsGiven))
            break;
    }
    KeepTheRest(s, w, lock);
    // The connection is closed on the thread that opened it.
    lock.unlock();
    w.store.reset();
    lock.lock();
    s.done = true;
    s.cv.notify_all();
}

RecordWriter::RecordWriter(std::function<void(const StoreStatus&)> troubled, QObject* parent)
    : QObject(parent), troubled_(std::move(troubled)), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    thread_ = QThread::create([shared = shared_] { Run(shared); });
    thread_->setObjectName(QStringLiteral("progress"));
    thread_->start(QThread::LowPriority);
}

RecordWriter::~RecordWriter() {
    Close();
    const std::lock_guard lock(shared_->m);
    shared_->owner = nullptr;
}

void RecordWriter::Add(std::vector<ProblemRecord> problems, std::vector<SetRecord> sets) {
    const std::lock_guard lock(shared_->m);
    shared_->waiting.Append({std::move(problems), std::move(sets)});
    // A new row is tried at once, and the older ones with it.
    shared_->nextTry = {};
    ++shared_->rowsGiven;
    shared_->cv.notify_all();
}

void RecordWriter::TakeInKept() {
    const std::lock_guard lock(shared_->m);
    shared_->takeInKept = true;
    ++shared_->rowsGiven;
    shared_->cv.notify_all();
}

void RecordWriter::Forget(std::function<void(const StoreStatus&)> done) {
    const std::lock_guard lock(shared_->m);
    // The rows not written yet are forgotten here, those on their way by
    // the forgetting that follows them.
    shared_->waiting = {};
    shared_->takeInKept = false;
    shared_->jobs.push_back([done = std::move(done)](Shared& s, Worker& w) {
        StoreStatus status = w.Ready();
        if (w.store && w.opened.Ok())
            status = w.store->Forget();
        const std::lock_guard held(s.m);
        s.Tell([done, status](RecordWriter&) { done(status); });
    });
    ++shared_->jobsGiven;
    shared_->cv.notify_all();
}

bool RecordWriter::Waiting() const {
    const std::lock_guard lock(shared_->m);
    return !shared_->waiting.Empty() || shared_->inFlight > 0;
}

void RecordWriter::Flush() {
    std::unique_lock lock(shared_->m);
    const std::uint64_t rows = shared_->rowsGiven, jobs = shared_->jobsGiven;
    shared_->cv.wait(lock, [&] {
        const Shared& s = *shared_;
        return s.done || (s.rowsTried >= rows && s.jobsDone >= jobs && s.inFlight == 0);
    });
}

RecordWriter::Closed RecordWriter::Close(std::chrono::milliseconds bound) {
    if (closed_)
        return *closed_;
    std::unique_lock lock(shared_->m);
    Shared& s = *shared_;
    s.closing = true;
    // One more try at once, whatever rest the rows were taking.
    ++s.rowsGiven;
    s.nextTry = {};
    s.cv.notify_all();
    if (!s.cv.wait_for(lock, bound, [&] { return s.done; })) {
        // Left running: the process ends soon, and a thread cannot be
        // destroyed while it runs.
        closed_ = Closed{0, {}, s.waiting.Count() + s.inFlight, {}, true};
        return *closed_;
    }
    closed_ = s.closed;
    lock.unlock();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    return *closed_;
}

void RecordWriter::SetRetryIntervalForTesting(std::chrono::milliseconds interval) {
    const std::lock_guard lock(shared_->m);
    shared_->retry = interval;
}

} // namespace quorvale
