#pragma once
// Two of the program's own transactions changing the same row at once: the
// import's writer (its own attachment, on its own thread, one transaction per
// measurement list) and the user's ticks, deletions and renames on the main
// window's connection, which keeps working while a download runs.
//
// Qt's Firebird driver starts every transaction with the engine's defaults,
// concurrency (snapshot) and wait, and cannot be asked for others. So the
// second writer of a row waits until the first one's transaction ends; when
// it committed, the engine answers "deadlock - update conflicts with
// concurrent update" (SQLCODE -913), because the waiting transaction's
// snapshot cannot see the new row version. The same answer comes for a true
// deadlock, when each of two transactions waits for the other. Either way
// nothing is wrong with the data: the change is made again in a new
// transaction, which sees what the other one committed. Procedures does that
// for every write, a bounded number of times, then reports the conflict.
//
// Several computers on one server database meet a third case. Each procedure
// looks for its row and inserts it when absent; two writers storing the same
// row at once both find nothing, and the second insert meets the first one's
// key in the unique index that makes "the same row" unique (schema.sql). It
// waits for the first transaction; once that has committed the engine refuses
// the insert as a duplicate (SQLCODE -803). Made again in a new transaction,
// the procedure then finds the row the other one stored and updates it: the
// row stays single and nothing is lost. Only the procedures' own inserts can
// meet a unique index (no edit of the program changes a key), so a duplicate
// is always this race and is treated as a conflict.
#include <QSqlError>

namespace WriteConflict {

// How many times a write is tried in all before the conflict is reported.
inline constexpr int Attempts = 10;

// Whether the engine refused a statement because another transaction held
// or had changed the same row: an update conflict, a deadlock, a lock
// conflict (a transaction in no-wait mode, or a lock time-out), or a
// duplicate in a unique index stored by another transaction.
bool isConflict(const QSqlError& error);

// Waits before try number `attempt` + 1 (attempt counts the failed tries,
// from 1): a little longer each time, so that of two transactions in a
// deadlock the one chosen to fail lets the other finish first.
void pauseAfter(int attempt);

} // namespace WriteConflict
