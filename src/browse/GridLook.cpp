/*
 * Gives each browse grid its look and its read-only, whole-row behaviour. apply() runs once per
 * grid, applyColumns() after the model is set, and showSort() after each title click to mirror a
 * TitleSort in the header arrow.
 */
#include "GridLook.h"

#include "TahomaFont.h"
#include "TickDelegate.h"
#include "TitleSort.h"

#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

namespace GridLook {

void apply(QTableView* grid) {
    TahomaFont::ensure(); // the column widths assume its metrics
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(FontPixels);
    grid->setFont(font);

    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Header clicks are handled by the controller rather than by the view.
    grid->setSortingEnabled(false); // the views sort, through their SQL
    grid->setShowGrid(true);
    grid->setWordWrap(true);
    grid->setCornerButtonEnabled(false);

    // The selected row looks the same whether or not the grid has the focus.
    QPalette palette = grid->palette();
    // The Active highlight colours are copied into the Inactive group.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid->setPalette(palette);

    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    // Lowers the minimum so that RowHeight can be smaller than the default.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(RowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* titles = grid->horizontalHeader();
    titles->setFont(font);
    titles->setMinimumSectionSize(8); // the tick columns are narrower than the default minimum
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    titles->setStretchLastSection(false);
    titles->setSortIndicatorShown(true);
    // Column -1 shows no arrow until the first sort.
    titles->setSortIndicator(-1, Qt::AscendingOrder);
    titles->setFixedHeight(RowHeight);
}

void applyColumns(QTableView* grid, const QList<GridColumn>& columns) {
    for (int i = 0; i < columns.size(); ++i) {
        grid->setColumnWidth(i, columns.at(i).width);
        // Tick columns get a TickDelegate parented to the grid. Every other column goes back to
        // the default delegate.
        if (jvdbGrHresultsCheckIfBooleanField(columns.at(i)))
            grid->setItemDelegateForColumn(i, new TickDelegate(grid));
        else
            grid->setItemDelegateForColumn(i, nullptr);
    }
}

// Only the header's display changes; the data is not re-sorted here.
void showSort(QTableView* grid, const TitleSort& sort) {
    grid->horizontalHeader()->setSortIndicator(
        sort.column(), sort.ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace GridLook
