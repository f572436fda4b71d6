/*
 * Drives the object grid and the result grid, each backed by a GridModel that is filled from an
 * SQL view through ZqmDatabase. The object grid's current line decides the result view: its IDOB
 * key is bound as the object parameter, and moving to another line re-reads the results. Title
 * clicks ask a TitleSort for a direction, reopen the view with a sort clause and then look for the
 * former line by key. Tick-cell clicks, deletions and renames call stored procedures and then
 * re-read the affected view. Database failures arrive as DbError; guarded() hands them to
 * errorSink_ when one is set and otherwise lets them propagate.
 */
#include "BrowseController.h"

#include "GridLook.h"
#include "ModalResult.h"
#include "SortClause.h"
#include "SqlTexts.h"
#include "TFormEditName.h"
#include "TInfoForm.h"
#include "TPytForm.h"
#include "ZqmDatabase.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

namespace {

// The server's own message is preferred because it is the most specific; the driver's full text is
// used only when the database text is empty.
DbError viewError(const QSqlQuery& query, const QString& what) {
    QString detail = query.lastError().databaseText().trimmed();
    if (detail.isEmpty())
        detail = query.lastError().text().trimmed();
    return DbError(DbError::Reason::Statement,
                   BrowseController::tr("The %1 could not be opened: %2").arg(what, detail));
}

// The tick column of a grid's columns (the one field with the tick tag).
int tickColumn(const QList<GridColumn>& columns) {
    // The first matching column wins. Returning -1 means no valid clicked index can ever equal it,
    // so a grid without a tick column ignores every cell click.
    for (int i = 0; i < columns.size(); ++i)
        if (jvdbGrHresultsCheckIfBooleanField(columns.at(i)))
            return i;
    return -1;
}

// The mark a click on a tick cell gives: a ticked box (the text "1") is
// cleared, anything else becomes ticked, so the click always flips what the
// check box shows.
int flippedMark(int mark) {
    // Worked values: a mark of 1 gives 0, while 0 or 2 gives 1.
    return mark == 1 ? 0 : 1;
}

} // namespace

// Both models take this controller as their Qt parent, so they are deleted with it; the destructor
// only closes them.
BrowseController::BrowseController(QTableView* jvdbGrHobjects, QTableView* jvdbGrHresults,
                                   ZqmDatabase& database, TPytForm* pytForm,
                                   TFormEditName* formEditName, TInfoForm* infoForm,
                                   QObject* parent)
    : QObject(parent), objectGrid_(jvdbGrHobjects), resultGrid_(jvdbGrHresults),
      database_(database), pytForm_(pytForm), formEditName_(formEditName), infoForm_(infoForm),
      objects_(new GridModel(objectColumns(), this)),
      results_(new GridModel(resultColumns(), this)) {
    // Each grid is styled, given its model, and only then given its column widths. The header has
    // no sections until the model is set, so widths applied earlier would not reach any section.
    // The event filter is installed for language changes.
    for (auto [grid, model] :
         {std::pair{objectGrid_, objects_}, std::pair{resultGrid_, results_}}) {
        GridLook::apply(grid);
        grid->setModel(model);
        GridLook::applyColumns(grid, model->columns());
        grid->installEventFilter(this);
    }

    // This connection must come after setModel, because setModel gives the view a new selection
    // model. movingObjects_ keeps programmatic moves from re-reading the results, since the
    // callers do that themselves. A move that only changes the column is ignored.
    connect(objectGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (!movingObjects_ && current.row() != previous.row())
                    guarded([this] { FDQObiektyAfterScroll(); });
            });
    // Every click on a cell is a click, the second one of a double-click
    // too: the view reports that one only as doubleClicked (and reports no
    // doubleClicked when the model was reset between the two clicks, as
    // ticking an object line does, but a click instead).
    for (auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::doubleClicked}) {
        // The index is captured by reference, which is sound because guarded() runs the work
        // before the lambda returns.
        connect(objectGrid_, signal, this, [this](const QModelIndex& index) {
            guarded([&] { jvdbGrHobjectsCellClick(index); });
        });
        connect(resultGrid_, signal, this, [this](const QModelIndex& index) {
            guarded([&] { jvdbGrHresultsCellClick(index); });
        });
    }
    // A click on a header section starts a sort of that grid.
    connect(objectGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { objectTitleClicked(column); }); });
    connect(resultGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { resultTitleClicked(column); }); });
}

// The result view is closed before the object view, in the same order as closeViews().
BrowseController::~BrowseController() {
    closeViews();
}

