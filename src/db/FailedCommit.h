#pragma once
// What is left after a commit the engine refused.
//
// When the commit of a transaction fails (an I/O error, a commit trigger),
// the engine keeps the transaction open, with its row locks, and waits for
// the client to roll it back. Qt's Firebird driver forgets the transaction's
// handle at that point, so nothing can end it any more: it would hold its
// rows until the program ends, and every later write of one of those rows
// would wait for it for ever (transactions wait for each other, see
// WriteConflict.h). Closing the connection does not end it either: the
// engine refuses to detach an attachment with an open transaction.
//
// dropLostTransaction gives the connection a new attachment and ends the
// old one through the engine's monitoring tables (deleting its row in
// MON$ATTACHMENTS), which rolls back what it held. Queries still open on the
// connection are lost with it.
#include <QSqlDatabase>

// Returns false when the connection could not be opened again (then its
// lastError says why).
bool dropLostTransaction(QSqlDatabase& db);
