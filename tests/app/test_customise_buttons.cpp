// "Suppliers" and "Owner details": each opens its window modally, with the
// entries of its own section of the settings file, and writes them back on
// closing while keeping the other sections.
#include "AppFixture.h"
#include "TDostawcyForm.h"
#include "TLogoZQMForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Each button opens a modal window, so its checks run from a zero-delay timer inside that window's
// event loop and end with reject; the settings are still written after reject.
TEST(CustomiseButtons, SuppliersAndOwnerDetailsOpenTheirWindowsWithTheirSettings) {
    AppFixture app;
    app.writeSettings("[MainUniZQMForm]\nPanel8_Width=500\n"
                      "[DostawcyForm]\nEdit1_Text=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
                      "[LogoZQMForm]\nEdit2_Text=ul. Polna 1\nLabNazwaPIC_Caption=" +
                      app.dir.filePath(QStringLiteral("gone.bmp")).toUtf8() + "\n");
    auto w = app.startWindow();
    ASSERT_TRUE(w->startupComplete()) << app.messages.join("\n").toStdString();
    EXPECT_TRUE(w->JvBBSup->isEnabled());
    EXPECT_TRUE(w->btnDanePunktu->isEnabled());

    auto* suppliers = w->findChild<TDostawcyForm*>();
    QString shownName;
    bool suppliersModal = false;
    QTimer::singleShot(0, [&] {
        suppliersModal = suppliers->isVisible() && QApplication::activeModalWidget() == suppliers;
        shownName = suppliers->Edit1->text();
        suppliers->Edit1->setText(QStringLiteral("FARM 7"));
        suppliers->reject();
    });
    w->JvBBSup->click();
    EXPECT_TRUE(suppliersModal);
    // The stored 26 letters show as their first 23 only.
    EXPECT_EQ(shownName, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW")); // cut to 23
    EXPECT_TRUE(app.settingsText().contains(QStringLiteral("Edit1_Text=FARM 7")));

    auto* owner = w->findChild<TLogoZQMForm*>();
    QString shownLine;
    bool ownerModal = false;
    // A second timer for the owner window, which first shows a message about the picture file that
    // does not exist.
    QTimer::singleShot(0, [&] {
        QApplication::processEvents(); // the message about the missing picture
        ownerModal = owner->isVisible() && QApplication::activeModalWidget() == owner;
        shownLine = owner->Edit2->text();
        owner->Edit1->setText(QStringLiteral("Jan Nowak"));
        owner->reject();
    });
    w->btnDanePunktu->click();
    EXPECT_TRUE(ownerModal);
    EXPECT_EQ(shownLine, QStringLiteral("ul. Polna 1"));
    // Exactly one message, caused by the missing file named in the owner section's caption entry.
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages.first().contains(QStringLiteral("gone.bmp")));

    // The written file keeps the other sections' entries, the panel width and the supplier name,
    // beside the owner window's new entry.
    const QString text = app.settingsText();
    EXPECT_TRUE(text.contains(QStringLiteral("[LogoZQMForm]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Edit1_Text=Jan Nowak")));
    EXPECT_TRUE(text.contains(QStringLiteral("gone.bmp"))); // the path is kept
    EXPECT_TRUE(text.contains(QStringLiteral("Panel8_Width=500")));
    EXPECT_TRUE(text.contains(QStringLiteral("Edit1_Text=FARM 7")));
}
