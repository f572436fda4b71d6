/*
 * Reads, writes and removes passwords in the desktop's password store through QtKeychain, filing
 * each under one service name and the caller's key. Each call builds a job on the stack, turns off
 * auto-delete so the job is destroyed only at the end of the scope, and blocks in a local event
 * loop until the job finishes. Reading and writing switch off the library's insecure fallback.
 */
#include "PasswordStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {
// The service name the passwords are filed under in the desktop's store.
const QString Service = QStringLiteral("ZQMM measurement database");

void waitFor(QKeychain::Job& job) {
    QEventLoop loop;
    // Connecting before start means a job that finishes at once still ends the loop.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}
} // namespace

std::optional<QString> KeychainPasswordStore::read(const QString& key, QString* error) {
    QKeychain::ReadPasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    waitFor(job);
    if (job.error() == QKeychain::NoError)
        return job.textData();
    // A missing entry returns nullopt but leaves error untouched, so callers can tell "none
    // stored" from a failure.
    if (error && job.error() != QKeychain::EntryNotFound)
        *error = job.errorString();
    return std::nullopt;
}

bool KeychainPasswordStore::write(const QString& key, const QString& password, QString* error) {
    QKeychain::WritePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(password);
    waitFor(job);
    if (job.error() == QKeychain::NoError)
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

void KeychainPasswordStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setKey(key);
    waitFor(job);
}