// Without a sink, a DbError is not caught here and goes back to whoever called.
template <class Work> void BrowseController::guarded(Work&& work) {
    if (!errorSink_) {
        work();
        return;
    }
    try {
        work();
    } catch (const DbError& e) {
        errorSink_(e.message());
    }
}

// The grid's own model re-reads its translated titles. The event is still passed on, so the grid
// handles it as well.
bool BrowseController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        if (watched == objectGrid_)
            objects_->retranslate();
        else if (watched == resultGrid_)
            results_->retranslate();
    }
    return QObject::eventFilter(watched, event);
}

void BrowseController::closeViews() {
    results_->close();
    objects_->close();
}

// ---- Views ----------------------------------------------------------------

void BrowseController::openObjects(const QString& clause) {
    // The old query is released before the new one is prepared. If prepare or exec fails, the
    // object view stays closed and LastSortString[0] keeps the last clause that worked.
    objects_->close();
    QSqlQuery query(database_.database());
    const QString what = tr("object view");
    if (!query.prepare(objectViewSql(clause)))
        throw viewError(query, what);
    query.bindValue(QLatin1String(SqlTexts::ParamIdDev), database_.currentDeviceId());
    if (!query.exec())
        throw viewError(query, what);
    objects_->open(std::move(query));
    // Slot 0 holds the object view's clause and slot 2 holds the result view's clause.
    LastSortString[0] = clause;
}

// A clause that isGridClause rejects changes nothing and returns false. An empty clause reuses the
// last one. The first line becomes current, and its results are opened.
bool BrowseController::ReopenObiekty(const QString& clause) {
    if (!isGridClause(objectColumns(), clause))
        return false;
    const QString used = clause.isEmpty() ? LastSortString[0] : clause;
    openObjects(used);
    setCurrentRow(objectGrid_, 0);
    ReopenWyniki();
    return true;
}

// The results are those of objectLineKey(). That key is 0 when no object line is current.
bool BrowseController::ReopenWyniki(const QString& clause) {
    if (!isGridClause(resultColumns(), clause))
        return false;
    const QString used = clause.isEmpty() ? LastSortString[2] : clause;
    results_->close();
    QSqlQuery query(database_.database());
    const QString what = tr("result view");
    if (!query.prepare(resultViewSql(used)))
        throw viewError(query, what);
    query.bindValue(QLatin1String(SqlTexts::ParamIdObj), objectLineKey());
    if (!query.exec())
        throw viewError(query, what);
    results_->open(std::move(query));
    LastSortString[2] = used;
    setCurrentRow(resultGrid_, 0);
    return true;
}

// Re-reads the object view in its order and keeps its current line; when
// that line is gone the line now in its place becomes current. The result
// view follows the current line.
void BrowseController::refreshObiekty() {
    // The line is first found by its key across the whole re-read view. If the key is not found,
    // the old row number is used, clamped to the new row count. For example, old row 7 in a view
    // that now has 5 rows gives row 4. An empty view gives -1, which qMax turns into 0, and
    // setCurrentRow then clears the selection.
    const int oldRow = currentObjectRow();
    const int oldKey = objectLineKey();
    openObjects(LastSortString[0]);
    int row = -1;
    if (oldKey != 0) {
        for (int r = 0; objects_->fetchUpTo(r); ++r)
            if (objects_->fieldInt(r, "IDOB") == oldKey) {
                row = r;
                break;
            }
    }
    if (row < 0 && oldRow >= 0) {
        objects_->fetchUpTo(oldRow);
        row = qMin(oldRow, objects_->rowCount() - 1);
    }
    setCurrentRow(objectGrid_, qMax(row, 0));
    // The results are re-read only when the current key changed or the result view was closed.
    if (objectLineKey() != oldKey || !results_->isOpen())
        ReopenWyniki();
}

