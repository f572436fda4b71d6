/*
 * Recovers a connection after a failed commit. It reads the connection's own attachment id,
 * reopens the connection, and then deletes the old attachment's monitoring row.
 */
#include "FailedCommit.h"

#include <QSqlQuery>
#include <QVariant>

bool dropLostTransaction(QSqlDatabase& db) {
    if (!db.isOpen())
        return false;
    QVariant attachment;
    {
        // Read before the close, since afterwards the connection is a new attachment; the scope
        // ends this query before the close.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE")) &&
            query.next())
            attachment = query.value(0);
    }
    db.close();
    if (!db.open())
        return false;
    if (attachment.isValid()) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = ?"));
        query.bindValue(0, attachment);
        query.exec(); // the engine may already have let it go
    }
    return true;
}
