// Supplier names: the entry filter, the "N" command, the duplicate test
// against the meter's list, the retries, and the status line of each ending.
#include "RefusingSerialDriver.h"
#include "SupplierName.h"
#include "SupplierUpload.h"
#include "UploadFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Only the number and the name are set; the other SimObject fields keep their defaults.
SimObject supplier(quint8 number, const QByteArray& name) {
    SimObject o;
    o.number = number;
    o.name = name;
    return o;
}
// Numbers the objects from 1 in the order given, which is the order of the meter's list.
MeterData holding(std::initializer_list<QByteArray> names) {
    MeterData d;
    quint8 n = 1;
    for (const QByteArray& name : names)
        d.objects.append(supplier(n++, name));
    return d;
}
// The expected "N" command: the name, NUL padding up to 23 bytes, then CR, 25 bytes for any name
// up to 23. For "AB" that is 1 + 2 + 21 + 1.
QByteArray nameCommand(const QByteArray& name) {
    return QByteArray("N") + name + QByteArray(23 - name.size(), '\0') + '\r';
}
} // namespace

// Letters outside ASCII, punctuation, tab and underscore are dropped, while spaces and digits
// stay, so "Farm-1" becomes "Farm1".
TEST(SupplierName, EntryFilterKeepsSpaceDigitsAndAsciiLetters) {
    const struct {
        const char16_t* typed;
        const char* kept;
    } cases[] = {
        {u"Müller 5", "Mller 5"},    {u"Farm-1", "Farm1"},       {u"A.B.", "AB"},
        {u"Żyto ŁAN 3", "yto AN 3"}, {u"tab\there_", "tabhere"}, {u"aZ09 ", "aZ09 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupplierName::filtered(QString::fromUtf16(c.typed)), QString::fromLatin1(c.kept));
}

// Names longer than 23 are cut to 23, so the frame stays 25 bytes.
TEST(SupplierName, CommandIsAlways25Bytes) {
    EXPECT_EQ(SupplierName::command("AB"), QByteArray("NAB") + QByteArray(21, '\0') + '\r');
    EXPECT_EQ(SupplierName::command(""), QByteArray("N") + QByteArray(23, '\0') + '\r');
    const QByteArray full = "ABCDEFGHIJKLMNOPQRSTUVW"; // 23
    EXPECT_EQ(SupplierName::command(full), QByteArray("N") + full + '\r');
    EXPECT_EQ(SupplierName::command(full + "XYZ"), QByteArray("N") + full + '\r');
    // A stored name longer than 23 characters is cut, as are characters the
    // meter cannot take.
    EXPECT_EQ(SupplierName::bytes(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), full);
    EXPECT_EQ(SupplierName::bytes(QStringLiteral("Müller-5")), QByteArray("Mller5"));
}

// Builds the reply to "L": each object's record back to back, closed by "*".
TEST(SupplierName, DuplicateTestAgainstTheObjectList) {
    auto list = [](std::initializer_list<QByteArray> names) {
        QByteArray reply;
        for (const auto& o : holding(names).objects)
            reply += o.record();
        return reply + '*';
    };
    EXPECT_TRUE(SupplierName::listHolds(list({"FARM 1"}), "farm 1"));
    EXPECT_TRUE(SupplierName::listHolds(list({"KOWALSKI", "FARM 1"}), "FARM 1"));
    // Names must match whole, not as a prefix, in either direction, so "FARM 12" and "FARM 1"
    // never match.
    EXPECT_FALSE(SupplierName::listHolds(list({"FARM 12"}), "FARM 1"));
    EXPECT_FALSE(SupplierName::listHolds(list({"FARM 1"}), "FARM 12"));
    // A list of only "*" holds nothing, not even the empty name.
    EXPECT_FALSE(SupplierName::listHolds("*", "FARM 1"));
    EXPECT_FALSE(SupplierName::listHolds("*", ""));
    // The name compared runs over all 24 bytes after the object byte.
    EXPECT_TRUE(
        SupplierName::listHolds(list({"ABCDEFGHIJKLMNOPQRSTUVWX"}), "abcdefghijklmnopqrstuvwx"));
    // Only ASCII letters fold: "@" (0x40) is not "`" (0x60).
    EXPECT_FALSE(SupplierName::listHolds(list({"A@"}), "a`"));
    // An empty name matches a record whose name field begins with NUL.
    EXPECT_TRUE(SupplierName::listHolds(list({"X", ""}), ""));
    // With only "X" on the list there is no record whose name begins with NUL, so the empty name
    // is not found.
    EXPECT_FALSE(SupplierName::listHolds(list({"X"}), ""));
}

using SupplierUploadTest = UploadTest;

// Each case builds a new driver and link. Together they cover prefix names both ways, the empty
// name and the 23-character maximum, each accepted because it is not on the meter.
TEST_F(SupplierUploadTest, NewNameIsSentAndAccepted) {
    const struct {
        QByteArray held;
        QByteArray typed;
    } cases[] = {
        {"FARM 12", "FARM 1"},
        {"FARM 1", "FARM 12"},
        {"X", ""},
        {"NOWAK", "ABCDEFGHIJKLMNOPQRSTUVW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        addMeter(holding({c.held}));
        EXPECT_EQ(SupplierUpload(parts).BitBtn3Click(c.typed), UploadOutcome::Ok);
        // Only "L" and one "N" go out: the list read and a single accepted send.
        EXPECT_EQ(uploads(), (QList<QByteArray>{"L\r", nameCommand(c.typed)}));
        EXPECT_EQ(statusLines(), QStringList{"LabelOK"});
        EXPECT_FALSE(progress.isVisible());
        EXPECT_TRUE(dialogs.isEmpty());
        // The simulated meter appends the accepted name as its last object.
        EXPECT_EQ(meter->data().objects.last().name, c.typed);
    }
}

// addMeter with no data answers "L" with only "*", so any name counts as new.
TEST_F(SupplierUploadTest, EmptyListOfOnlyTheStarComparesNothing) {
    addMeter();
    EXPECT_EQ(SupplierUpload(parts).BitBtn3Click("AB"), UploadOutcome::Ok);
    EXPECT_EQ(uploads(), (QList<QByteArray>{"L\r", nameCommand("AB")}));
}

// A case-folded match and an empty name held as empty are both refused after the list read. The
// refusal still waits at least 2000 ms on the test clock and leaves no status line.
TEST_F(SupplierUploadTest, NameOnTheMeterIsRefusedWithLexiconItem13) {
    const struct {
        QByteArray held;
        QByteArray typed;
    } cases[] = {{"FARM 1", "farm 1"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        addMeter(holding({"NOWAK", c.held}));
        dialogs.clear();
        const qint64 start = clock.nowMs();
        EXPECT_EQ(SupplierUpload(parts).BitBtn3Click(c.typed), UploadOutcome::Duplicate);
        EXPECT_EQ(uploads(), QList<QByteArray>{"L\r"}); // no "N"
        EXPECT_EQ(dialogs, QStringList{"lexicon item 13"});
        EXPECT_TRUE(statusLines().isEmpty());
        EXPECT_FALSE(progress.isVisible());
        EXPECT_GE(clock.nowMs() - start, 2000);
    }
}

// "nostar" drops the closing "*", so the list counts as incomplete and no name is sent.
TEST_F(SupplierUploadTest, IncompleteObjectListSendsNothingAndShowsNoError) {
    addMeter(holding({"NOWAK"}));
    addFaults("nostar cmd=L");
    const qint64 start = clock.nowMs();
    EXPECT_EQ(SupplierUpload(parts).BitBtn3Click("AB"), UploadOutcome::ListIncomplete);
    EXPECT_EQ(uploads(), QList<QByteArray>{"L\r"});
    // "Transferring Data" stays for the two seconds; no error line.
    EXPECT_EQ(statusLines(), QStringList{"LabImport"});
    EXPECT_FALSE(progress.isVisible());
    EXPECT_GE(clock.nowMs() - start, 2000);

    // No answer at all to "L": the same.
    meter->faults().clear();
    // The faults are cleared first, so the earlier "nostar" does not combine with the silence.
    addFaults("silence cmd=L");
    EXPECT_EQ(SupplierUpload(parts).BitBtn3Click("AB"), UploadOutcome::ListIncomplete);
    EXPECT_EQ(uploads().count(nameCommand("AB")), 0);
}

// At most three sends. One silent reply makes two sends and succeeds, two refusals make three and
// succeed, and refusing every time makes three and ends in LabError.
TEST_F(SupplierUploadTest, RetriesUntilAcceptedAtMostThreeSends) {
    const struct {
        const char* faults;
        int sends;
        UploadOutcome outcome;
        const char* line;
    } cases[] = {
        {"silence cmd=N first=1 times=1", 2, UploadOutcome::Ok, "LabelOK"},
        {"refuse cmd=N first=1 times=2", 3, UploadOutcome::Ok, "LabelOK"},
        {"refuse cmd=N", 3, UploadOutcome::TransferError, "LabError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faults);
        driver = std::make_shared<SimDriver>(&clock);
        link.createLink(driver);
        addMeter(holding({"NOWAK"}));
        addFaults(c.faults);
        EXPECT_EQ(SupplierUpload(parts).BitBtn3Click("AB"), c.outcome);
        EXPECT_EQ(uploads().count(nameCommand("AB")), c.sends);
        EXPECT_EQ(statusLines(), QStringList{QString::fromLatin1(c.line)});
    }
}

// Even with no meter the click takes at least 2000 ms, and no write reaches the driver.
TEST_F(SupplierUploadTest, NoMeterSendsNothing) {
    const qint64 start = clock.nowMs();
    EXPECT_EQ(SupplierUpload(parts).BitBtn3Click("AB"), UploadOutcome::NoDevice);
    EXPECT_EQ(statusLines(), QStringList{"LabNodevice"});
    EXPECT_FALSE(progress.isVisible());
    EXPECT_GE(clock.nowMs() - start, 2000);
    EXPECT_EQ(driver->calls().filter(QStringLiteral("Write")).size(), 0);
}

// A plain file in a temporary directory serves as the port path, listed through ZQM_SERIAL_PORTS,
// while the driver refuses every open with AccessDenied.
TEST_F(SupplierUploadTest, AMeterPortWithoutAccessRightsIsNamedWithAdvice) {
    QTemporaryDir dev;
    const QString port = dev.filePath("ttyUSB0");
    QFile(port).open(QIODevice::WriteOnly);
    qputenv("ZQM_SERIAL_PORTS", (port + "=PP0023A1").toLocal8Bit());
    link.createLink(
        std::make_shared<RefusingSerialDriver>(SerialDriver::OpenOutcome::AccessDenied));
    EXPECT_EQ(SupplierUpload(parts).BitBtn3Click("AB"), UploadOutcome::NoDevice);
    // The variable is unset straight after the click, so a failing ASSERT below cannot leave it
    // set for later tests.
    qunsetenv("ZQM_SERIAL_PORTS");
    EXPECT_EQ(statusLines(), QStringList{"LabNodevice"});
    // Exactly one dialog appears; it names the port and gives advice that mentions the dialout
    // group.
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].contains(port)) << dialogs[0].toStdString();
    EXPECT_TRUE(dialogs[0].contains("dialout")) << dialogs[0].toStdString();
}
