// The logo upload and removal against the simulated meter: the blocks, the
// retries, the printer step with its 60-second wait on the test clock, and
// the refusals before anything is sent.
#include "LogoBitmap.h"
#include "LogoUpload.h"
#include "UploadFixture.h"

namespace {
// The same five bytes as LogoBitmap::openingCommand. It goes out before the blocks of an upload
// and before the printer command of a removal.
const QByteArray kOpening("U9\0\0\r", 5);

// Returns the converted one-bit logo, so the tests pass the same kind of image the window holds.
QImage logoWithBlackPixels(std::initializer_list<QPoint> points) {
    QImage img(256, 56, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (const QPoint& p : points)
        img.setPixel(p, qRgb(0, 0, 0));
    return LogoBitmap::fromPicture(img);
}
} // namespace

using LogoUploadTest = UploadTest;

// Pixels (0,0) and (0,8) land in bytes 1 and 2 of block 0 and (1,0) in byte 8; (255,55) lands in
// byte 1792, inside block 44.
TEST_F(LogoUploadTest, UploadSendsTheStreamInFortyFiveBlocks) {
    addMeter();
    const QImage logo = logoWithBlackPixels({{0, 0}, {0, 8}, {1, 0}, {255, 55}});
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logo), UploadOutcome::Ok);

    const QList<QByteArray> sent = uploads();
    // The opening, 45 blocks, then "V2" for the printer step; nothing is resent when every block
    // is acknowledged.
    ASSERT_EQ(sent.size(), 1 + 45 + 1);
    EXPECT_EQ(sent.first(), kOpening);
    const QByteArray stream = LogoBitmap::pack(logo);
    for (int b = 0; b < 45; ++b) {
        const int offset = 40 * b;
        // The offset 40 * b split into its low and high byte.
        EXPECT_EQ(sent[1 + b], QByteArray("P\x03", 2) + char(offset & 0xFF) + char(offset >> 8) +
                                   stream.mid(offset, 40))
            << "block " << b;
    }
    EXPECT_EQ(sent.last(), QByteArray("V2\r"));
    // What the meter holds: exactly the four pixels.
    QByteArray expected(1800, '\0');
    expected[1] = char(0x80);
    expected[2] = char(0x80);
    expected[8] = char(0x80);
    expected[1792] = char(0x01);
    EXPECT_EQ(meter->logo(), expected);
    // After the printer step the dialog shows lexicon item 12. Status LabelOK and a hidden bar
    // mark a clean end.
    EXPECT_TRUE(meter->logoPrinted());
    EXPECT_EQ(dialogs, QStringList{"lexicon item 12"});
    EXPECT_EQ(statusLines(), QStringList{"LabelOK"});
    EXPECT_FALSE(progress.isVisible());
}

// Even an all-white logo sends all 45 blocks, each with 40 zero bytes; no block is skipped for
// being empty.
TEST_F(LogoUploadTest, AllWhiteLogoSendsZeroBlocks) {
    addMeter();
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logoWithBlackPixels({})), UploadOutcome::Ok);
    const QList<QByteArray> sent = uploads();
    ASSERT_EQ(sent.size(), 47);
    for (int b = 0; b < 45; ++b)
        EXPECT_EQ(sent[1 + b].mid(4), QByteArray(40, '\0')) << b;
}

// "first=8" hits the eighth "P" command, block 7 at offset 280. After its third refusal the upload
// stops: blocks 8 to 44 and the printer step are never sent.
TEST_F(LogoUploadTest, Block7RefusedThreeTimesEndsTheUpload) {
    addMeter();
    addFaults("refuse cmd=P first=8 times=3");
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logoWithBlackPixels({{5, 5}})),
              UploadOutcome::TransferError);
    const QList<QByteArray> sent = uploads();
    ASSERT_EQ(sent.size(), 1 + 7 + 3); // blocks 0..6, block 7 three times
    for (int i = 8; i < 11; ++i)
        EXPECT_EQ(sent[i].left(4), QByteArray("P\x03\x18\x01", 4)); // offset 280
    EXPECT_TRUE(dialogs.isEmpty());                                 // no printer step
    EXPECT_FALSE(meter->logoPrinted());
    EXPECT_EQ(statusLines(), QStringList{"LabError"});
}

// Silence on the third "P", twice, sends block 2 three times, adding two commands to the usual 47.
TEST_F(LogoUploadTest, BlockAcceptedAtTheThirdSend) {
    addMeter();
    addFaults("silence cmd=P first=3 times=2");
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logoWithBlackPixels({})), UploadOutcome::Ok);
    EXPECT_EQ(uploads().size(), 1 + 45 + 2 + 1);
}

