// Printout text lines: the "U8" opening, four 43-byte "F" commands in the
// meter's character set of the language at the moment of sending, retries,
// and stopping at the first refused line.
#include "PrintoutText.h"
#include "TextLinesUpload.h"
#include "UploadFixture.h"

namespace {
// The frame is "F", NUL, the line number byte, NUL, 0x80, then the field padded with NUL to 43
// bytes, so the field gets at most 43 - 5 = 38 bytes.
QByteArray lineCommand(int number, const QByteArray& field) {
    QByteArray c = QByteArray("F\0", 2) + char(number) + QByteArray("\0\x80", 2) + field;
    return c + QByteArray(43 - c.size(), '\0');
}
// The opening goes out once, before the four line commands.
const QByteArray kOpening("U8\0\0\r", 5);
using Lines = std::array<QString, 4>;
} // namespace

using TextLinesTest = UploadTest;

TEST_F(TextLinesTest, FourLinesAcceptedAtTheFirstSend) {
    addMeter();
    const Lines lines{QStringLiteral("Jan Nowak"), QStringLiteral("ul. Polna 1"),
                      QStringLiteral("00-950 Warszawa"), QStringLiteral("tel. 22 123 45 67")};
    EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click(lines), UploadOutcome::Ok);
    EXPECT_EQ(uploads(), (QList<QByteArray>{kOpening, lineCommand(0x65, "Jan Nowak"),
                                            lineCommand(0x66, "ul. Polna 1"),
                                            lineCommand(0x67, "00-950 Warszawa"),
                                            lineCommand(0x68, "tel. 22 123 45 67")}));
    for (const QByteArray& c : uploads().mid(1))
        EXPECT_EQ(c.size(), 43);
    EXPECT_EQ(meter->textLines()[3], QByteArray("tel. 22 123 45 67"));
    EXPECT_EQ(statusLines(), QStringList{"LabelOK"});
    EXPECT_FALSE(progress.isVisible());
}

// processMessages runs while the upload waits. Each call records the status lines and moves the
// clock 50 µs, so the last record is the one taken as the final line went out.
TEST_F(TextLinesTest, SearchingStaysUpDuringTheUpload) {
    addMeter();
    QStringList seen;
    parts.processMessages = [&] {
        seen = statusLines();
        clock.advanceUs(50);
    };
    EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click({}), UploadOutcome::Ok);
    EXPECT_EQ(seen, QStringList{"LabSearch"}); // as the last line went out
}

TEST_F(TextLinesTest, RefusedLineStopsTheUpload) {
    addMeter();
    addFaults("refuse cmd=F first=2 times=3");
    const Lines lines{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                      QStringLiteral("four")};
    EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click(lines), UploadOutcome::TransferError);
    EXPECT_EQ(uploads(),
              (QList<QByteArray>{kOpening, lineCommand(0x65, "one"), lineCommand(0x66, "two"),
                                 lineCommand(0x66, "two"), lineCommand(0x66, "two")}));
    EXPECT_EQ(statusLines(), QStringList{"LabError"});
}

TEST_F(TextLinesTest, LineAcceptedAtTheThirdSendGoesOn) {
    addMeter();
    addFaults("silence cmd=F first=1 times=2");
    EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click({}), UploadOutcome::Ok);
    EXPECT_EQ(uploads().size(), 1 + 3 + 3);
}

// Whether the opening is refused or unanswered, the upload ends before any "F" command.
TEST_F(TextLinesTest, OpeningNotAcceptedSendsNoLine) {
    for (const char* fault : {"refuse cmd=U", "silence cmd=U"}) {
        SCOPED_TRACE(fault);
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        addMeter();
        addFaults(fault);
        EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click({}), UploadOutcome::TransferError);
        EXPECT_EQ(uploads(), QList<QByteArray>{kOpening});
        EXPECT_EQ(statusLines(), QStringList{"LabError"});
    }
}

// The language index picks the meter's character set, so the same text can give different bytes,
// and even a different length, in each language.
TEST_F(TextLinesTest, LineBytes) {
    const struct {
        const char16_t* text;
        int language;
        QByteArray field;
    } cases[] = {
        {u"", 0, QByteArray()},
        {u"Żółty", 1, QByteArray("\xBD\xA2\x88ty")},
        {u"Żółty", 0, QByteArray("\xA2ty")},
        {u"Ёжик", 5, QByteArray("\xA6\xA8\xAA")},
        // 39 characters: the first 38 are sent.
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc", 0,
         QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        addMeter();
        languageIndex = c.language;
        const Lines lines{QString::fromUtf16(c.text), QString(), QString(), QString()};
        EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click(lines), UploadOutcome::Ok);
        ASSERT_EQ(uploads().size(), 5);
        EXPECT_EQ(uploads()[1], lineCommand(0x65, c.field));
    }
    // The empty line: "F", 0x00, 0x65, 0x00, 0x80 and 38 NUL bytes.
    EXPECT_EQ(PrintoutText::lineCommand({}, 0x65),
              QByteArray("F\0\x65\0\x80", 5) + QByteArray(38, '\0'));
}

TEST_F(TextLinesTest, LanguageAtTheMomentOfSending) {
    addMeter();
    int asked = 0;
    // The language changes between line 1 and line 2.
    parts.languageIndex = [&] { return asked++ == 0 ? 1 : 0; };
    const Lines lines{QStringLiteral("ż"), QStringLiteral("żó"), QString(), QString()};
    EXPECT_EQ(TextLinesUpload(parts).BitBtn3Click(lines), UploadOutcome::Ok);
    EXPECT_EQ(uploads()[1], lineCommand(0x65, "\xBE"));
    EXPECT_EQ(uploads()[2], lineCommand(0x66, "\xA2"));
}
