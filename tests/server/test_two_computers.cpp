// Two computers on one database, each with its own connection and views
// (with the embedded engine: two attachments of one process; through
// scripts/test-server.sh: two connections to the server). What one of them
// ticks, deletes or renames, the other sees when it next reopens its views;
// deleting what the other has just deleted is no error.
#include "BrowseFixture.h"

#include <QSqlQuery>

namespace {

class TwoComputers : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        otherDb.open(tdb.target());
        otherDb.openTables();
        otherWindow = std::make_unique<QWidget>();
        otherWindow->resize(1500, 700);
        auto* layout = new QHBoxLayout(otherWindow.get());
        otherObjects = new QTableView(otherWindow.get());
        otherResults = new QTableView(otherWindow.get());
        layout->addWidget(otherObjects);
        layout->addWidget(otherResults);
        other = std::make_unique<BrowseController>(otherObjects, otherResults, otherDb, pyt.get(),
                                                   editName.get(), info.get());
        otherWindow->show();
    }
    void TearDown() override {
        other.reset();
        otherWindow.reset();
        otherDb.close();
        BrowseFixture::TearDown();
    }

    ZqmDatabase otherDb;
    std::unique_ptr<QWidget> otherWindow;
    QTableView* otherObjects = nullptr;
    QTableView* otherResults = nullptr;
    std::unique_ptr<BrowseController> other;
};

} // namespace

TEST_F(TwoComputers, TicksDeletionsAndRenamesAreSeenAtTheNextReopening) {
    addLine(1, "ALFA", 1, "Wheat", {{at(1, 8)}, {at(2, 8)}});
    addLine(2, "BETA", 1, "Wheat", {{at(3, 8)}});
    controller->ReopenObiekty();
    other->ReopenObiekty();
    ASSERT_EQ(otherObjects->model()->rowCount(), 2);
    ASSERT_EQ(otherResults->model()->rowCount(), 2);
    ASSERT_FALSE(ticked(otherResults, 0));

    // This computer ticks the first result of ALFA and renames BETA.
    clickCell(results, 0, 0);
    ASSERT_TRUE(ticked(results, 0));
    const int betaObject = tdb.committedInt("select IDOB from OBIEKTY where NAZWA_DEV = 'BETA'");
    tdb.procedures().renameSupplier(betaObject, "Mill Beta");

    other->ReopenObiekty();
    EXPECT_TRUE(ticked(otherResults, 0));
    EXPECT_FALSE(ticked(otherResults, 1));
    QStringList opis;
    for (int r = 0; r < otherObjects->model()->rowCount(); ++r)
        opis << other->FDQObiekty()->fieldValue(r, "OPIS").toString();
    EXPECT_TRUE(opis.contains("Mill Beta")) << opis.join(',').toStdString();

    // The other computer deletes the line ALFA (its current line).
    answerOk();
    other->actDelObjectExecute();
    EXPECT_EQ(otherObjects->model()->rowCount(), 1);
    controller->ReopenObiekty();
    EXPECT_EQ(objects->model()->rowCount(), 1);
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI"), 1);
}

// Both computers show a line; one deletes it, then the other, whose view
// still shows it, deletes it too: no error, and its view follows.
TEST_F(TwoComputers, DeletingALineTheOtherHasJustDeletedIsNoError) {
    addLine(1, "ALFA", 1, "Wheat", {{at(1, 8)}, {at(2, 8)}});
    addLine(2, "BETA", 1, "Wheat", {{at(3, 8)}});
    controller->ReopenObiekty();
    other->ReopenObiekty();
    QStringList errors;
    controller->setErrorSink([&](const QString& m) { errors << m; });
    other->setErrorSink([&](const QString& m) { errors << m; });

    answerOk();
    other->actDelObjectExecute();
    ASSERT_EQ(otherObjects->model()->rowCount(), 1);

    answerOk();
    controller->actDelObjectExecute(); // the same line, already gone
    EXPECT_EQ(dialogsSeen, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(objects->model()->rowCount(), 1);
    EXPECT_EQ(tdb.committedInt("select count(*) from GATUNKI"), 1);

    // Ticked results deleted on both sides, the same way.
    clickTitle(otherResults, 0);
    clickTitle(results, 0);
    answerOk();
    other->actDelRekordExecute();
    answerOk();
    controller->actDelRekordExecute();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(tdb.committedInt("select count(*) from WYNIKI"), 0);
    EXPECT_EQ(results->model()->rowCount(), 0);
}