// movingObjects_ is raised around the move so that the currentRowChanged handler does nothing. The
// previous value is restored rather than cleared, which keeps nested calls correct. A row outside
// the model clears the selection.
void BrowseController::setCurrentRow(QTableView* grid, int row) {
    QItemSelectionModel* selection = grid->selectionModel();
    const bool wasMoving = movingObjects_;
    movingObjects_ = true;
    if (row >= 0 && row < grid->model()->rowCount())
        selection->setCurrentIndex(grid->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->clear();
    movingObjects_ = wasMoving;
}

// Returns -1 when there is no current index, or when the index lies past the rows the model now
// holds.
int BrowseController::currentObjectRow() const {
    const QModelIndex current = objectGrid_->selectionModel()->currentIndex();
    return current.isValid() && current.row() < objects_->rowCount() ? current.row() : -1;
}

int BrowseController::currentResultRow() const {
    const QModelIndex current = resultGrid_->selectionModel()->currentIndex();
    return current.isValid() && current.row() < results_->rowCount() ? current.row() : -1;
}

// 0 stands for "no line". Callers treat it as no object, and it is also bound as the parameter of
// the result view.
int BrowseController::objectLineKey() const {
    const int row = currentObjectRow();
    return row < 0 ? 0 : objects_->fieldInt(row, "IDOB");
}

void BrowseController::FDQObiektyAfterScroll() {
    ReopenWyniki();
}

// ---- Sorting ----------------------------------------------------------------

bool BrowseController::jvdbGrHobjectsUserSort(const QString& field, bool ascending) {
    // columnOfField and sortClause turn the field name into a clause. An empty clause means the
    // reopen is never attempted.
    const int column = columnOfField(objectColumns(), field);
    const QString clause = sortClause(objectColumns(), column, ascending);
    if (clause.isEmpty())
        return false; // the tick column (or no column of this grid) never sorts
    return ReopenObiekty(clause);
}

bool BrowseController::jvdbWynikiUserSort(const QString& field, bool ascending) {
    const int column = columnOfField(resultColumns(), field);
    const QString clause = sortClause(resultColumns(), column, ascending);
    if (clause.isEmpty())
        return false;
    return ReopenWyniki(clause);
}

// After a sort the reopened view stands on its first line; the grid then
// goes back to the line that was current before, when it is among the first
// rows (searching further would fetch a whole large view for it).
int BrowseController::findRow(GridModel* model, const char* keyField, int key) {
    // The search stops at the first row that cannot be fetched, or after 5000 rows, and returns -1
    // in both cases.
    constexpr int searchedRows = 5000;
    for (int r = 0; r < searchedRows && model->fetchUpTo(r); ++r)
        if (model->fieldInt(r, keyField) == key)
            return r;
    return -1;
}

// The request is accepted only after the reopen succeeded. If the reopen throws, neither accept
// nor showSort is reached. A row of 0 needs no move, because the reopen already made the first
// line current and opened its results.
void BrowseController::objectTitleClicked(int column) {
    if (column < 0 || column >= objectColumns().size())
        return;
    const int keyBefore = objectLineKey();
    const TitleSort::Request request = objectSort_.request(column);
    if (jvdbGrHobjectsUserSort(QLatin1String(objectColumns().at(column).field),
                               request.ascending)) {
        objectSort_.accept(request);
        const int row = keyBefore != 0 ? findRow(objects_, "IDOB", keyBefore) : -1;
        if (row > 0) {
            setCurrentRow(objectGrid_, row);
            ReopenWyniki();
        }
    }
    // The header arrow is set from objectSort_ on every click, so a rejected sort shows the
    // previous direction again.
    GridLook::showSort(objectGrid_, objectSort_);
}

// The current result is remembered by its IDWYN key, since its row number changes with the order.
void BrowseController::resultTitleClicked(int column) {
    if (column < 0 || column >= resultColumns().size())
        return;
    const int row = currentResultRow();
    const int keyBefore = row < 0 ? 0 : results_->fieldInt(row, "IDWYN");
    const TitleSort::Request request = resultSort_.request(column);
    const bool accepted =
        jvdbWynikiUserSort(QLatin1String(resultColumns().at(column).field), request.ascending);
    if (accepted) {
        resultSort_.accept(request);
        const int rowNow = keyBefore != 0 ? findRow(results_, "IDWYN", keyBefore) : -1;
        if (rowNow > 0)
            setCurrentRow(resultGrid_, rowNow);
    }
    GridLook::showSort(resultGrid_, resultSort_);
    // A click on the result grid's tick title has no sort clause; it goes on to select or deselect
    // all the results.
    jvdbGrHresultsTitleBtnClick(column);
}

// ---- Marking ----------------------------------------------------------------

void BrowseController::jvdbGrHobjectsCellClick(const QModelIndex& clicked) {
    // Only the tick cell of an existing row changes data.
    if (!clicked.isValid() || clicked.column() != tickColumn(objectColumns()) ||
        clicked.row() >= objects_->rowCount())
        return; // any other cell only selects its row
    const int row = clicked.row();
    // The object line's mark in REZI2 is flipped by the procedure. The whole view is then re-read,
    // keeping the current line.
    database_.procedures().tickObjectLine(objects_->fieldInt(row, "IDOB"),
                                          flippedMark(objects_->fieldInt(row, "REZI2")));
    refreshObiekty();
}

void BrowseController::jvdbGrHresultsCellClick(const QModelIndex& clicked) {
    if (!clicked.isValid() || clicked.column() != tickColumn(resultColumns()) ||
        clicked.row() >= results_->rowCount())
        return;
    const int row = clicked.row();
    const int mark = flippedMark(results_->fieldInt(row, "REZI1"));
    database_.procedures().tickResult(results_->fieldInt(row, "IDWYN"), mark);
    results_->setTick(row, mark); // shown at once, without re-reading the view
}

// The object key is taken from the current result row, or from the first row when none is current.
// It is 0 when the view is empty. FlSelect_WH picks the procedure's mode and flips only after the
// reopen succeeded, so consecutive clicks alternate.
void BrowseController::jvdbGrHresultsTitleBtnClick(int column) {
    if (column != tickColumn(resultColumns()))
        return;
    int row = currentResultRow();
    if (row < 0 && results_->rowCount() > 0)
        row = 0;
    const int iddx = row < 0 ? 0 : results_->fieldInt(row, "IDOB");
    database_.procedures().selectWyniki(iddx, FlSelect_WH ? 1 : 0);
    ReopenWyniki();
    FlSelect_WH = !FlSelect_WH;
}

void BrowseController::btnSelectDateClick(QDate from, QDate to) {
    // The range end is made exclusive: a range ending on day D is passed as ending on D+1. An
    // invalid start, or an end with no following day, changes nothing.
    const QDate dayAfter = to.addDays(1);
    if (!from.isValid() || !dayAfter.isValid())
        return;
    database_.procedures().selectDates(from, dayAfter);
    ReopenObiekty();
}

// ---- Deleting and renaming --------------------------------------------------

bool BrowseController::confirm(int numerKomunikatu) {
    // NumerKomunikatu chooses the question the dialog asks: 1 here for results, 2 for a whole
    // object line.
    pytForm_->NumerKomunikatu = numerKomunikatu;
    return pytForm_->exec() == mrOk;
}

void BrowseController::actDelRekordExecute() {
    if (!confirm(1))
        return;
    const int idobj = objectLineKey();
    if (idobj == 0)
        return;
    // The ticked results of the line, deleted by key in one transaction.
    QList<int> keys;
    {
        // The keys are read once, front to back, so a forward-only query is enough.
        QSqlQuery query(database_.database());
        query.setForwardOnly(true);
        const QString what = tr("list of marked records");
        if (!query.prepare(QLatin1String(SqlTexts::TickedResultKeys)))
            throw viewError(query, what);
        query.bindValue(QLatin1String(SqlTexts::ParamIdObj), idobj);
        if (!query.exec())
            throw viewError(query, what);
        while (query.next())
            keys.append(query.value(0).toInt());
    }
    // None left (another computer may just have deleted them): the view
    // follows the database all the same.
    if (!keys.isEmpty())
        database_.procedures().deleteResults(keys);
    ReopenWyniki();
}

// The question is asked only when there is a line to delete.
void BrowseController::actDelObjectExecute() {
    if (currentObjectRow() < 0)
        return;
    if (!confirm(2))
        return;
    // The species row goes with all its results, ticked or not.
    database_.procedures().deleteObjectLine(objectLineKey());
    refreshObiekty();
}

// The dialog opens at the cursor, prefilled with the current OPIS. The rename goes by IDOB_0, not
// IDOB, and then the object view is re-read.
void BrowseController::actSamplenameExecute(QPoint cursor) {
    const int row = currentObjectRow();
    if (row < 0)
        return;
    formEditName_->placeAt(cursor);
    formEditName_->Edit1->setText(objects_->fieldValue(row, "OPIS").toString());
    if (formEditName_->exec() != mrOk)
        return;
    const QString opis = formEditName_->Edit1->text();
    // A character outside the Basic Multilingual Plane counts once here, while QString::size()
    // would count it twice.
    const qsizetype length = opis.toUcs4().size(); // characters, as the column counts them
    if (length > OpisMaxLength) {
        infoForm_->DlgShow(tr("The supplier name is %1 characters long; at most %2 fit.\n"
                              "The name was not changed.")
                               .arg(length)
                               .arg(OpisMaxLength));
        return;
    }
    database_.procedures().renameSupplier(objects_->fieldInt(row, "IDOB_0"), opis);
    refreshObiekty();
}
