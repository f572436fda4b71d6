// Question, information and name entry windows: what each answers to the
// keyboard and which text it shows.
#include "DialogDriver.h"
#include "ModalResult.h"
#include "TFormEditName.h"
#include "TInfoForm.h"
#include "TPytForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

// One scripted key sequence and the modal result it must produce.
struct KeyCase {
    const char* name;
    std::vector<int> keys;
    int expected;
};

TEST(QuestionWindow, KeyboardAnswers) {
    const std::vector<KeyCase> cases = {
        {"Enter answers OK", {Qt::Key_Return}, mrOk},
        {"keypad Enter answers OK", {Qt::Key_Enter}, mrOk},
        {"Esc answers Cancel", {Qt::Key_Escape}, mrCancel},
        {"Tab then Enter answers Cancel", {Qt::Key_Tab, Qt::Key_Return}, mrCancel},
        {"Tab then Esc answers Cancel", {Qt::Key_Tab, Qt::Key_Escape}, mrCancel},
    };
    TPytForm form;
    for (const KeyCase& c : cases) {
        // 1 selects the records question. Keys go to the focused widget, and the Tab cases expect
        // focus to move from OK to Cancel.
        form.NumerKomunikatu = 1;
        const int result = runModal(form, [&] {
            for (int key : c.keys)
                pressOnFocus(key);
        });
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

TEST(QuestionWindow, ShowsOnlyTheAskedQuestion) {
    TPytForm form;
    struct Seen {
        bool records, object;
    };
    // Reads both labels while the window is open, then Esc closes it; `seen` is filled before
    // runModal returns.
    auto showWith = [&](int number) {
        form.NumerKomunikatu = number;
        Seen seen{};
        runModal(form, [&] {
            seen = {form.Label1->isVisible(), form.Label2->isVisible()};
            pressOnFocus(Qt::Key_Escape);
        });
        return seen;
    };
    const Seen first = showWith(1);
    EXPECT_TRUE(first.records);
    EXPECT_FALSE(first.object);
    // The records question was shown last time; now only the object question.
    const Seen second = showWith(2);
    EXPECT_FALSE(second.records);
    EXPECT_TRUE(second.object);
    // 7 is not a question number the window shows, so neither label appears, while both texts stay
    // set, as checked below.
    const Seen none = showWith(7);
    EXPECT_FALSE(none.records);
    EXPECT_FALSE(none.object);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Deleting records.\nAre you sure?"));
    EXPECT_EQ(form.Label2->text(),
              QStringLiteral("Deleting an object and its records.\nAre you sure?"));
}

TEST(QuestionWindow, ButtonsAnswerWithoutQuestionText) {
    TPytForm form;
    // 0 shows no question text, and both buttons must still give their answers.
    form.NumerKomunikatu = 0;
    EXPECT_EQ(runModal(form, [&] { form.BitBtn1->click(); }), mrOk);
    EXPECT_EQ(runModal(form, [&] { form.BitBtn2->click(); }), mrCancel);
}

TEST(InformationWindow, ClosesOnlyThroughOk) {
    TInfoForm form;
    form.Label2->setText(QStringLiteral("12 records read."));
    // Esc leaves it open (the driver then closes it by force: -1).
    EXPECT_EQ(runModal(form, [] { pressOnFocus(Qt::Key_Escape); }), -1);
    EXPECT_EQ(runModal(form, [] { pressOnFocus(Qt::Key_Return); }), mrOk);
    // Space presses the focused OK button, just as Return does.
    EXPECT_EQ(runModal(form, [] { pressOnFocus(Qt::Key_Space); }), mrOk);
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("OK"));
}

TEST(InformationWindow, DlgShowShowsTheMessageAndWaitsForOk) {
    TInfoForm form;
    QString shown;
    // singleShot(0) fires once DlgShow's modal loop is running, so the label is read while the
    // window is open, and the click is what lets DlgShow return.
    QTimer::singleShot(0, [&] {
        shown = form.Label2->text();
        form.BitBtn1->click();
    });
    form.DlgShow(QStringLiteral("0 records read."));
    EXPECT_EQ(shown, QStringLiteral("0 records read."));
    EXPECT_FALSE(form.isVisible());
}

TEST(InformationWindow, ALongMessageMakesTheWindowTallerNotCut) {
    const QString longText = QStringLiteral(
        "The meter at /dev/ttyUSB0 cannot be opened: this user has no access to it. Add the "
        "user to the group \"dialout\" and log in again, or install the program's package, "
        "whose udev rule gives access to whoever is logged in.");
    TInfoForm form;
    // Short, long, then short again: the third round checks that the window goes back to its
    // designed size instead of keeping the grown height.
    for (const QString& text :
         {QStringLiteral("12 records read."), longText, QStringLiteral("0 records read.")}) {
        QSize size;
        QRect label, button;
        QTimer::singleShot(0, [&] {
            size = form.size();
            label = form.Label2->geometry();
            button = form.BitBtn1->geometry();
            form.BitBtn1->click();
        });
        form.DlgShow(text);
        const std::string which = text.left(20).toStdString();
        // The label must be at least as tall as its wrapped text needs at its width, must end
        // above the button, and the button must fit inside the window.
        EXPECT_GE(label.height(), form.Label2->heightForWidth(label.width())) << which;
        EXPECT_LE(label.bottom(), button.top()) << which;
        EXPECT_LE(button.bottom(), size.height()) << which;
        // The width stays at 341; only the height grows for long text.
        EXPECT_EQ(size.width(), 341) << which;
        // The cut-off at 20 characters separates the two short messages (16 and 15 characters)
        // from the long one.
        if (text.size() < 20) {
            EXPECT_EQ(size, QSize(341, 172)) << which; // the designed size
        } else {
            EXPECT_GT(size.height(), 172) << which;
        }
    }
}

TEST(NameEntryWindow, EnterAndEscWhereverTheFocusIs) {
    TFormEditName form;
    struct Case {
        const char* name;
        std::function<void()> act;
        int expected;
        QString text;
    };
    const std::vector<Case> cases = {
        {"typing replaces the selected name, Enter answers OK",
         [] {
             // The whole old name is selected when the window opens, so the typed text replaces
             // it.
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kowalski"));
             pressOnFocus(Qt::Key_Return);
         },
         mrOk, QStringLiteral("Kowalski")},
        {"Esc answers Cancel",
         [] {
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nowak"));
             pressOnFocus(Qt::Key_Escape);
         },
         mrCancel, QStringLiteral("Nowak")},
        {"Enter on the Cancel button still answers OK",
         [&] {
             // Enter accepts even while Cancel has the focus; Esc on OK still cancels.
             form.BitBtn2->setFocus();
             pressOnFocus(Qt::Key_Return);
         },
         mrOk, QStringLiteral("Old name")},
        {"Esc on the OK button answers Cancel",
         [&] {
             form.BitBtn1->setFocus();
             pressOnFocus(Qt::Key_Escape);
         },
         mrCancel, QStringLiteral("Old name")},
        {"an empty name is accepted",
         [] {
             // Delete removes the selected old name, leaving empty text, which keypad Enter
             // accepts.
             pressOnFocus(Qt::Key_Delete);
             pressOnFocus(Qt::Key_Enter);
         },
         mrOk, QString()},
    };
    for (const Case& c : cases) {
        // Reset before every round so each case starts from the same old name.
        form.Edit1->setText(QStringLiteral("Old name"));
        bool editFocused = false;
        const int result = runModal(form, [&] {
            // Checked as the window opens: the edit has the focus, with all of the old name
            // selected.
            editFocused = QApplication::focusWidget() == form.Edit1 &&
                          form.Edit1->hasSelectedText() &&
                          form.Edit1->selectedText() == QStringLiteral("Old name");
            c.act();
        });
        EXPECT_TRUE(editFocused) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(form.Edit1->text(), c.text) << c.name;
    }
}

TEST(NameEntryWindow, PlacedAtThePointerButKeptOnTheScreen) {
    TFormEditName form;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = form.frameGeometry().size();

    // A point well inside the available area is used unchanged as the top-left corner.
    form.placeAt(screen.topLeft() + QPoint(100, 50));
    EXPECT_EQ(form.pos(), screen.topLeft() + QPoint(100, 50));

    // Near the bottom-right corner the window would run off the screen, so placeAt must pull it
    // back. The check uses the frame size measured before any placing.
    form.placeAt(screen.bottomRight() - QPoint(5, 5));
    const QRect placed(form.pos(), size);
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
}
