/*
 * Runs the import's database writes on one worker thread that owns the connection. Callers queue
 * jobs under mutex_ and receive futures; the thread takes them in order and fulfils each one. The
 * constructor blocks until the thread has opened the database and rethrows its error if the open
 * fails. After the first job that throws, each later job fails with that same exception instead of
 * running. The destructor sets stop_, and the thread finishes everything still queued before it
 * closes the connection.
 */
#include "ImportWriter.h"

#include "ZqmDatabase.h"

#include <memory>

ImportWriter::ImportWriter(const DatabaseTarget& target) {
    std::promise<void> opened;
    std::future<void> openResult = opened.get_future();
    thread_ = std::thread(&ImportWriter::loop, this, target, std::move(opened));
    try {
        openResult.get();
    } catch (...) {
        // The thread returns right after reporting the failure, and it must be joined before
        // rethrowing, because destroying a joinable std::thread calls std::terminate.
        thread_.join();
        throw;
    }
}

ImportWriter::~ImportWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void ImportWriter::loop(DatabaseTarget target, std::promise<void> opened) {
    // The connection belongs to this thread: opened, used and closed here.
    ZqmDatabase database;
    try {
        database.open(target);
    } catch (...) {
        opened.set_exception(std::current_exception());
        return;
    }
    opened.set_value();
    Procedures procedures = database.procedures();
    std::exception_ptr failure; // the first job's error; later jobs are not run
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The predicate guards against spurious wake-ups; once stop_ is set, jobs still queued
            // are still taken one by one.
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty())
                break; // stopping, and everything queued is done
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (!failure) {
            try {
                job.run(procedures);
                continue;
            } catch (...) {
                failure = std::current_exception();
            }
        }
        job.fail(failure);
    }
    // The copy of the connection held by procedures is dropped before the connection is closed.
    procedures = Procedures(QSqlDatabase());
    database.close();
}

template <class T> std::future<T> ImportWriter::submit(std::function<T(Procedures&)> work) {
    // The promise is held in a shared_ptr because std::function needs copyable callables and a
    // promise is move-only; the loop calls only one of the two lambdas for each job.
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    Job job{[promise, work](Procedures& p) { promise->set_value(work(p)); },
            [promise](std::exception_ptr error) { promise->set_exception(error); }};
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

std::future<int> ImportWriter::updateObiektTemp(int idDev, int idoInDev, const QString& nazwaDev) {
    return submit<int>([idDev, idoInDev, nazwaDev](Procedures& p) {
        return p.updateObiektTemp(idDev, idoInDev, nazwaDev);
    });
}

std::future<QList<MeasurementOutcome>>
ImportWriter::storeMeasurements(int idObj, const QList<MeasurementRow>& rows) {
    return submit<QList<MeasurementOutcome>>(
        [idObj, rows](Procedures& p) { return p.storeMeasurements(idObj, rows); });
}
