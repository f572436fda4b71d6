/*
 * Implements two datasets: one reads a QSqlQuery the program runs itself, the other reads rows
 * held in vectors. Once first() has run, a field is looked up by the name as given and then
 * upper-cased. Both datasets call onNext from first() only when the rewind leaves a later record
 * or the end.
 */
#include "ReportDataset.h"

#include <QSqlField>
#include <QSqlRecord>

namespace report {

QStringList SqlReportDataset::fieldNames() const {
    QStringList names;
    if (!query_)
        return names;
    const QSqlRecord record = query_->record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i).toUpper();
    return names;
}

bool SqlReportDataset::first() {
    // columns_ is cleared even when the query is inactive, so value() then falls back to looking
    // the field up on the record directly.
    columns_.clear();
    if (!query_ || !query_->isActive())
        return false;
    const QSqlRecord record = query_->record();
    for (int i = 0; i < record.count(); ++i)
        columns_ << record.fieldName(i).toUpper();
    // The query is already on record 0, so nothing moves and onNext is not called.
    if (query_->at() == 0)
        return true;
    if (query_->at() == QSql::BeforeFirstRow)
        return query_->next();
    // Back from a later record: the record changed, as after a move forward.
    if (!query_->first())
        return false;
    if (onNext)
        onNext();
    return true;
}

bool SqlReportDataset::moveNext() {
    return query_ && query_->isActive() && query_->next();
}

QVariant SqlReportDataset::value(const QString& field) const {
    if (!query_ || !query_->isValid())
        return QVariant();
    if (columns_.isEmpty()) { // read before first(): look the field up directly
        const int index = query_->record().indexOf(field);
        return index < 0 ? QVariant() : query_->value(index);
    }
    // A dozen names: a plain search is quicker than hashing the name.
    qsizetype index = columns_.indexOf(field);
    if (index < 0)
        index = columns_.indexOf(field.toUpper());
    return index < 0 ? QVariant() : query_->value(int(index));
}

TableDataset::TableDataset(QString name, const QStringList& fields)
    : ReportDataset(std::move(name)) {
    for (const QString& f : fields)
        fields_ << f.toUpper();
}

bool TableDataset::first() {
    // A failed moveNext leaves current_ past the end (3 after 3 rows), so a rewind from there also
    // counts as moving back and calls onNext.
    const bool movedBack = current_ > 0;
    current_ = rows_.empty() ? -1 : 0;
    if (current_ == 0 && movedBack && onNext)
        onNext();
    return current_ == 0;
}

bool TableDataset::moveNext() {
    if (current_ < 0 || current_ + 1 >= int(rows_.size())) {
        // Every failure leaves current_ at rowCount, where value() returns an invalid QVariant.
        current_ = int(rows_.size());
        return false;
    }
    ++current_;
    return true;
}

QVariant TableDataset::value(const QString& field) const {
    if (current_ < 0 || current_ >= int(rows_.size()))
        return QVariant();
    qsizetype index = fields_.indexOf(field);
    if (index < 0)
        index = fields_.indexOf(field.toUpper());
    // A row shorter than the field list gives an invalid value for the fields it lacks.
    if (index < 0 || index >= qsizetype(rows_[current_].size()))
        return QVariant();
    return rows_[current_][index];
}

} // namespace report
