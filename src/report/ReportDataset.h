#pragma once
// A dataset a report design addresses by name ("frxDBObiekty"): records the
// engine walks from the first to the last, fields read from the current one.
// The program keeps the data open; the engine only moves through them.
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace report {

class ReportDataset {
public:
    explicit ReportDataset(QString name) : name_(std::move(name)) {}
    virtual ~ReportDataset() = default;
    ReportDataset(const ReportDataset&) = delete;
    ReportDataset& operator=(const ReportDataset&) = delete;

    const QString& name() const { return name_; }

    // Field names, upper case, as templates write them.
    virtual QStringList fieldNames() const = 0;
    // Moves to the first record; false when there is none. A dataset that
    // had to move back to it calls `onNext` as well, since its record changed.
    virtual bool first() = 0;
    // Moves to the next record; false past the last one. `onNext` is called
    // after every move onto a record.
    bool next() {
        if (!moveNext())
            return false;
        if (onNext)
            onNext();
        return true;
    }
    // A field of the current record; an invalid QVariant for an unknown
    // field or when there is no current record.
    virtual QVariant value(const QString& field) const = 0;

    // The next-record event (frxDBObiektyNext): called each time the engine
    // moves the dataset to its next record, not for the first one.
    std::function<void()> onNext;

protected:
    virtual bool moveNext() = 0;

private:
    QString name_;
};

// Over a query the program executes (and re-executes) itself.
class SqlReportDataset : public ReportDataset {
public:
    SqlReportDataset(QString name, QSqlQuery* query = nullptr)
        : ReportDataset(std::move(name)), query_(query) {}
    void setQuery(QSqlQuery* query) { query_ = query; }
    QSqlQuery* query() const { return query_; }

    QStringList fieldNames() const override;
    bool first() override;
    QVariant value(const QString& field) const override;

protected:
    bool moveNext() override;

private:
    QSqlQuery* query_;
    // Field names of the query as last opened, by position; read again by first().
    QStringList columns_;
};

// Rows held in memory: for tests, benchmarks and reports without a database
// (the chart's page).
class TableDataset : public ReportDataset {
public:
    // `fields` in the order of the values of each row.
    TableDataset(QString name, const QStringList& fields);
    void clear() {
        rows_.clear();
        current_ = -1;
    }
    void addRow(std::vector<QVariant> row) { rows_.push_back(std::move(row)); }
    int rowCount() const { return int(rows_.size()); }

    QStringList fieldNames() const override { return fields_; }
    bool first() override;
    QVariant value(const QString& field) const override;

protected:
    bool moveNext() override;

private:
    QStringList fields_;
    std::vector<std::vector<QVariant>> rows_;
    int current_ = -1;
};

} // namespace report
