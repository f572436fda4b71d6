// End to end through the serial backend: the meter simulator runs as its own
// process on a pseudo-terminal, the owner-details window uploads a logo and
// the four printout lines at real line speed, and the bytes that reached the
// meter (its command log) are compared with what the window should send.
#include "DevTextEncoding.h"
#include "LogoBitmap.h"
#include "MeterLink.h"
#include "TInfoForm.h"
#include "TLogoZQMForm.h"
#include "TProgresForm.h"
#include "drivers/SerialDriver.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Starts the simulator program with a fixed seed and a command log, reads its port from standard
// output, and connects a real serial link to it.
class CustomiseMetersimTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        logPath = dir.filePath(QStringLiteral("commands.log"));
        sim.setProgram(QStringLiteral(ZQM_BIN_DIR "/metersim"));
        sim.setArguments({QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--size"),
                          QStringLiteral("20"), QStringLiteral("--printer-delay"),
                          QStringLiteral("300"), QStringLiteral("--log"), logPath});
        sim.start();
        ASSERT_TRUE(sim.waitForStarted(5000)) << sim.errorString().toStdString();
        QByteArray out;
        // Output can arrive in pieces, so reading continues until the marker and the newline that
        // ends its line have both arrived.
        while (!out.contains("ZQM_SERIAL_PORTS=") || !out.endsWith('\n')) {
            ASSERT_TRUE(sim.waitForReadyRead(5000)) << "metersim printed no port";
            out += sim.readAllStandardOutput();
        }
        const int at = out.indexOf("ZQM_SERIAL_PORTS=");
        // 17 is the length of "ZQM_SERIAL_PORTS="; the rest of that line becomes the environment
        // variable, which TearDown removes.
        qputenv("ZQM_SERIAL_PORTS", out.mid(at + 17, out.indexOf('\n', at) - at - 17));

        link.createLink(std::make_shared<SerialDriver>());
        // The clock is real, so there is nothing to advance while the upload waits.
        link.processMessages = [] {};
        parts.meter = &link;
        parts.progress = &progress;
        parts.info = &info;
        parts.languageIndex = [this] { return language; };
        parts.lexiconItem = [](int n) { return QStringLiteral("item %1").arg(n); };
        parts.showMessage = [this](const QString& m) { told.append(m); };

        // Confirms the information window whenever it shows, so that the upload is never left
        // waiting on it.
        infoCloser.setInterval(10);
        QObject::connect(&infoCloser, &QTimer::timeout, [this] {
            if (info.isVisible())
                info.BitBtn1->click();
        });
        infoCloser.start();
    }
    void TearDown() override {
        // The link is freed before the simulator is stopped and while the port still exists.
        link.freeLink();
        qunsetenv("ZQM_SERIAL_PORTS");
        sim.terminate();
        sim.waitForFinished(5000);
    }

    // Commands the meter received, identification left out.
    QList<QByteArray> received() {
        // The log holds one received command per line, hex-encoded.
        QFile f(logPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> out;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty() && QByteArray::fromHex(line) != QByteArray("I\r"))
                out.append(QByteArray::fromHex(line));
        return out;
    }

    QTemporaryDir dir;
    QString logPath;
    QProcess sim;
    MeterLink link; // real time
    TProgresForm progress;
    TInfoForm info;
    MeterUploadParts parts;
    QTimer infoCloser;
    int language = 1;
    QStringList told;
};
} // namespace

TEST_F(CustomiseMetersimTest, LogoAndFourLinesReachTheMeter) {
    // A black bar across the top and a blue ellipse on a transparent background, so the logo has
    // both solid and thin shapes.
    QImage picture(300, 80, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.fillRect(0, 0, 300, 8, Qt::black);
        p.setPen(QPen(Qt::darkBlue, 6));
        p.drawEllipse(40, 14, 220, 56);
    }
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(path));

    TLogoZQMForm form;
    form.setParts(parts);
    ASSERT_TRUE(form.LoadLogoPicture(path));
    const QByteArray stream = LogoBitmap::pack(form.bbm());
    // The packed stream must differ from 1800 zero bytes, so the drawing has reached the bitmap.
    EXPECT_NE(stream, QByteArray(1800, '\0'));

    EXPECT_EQ(form.BitBtn2Click(), UploadOutcome::Ok);
    // The logo upload is a header command, 45 block commands built from the same packed stream,
    // and a closing V2.
    QList<QByteArray> expected{QByteArray("U9\0\0\r", 5)};
    for (int b = 0; b < 45; ++b)
        expected.append(LogoBitmap::blockCommand(stream, b));
    expected.append("V2\r");
    // The log is compared as a whole, so any extra, missing or reordered command fails the test.
    EXPECT_EQ(received(), expected);

    // The third line is left empty, so an empty line must still be sent, padded.
    const QStringList lines{QStringLiteral("Gospodarstwo Żółty Łan"),
                            QStringLiteral("ul. Polna 1, 00-950 Warszawa"), QString(),
                            QStringLiteral("tel. +48 22 123 45 67")};
    for (int i = 0; i < 4; ++i)
        (i == 0   ? form.Edit1
         : i == 1 ? form.Edit2
         : i == 2 ? form.Edit3
                  : form.Edit4)
            ->setText(lines[i]);
    EXPECT_EQ(form.BitBtn3Click(), UploadOutcome::Ok);
    expected.append(QByteArray("U8\0\0\r", 5));
    for (int i = 0; i < 4; ++i) {
        // Each line command is a fixed prefix, a byte counting up by one from 0x65, two more fixed
        // bytes, and the encoded text cut to 38 bytes: 2 + 1 + 2 + 38 = 43. Shorter text is padded
        // with zero bytes to 43.
        QByteArray c = QByteArray("F\0", 2) + char(0x65 + i) + QByteArray("\0\x80", 2) +
                       EncodeDevText(lines[i], 1).left(38);
        expected.append(c + QByteArray(43 - c.size(), '\0'));
    }
    EXPECT_EQ(received(), expected);
    // Index 47 is the U8 header after the 47 logo commands, so 48 is the first line's command.
    // This checks the encoded accented text byte for byte.
    EXPECT_TRUE(expected[47 + 1].contains(QByteArray("\xBD\xA2\x88ty \x9D"
                                                     "an")));
    // The success label is showing and no message was given to the user.
    EXPECT_TRUE(progress.LabelOK->isVisibleTo(&progress));
    EXPECT_TRUE(told.isEmpty());
}
