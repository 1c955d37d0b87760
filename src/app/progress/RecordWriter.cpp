/*
 * Carries rows from the calling thread to a store that is opened and used on a worker thread. Add
 * and Forget post jobs to inThread_, and that thread's event loop runs them one at a time in the
 * order posted, so the Worker's fields need no lock. Rows wait in the Worker until a write
 * succeeds. Results come back as queued calls on the RecordWriter, so its own thread must run an
 * event loop to receive them.
 */
#include "RecordWriter.h"

#include <QMetaObject>
#include <QPointer>

namespace quorvale {

namespace {

// Rows kept while the file cannot be written; beyond this the oldest go.
constexpr std::size_t KeptRows = 2000;

} // namespace

struct RecordWriter::Worker {
    std::unique_ptr<ProgressBackend> store;
    StoreStatus opened{StoreTrouble::Other, {}}; // until an open succeeds
    std::vector<ProblemRecord> problems;
    std::vector<SetRecord> sets;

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

    StoreStatus Write() {
        StoreStatus ready = Ready();
        if (!store || !opened.Ok())
            return ready;
        const StoreStatus written = store->Add(problems, sets);
        if (written.Ok()) {
            problems.clear();
            sets.clear();
        } else {
            // Of 2300 waiting rows the first 300 go and the newest 2000 stay; each list is trimmed
            // by itself.
            if (problems.size() > KeptRows)
                problems.erase(problems.begin(), problems.end() - KeptRows);
            if (sets.size() > KeptRows)
                sets.erase(sets.begin(), sets.end() - KeptRows);
            // Opened again next time: the file may have been replaced.
            if (written.Trouble != StoreTrouble::Busy)
                opened = written;
            return written;
        }
        // The rows are stored by now, yet this can still be Damaged from the open above, so that
        // troubled hears of it.
        return ready;
    }
};

RecordWriter::RecordWriter(std::function<void(const StoreStatus&)> troubled, QObject* parent)
    : QObject(parent), troubled_(std::move(troubled)), worker_(std::make_shared<Worker>()) {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("progress"));
    // It has no parent, because Qt does not move an object with a parent to another thread.
    inThread_ = new QObject;
    inThread_->moveToThread(thread_);
    connect(thread_, &QThread::finished, inThread_, &QObject::deleteLater);
    thread_->start(QThread::LowPriority);
}

RecordWriter::~RecordWriter() {
    // Queued last, so every write before it is done; the connection is
    // closed on the thread that opened it.
    Post([](Worker& w) { w.store.reset(); });
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void RecordWriter::Post(std::function<void(Worker&)> job) {
    std::shared_ptr<Worker> worker = worker_;
    QMetaObject::invokeMethod(
        inThread_, [worker, job = std::move(job)] { job(*worker); }, Qt::QueuedConnection);
}

void RecordWriter::Add(std::vector<ProblemRecord> problems, std::vector<SetRecord> sets) {
    QPointer<RecordWriter> self(this);
    Post([self, problems = std::move(problems), sets = std::move(sets)](Worker& w) {
        w.problems.insert(w.problems.end(), problems.begin(), problems.end());
        w.sets.insert(w.sets.end(), sets.begin(), sets.end());
        const StoreStatus status = w.Write();
        if (!status.Ok() && self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, status] {
                    if (self && self->troubled_)
                        self->troubled_(status);
                },
                Qt::QueuedConnection);
    });
}

void RecordWriter::Forget(std::function<void(const StoreStatus&)> done) {
    QPointer<RecordWriter> self(this);
    Post([self, done = std::move(done)](Worker& w) {
        StoreStatus status = w.Ready();
        if (w.store && w.opened.Ok()) {
            // Waiting rows go too, or the next Add would write them back after the store has
            // forgotten the rest. When the store cannot be opened they stay, and done gets the
            // status of the open.
            w.problems.clear();
            w.sets.clear();
            status = w.store->Forget();
        }
        if (self)
            QMetaObject::invokeMethod(
                self.data(), [done, status] { done(status); }, Qt::QueuedConnection);
    });
}

// Jobs run in order, so once this empty one has run, the earlier ones have too. Called on the
// worker thread itself it would deadlock.
void RecordWriter::Flush() {
    QMetaObject::invokeMethod(
        inThread_, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace quorvale