// The test clock moves only while the upload waits, so the 60-second limit is measured without
// real time passing. The upper bound keeps the wait from running far past the limit.
TEST_F(LogoUploadTest, PrinterSilentForSixtySeconds) {
    addMeter();
    // "V2" is acknowledged, the second "*" never comes.
    addFaults("cut cmd=V at=1");
    const qint64 start = clock.nowMs();
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logoWithBlackPixels({})),
              UploadOutcome::TransferError);
    const qint64 waited = clock.nowMs() - start;
    EXPECT_GT(waited, 60'000);
    EXPECT_LT(waited, 66'000);
    EXPECT_EQ(statusLines(), QStringList{"LabError"});
    // The bar ran 0..100 over and over while waiting.
    EXPECT_GE(bars.count(100), 100);
    EXPECT_GE(bars.count(0), 100);
}

TEST_F(LogoUploadTest, PrinterStepFailures) {
    const struct {
        const char* faults;
        UploadOutcome outcome;
    } cases[] = {
        {"refuse cmd=V", UploadOutcome::TransferError},  // neither reply is "*"
        {"silence cmd=V", UploadOutcome::TransferError}, // no first reply
        {"", UploadOutcome::Ok},
    };
    // Each case gets a new driver and link, so faults from the case before do not carry over.
    // Button1Click goes through the same printer step as the upload.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faults);
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        addMeter();
        addFaults(c.faults);
        EXPECT_EQ(LogoUpload(parts).Button1Click(), c.outcome);
    }
}

TEST_F(LogoUploadTest, RemovalSendsOnlyTheOpeningAndV1) {
    addMeter();
    // Block 0 is preloaded with 0x55, so the removal can be seen to clear the stored logo.
    meter->receive(QByteArray("P\x03\0\0", 4) + QByteArray(40, '\x55'));
    const int before = int(meter->commands().size());
    EXPECT_EQ(LogoUpload(parts).Button1Click(), UploadOutcome::Ok);
    // A removal sends "I\r", then the opening and "V1", and no blocks.
    EXPECT_EQ(meter->commands().mid(before),
              (QList<QByteArray>{"I\r", kOpening, QByteArray("V1\r")}));
    EXPECT_EQ(meter->logo(), QByteArray(1800, '\0'));
    EXPECT_EQ(dialogs, QStringList{"lexicon item 12"});
    EXPECT_EQ(statusLines(), QStringList{"LabelOK"});

    // Opening refused: no printer step.
    addFaults("refuse cmd=U");
    dialogs.clear();
    // With the opening refused the removal ends there, so there is no printer dialog.
    EXPECT_EQ(LogoUpload(parts).Button1Click(), UploadOutcome::TransferError);
    EXPECT_EQ(meter->commands().last(), kOpening);
    EXPECT_TRUE(dialogs.isEmpty());
}

// An empty image ends the click before the driver is even opened.
TEST_F(LogoUploadTest, NoPictureIsRefusedBeforeAnythingIsSent) {
    addMeter();
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(QImage()), UploadOutcome::NoPicture);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("No logo picture")));
    EXPECT_TRUE(meter->commands().isEmpty());
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(driver->calls().filter(QStringLiteral("Open")).isEmpty());
}

// While one exchange holds the link, no other starts: each upload refuses
// with a message and sends nothing.
TEST_F(LogoUploadTest, SecondExchangeIsRefusedWhileOneRuns) {
    addMeter();
    // The held guard marks an exchange in progress, and both buttons must see it and refuse.
    MeterLink::ExchangeGuard running(link);
    ASSERT_TRUE(running.acquired());
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logoWithBlackPixels({})), UploadOutcome::Busy);
    EXPECT_EQ(LogoUpload(parts).Button1Click(), UploadOutcome::Busy);
    EXPECT_EQ(told.size(), 2);
    EXPECT_TRUE(meter->commands().isEmpty());
    EXPECT_FALSE(progress.isVisible());
    // A second guard on the same link fails to acquire while the first one lives: one holder at a
    // time.
    MeterLink::ExchangeGuard second(link);
    EXPECT_FALSE(second.acquired());
}

// Without addMeter no device answers, so the upload ends with LabNodevice and shows no dialog.
TEST_F(LogoUploadTest, NoMeter) {
    EXPECT_EQ(LogoUpload(parts).BitBtn2Click(logoWithBlackPixels({})), UploadOutcome::NoDevice);
    EXPECT_EQ(statusLines(), QStringList{"LabNodevice"});
    EXPECT_TRUE(dialogs.isEmpty());
}
