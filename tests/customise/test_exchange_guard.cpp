// One exchange with the meter at a time: START refuses while an upload holds
// the link, and an upload refuses while the download runs.
#include "ImportFixture.h"
#include "SupplierUpload.h"
#include "TextLinesUpload.h"

TEST_F(ImportTest, UploadsAndStartRefuseEachOther) {
    MeterData data;
    data.objects = {simObject(1, "A", 2), simObject(2, "B", 2)};
    auto meter = addMeter(data);

    MeterUploadParts parts;
    parts.meter = &link;
    parts.progress = &progress;
    parts.info = &info;
    parts.clock = &clock;
    QStringList told;
    parts.showMessage = [&](const QString& m) { told.append(m); };

    // An upload pressed while the download lets window messages run.
    QList<UploadOutcome> during;
    duringMessages = [&] {
        during.append(SupplierUpload(parts).BitBtn3Click("NEW"));
        during.append(TextLinesUpload(parts).BitBtn3Click({}));
    };
    const auto r = runImport();
    EXPECT_EQ(r.outcome, MeterImport::Outcome::Imported);
    ASSERT_FALSE(during.isEmpty());
    for (UploadOutcome o : during)
        EXPECT_EQ(o, UploadOutcome::Busy);
    EXPECT_EQ(told.size(), during.size());
    for (const QByteArray& c : meter->commands())
        EXPECT_TRUE(c.startsWith('I') || c.startsWith('L') || c.startsWith('M'))
            << c.toHex().data();

    // START while an upload holds the link.
    duringMessages = nullptr;
    {
        MeterLink::ExchangeGuard upload(link);
        EXPECT_EQ(importer->ButtonConnectClick().outcome, MeterImport::Outcome::AlreadyRunning);
    }
    EXPECT_FALSE(link.exchangeBusy());
    EXPECT_EQ(runImport().outcome, MeterImport::Outcome::Imported);
}
