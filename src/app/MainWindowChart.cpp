// The main window's chart operation: the chart window filled with the ticked
// results of the current object line.
#include "TMainUniZQMForm.h"

#include "BrowseController.h"
#include "ChartData.h"
#include "TWykresForm.h"

#include <QTabWidget>

void TMainUniZQMForm::actChartExecute() {
    auto* wykres = findChild<TWykresForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!wykres || !browse)
        return; // no chart window, or no views after a failed start-up
    wykres->numerChart = PageControl1->currentIndex();
    wykres->clearSeries();

    // The current line of the object view; with none the chart is empty.
    const GridModel* objects = browse->FDQObiekty();
    const int row = browse->currentObjectRow();
    auto field = [&](const char* name) {
        return row < 0 ? QString() : objects->fieldValue(row, name).toString();
    };
    wykres->setChartTitle(chartTitle(field("NAZWA_DEV"), field("OPIS"), field("NAZWAGATUNKU")));
    const int idob = row < 0 ? 0 : objects->fieldInt(row, "IDOB");
    wykres->addPoints(loadTickedResults(database.database(), idob));
    wykres->setLegendTexts(DesignedLexicon1.GetItem(6), DesignedLexicon1.GetItem(11));
    wykres->RescaleAxis();
    wykres->exec();
}
