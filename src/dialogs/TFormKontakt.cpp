/*
 * Builds the contact dialog by hand: a grey 3-pixel border around a client widget that holds
 * fixed-position labels, clickable icons and the OK button. Each time the dialog is shown,
 * FormShow reloads the contact file from the folder given by programPath. fillLabels then copies
 * the details into both the Polish and the international labels, and the language index from
 * GetActLangNbr decides which set is visible. The click handlers pass the matching URL from
 * details_ to DesktopOpen, which ignores empty ones, so unconfigured entries open nothing.
 */
#include "TFormKontakt.h"

#include "Artwork.h"
#include "ClickLabel.h"
#include "DesktopOpen.h"
#include "ModalResult.h"
#include "PromptLook.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kClientWidth = 347;
constexpr int kClientHeight = 362;
constexpr int kBorder = 3;
const QColor kFill{237, 237, 237};
const QColor kOutline{128, 64, 64};
const QColor kBorderColour{160, 160, 160};

QPixmap picture(const char* name, QSize size) {
    return Artwork::svgPicture(QStringLiteral(":/zqm/contact/%1.svg").arg(QLatin1String(name)),
                               size);
}
} // namespace

TFormKontakt::TFormKontakt(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FormKontakt"));
    setModal(true);
    // No caption bar; a 3-pixel border around the client area.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The dialog is the client plus the border on each side: (347 + 6) by (362 + 6) = 353 by 368
    // pixels.
    setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + 2 * kBorder);
    QPalette border = palette();
    border.setColor(QPalette::Window, kBorderColour);
    setPalette(border);
    setAutoFillBackground(true);

    // The client is inset by kBorder, so the dialog's own grey background shows only as the border
    // around it.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(kBorder, kBorder, kClientWidth, kClientHeight);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, kFill);
    pal.setColor(QPalette::WindowText, Qt::black);
    client->setPalette(pal);
    client->setAutoFillBackground(true);
    client->setFont(PromptLook::font(16, true));
    // The FrameShape paints the client's fill and outline beneath every widget added after it.
    new FrameShape(client, kOutline, 2, kFill);

    auto label = [client](const char* name, QRect geometry, Qt::Alignment align) {
        auto* l = new QLabel(client);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        l->setAlignment(align);
        return l;
    };
    auto clickable = [client](const char* name, QRect geometry) {
        auto* l = new ClickLabel(client);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };

    // An x of 68 + 210/2 = 173 centres the logo in the 347-pixel client.
    imgPL = label("imgPL", QRect(68, 14, 210, 42), Qt::AlignCenter);
    imgPL->setPixmap(picture("logo", QSize(210, 42)));
    // One picture per language at the logo's place; none of them is shown.
    imgEN = label("imgEN", QRect(63, 7, 220, 56), Qt::AlignCenter);
    imgDE = label("imgDE", QRect(63, 7, 220, 56), Qt::AlignCenter);
    imgFR = label("imgFR", QRect(63, 7, 220, 56), Qt::AlignCenter);
    imgES = label("imgES", QRect(63, 7, 220, 56), Qt::AlignCenter);
    imgRU = label("imgRU", QRect(63, 7, 220, 56), Qt::AlignCenter);
    for (QLabel* l : {imgEN, imgDE, imgFR, imgES, imgRU}) {
        l->setPixmap(picture("logo", QSize(220, 56)));
        l->hide();
    }

    // Company, street address (and country): wrapped within the frame.
    LabelPL = label("LabelPL", QRect(10, 66, 327, 74), Qt::AlignCenter);
    LabelINT = label("LabelINT", QRect(10, 62, 327, 86), Qt::AlignCenter);
    for (QLabel* l : {LabelPL, LabelINT})
        l->setWordWrap(true);

    Image7 = label("Image7", QRect(40, 156, 24, 24), Qt::AlignCenter);
    Image7->setPixmap(picture("phone", QSize(24, 24)));
    LabelPLtel = label("LabelPLtel", QRect(74, 152, 263, 32), Qt::AlignLeft | Qt::AlignVCenter);
    // Overlaps LabelPLtel; FormShow makes exactly one of the pair visible.
    LabelINTtel = label("LabelINTtel", QRect(74, 152, 263, 32), Qt::AlignLeft | Qt::AlignVCenter);

    Image3 = clickable("Image3", QRect(40, 194, 24, 24));
    Image3->setPixmap(picture("web", QSize(24, 24)));
    Label3pl = clickable("Label3pl", QRect(74, 190, 263, 32));
    // Overlaps Label3pl; again only one of the pair is visible at a time.
    Label3int = clickable("Label3int", QRect(74, 190, 263, 32));

    Image6 = clickable("Image6", QRect(40, 232, 24, 24));
    Image6->setPixmap(picture("mail", QSize(24, 24)));
    Label4 = clickable("Label4", QRect(74, 228, 263, 32));

    // Facebook, LinkedIn, YouTube, Instagram from left to right.
    Image4 = clickable("Image4", QRect(93, 272, 25, 25));
    Image5 = clickable("Image5", QRect(138, 272, 25, 25));
    Image8 = clickable("Image8", QRect(183, 272, 25, 25));
    Image1 = clickable("Image1", QRect(228, 272, 25, 25));
    Image4->setPixmap(picture("facebook", QSize(25, 25)));
    Image5->setPixmap(picture("linkedin", QSize(25, 25)));
    Image8->setPixmap(picture("youtube", QSize(25, 25)));
    Image1->setPixmap(picture("instagram", QSize(25, 25)));

    BitBtn1 = new QPushButton(PromptLook::tickIcon(), QStringLiteral("OK"), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // An x of 113 + 120/2 = 173 centres the button as well.
    BitBtn1->setGeometry(113, 310, 120, 38);
    BitBtn1->setIconSize(QSize(24, 24));
    // As the default button, OK is clicked by Enter whenever the focused control does not take the
    // key itself.
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrOk); });

    // Both site labels and the web icon open the same page, chosen by the language at click time
    // rather than by which label was clicked.
    for (ClickLabel* l : {Label3int, Label3pl, Image3})
        connect(l, &ClickLabel::clicked, this, &TFormKontakt::Label3intClick);
    for (ClickLabel* l : {Label4, Image6})
        connect(l, &ClickLabel::clicked, this, &TFormKontakt::Label4Click);
    connect(Image4, &ClickLabel::clicked, this, &TFormKontakt::Image4Click);
    connect(Image5, &ClickLabel::clicked, this, &TFormKontakt::Image5Click);
    connect(Image8, &ClickLabel::clicked, this, &TFormKontakt::Image8Click);
    connect(Image1, &ClickLabel::clicked, this, &TFormKontakt::Image1Click);
}

int TFormKontakt::languageIndex() const {
    // Without the hook the index is 0, so the international labels and site are used.
    return GetActLangNbr ? GetActLangNbr() : 0;
}

void TFormKontakt::showEvent(QShowEvent* event) {
    // Labels are filled before the base class shows the dialog, so the first paint already has
    // current data. Focus goes to OK last so that Enter confirms.
    FormShow();
    PromptLook::centreOver(this, mainWindow_);
    QDialog::showEvent(event);
    BitBtn1->setFocus();
}

void TFormKontakt::FormShow() {
    // Without programPath the folder is empty, and QDir("") is the current directory, so the file
    // is looked for there.
    const QString folder = programPath ? programPath() : QString();
    QString problem;
    details_ = ContactDetails::load(
        QDir(folder).filePath(QString::fromLatin1(ContactDetails::FileName)), &problem);
    // Problems are only logged; the window still opens with whatever details were read, including
    // empty ones.
    if (!problem.isEmpty())
        qWarning("Contact details: %s", qPrintable(problem));
    fillLabels();

    // Index 1 is Polish; any other index, including 0 from a missing hook, shows the international
    // set.
    const bool polish = languageIndex() == 1;
    for (QWidget* w : {static_cast<QWidget*>(LabelPL), static_cast<QWidget*>(LabelPLtel),
                       static_cast<QWidget*>(Label3pl)})
        w->setVisible(polish);
    for (QWidget* w : {static_cast<QWidget*>(LabelINT), static_cast<QWidget*>(LabelINTtel),
                       static_cast<QWidget*>(Label3int)})
        w->setVisible(!polish);
}

void TFormKontakt::fillLabels() {
    const ContactDetails& d = details_;
    // Empty parts are dropped so that a missing detail leaves no blank line: company "X", no
    // address and country "Y" give "X\nY".
    auto lines = [](QStringList parts) {
        parts.removeAll(QString());
        return parts.join(QLatin1Char('\n'));
    };
    LabelPL->setText(lines({d.company, d.address}));
    LabelINT->setText(lines({d.company, d.address, d.country}));
    LabelPLtel->setText(d.phoneNational);
    LabelINTtel->setText(d.phoneInternational);
    // hostName of an empty URL is empty, so an unconfigured site leaves its label blank.
    Label3pl->setText(ContactDetails::hostName(d.siteFor(1)));
    Label3int->setText(ContactDetails::hostName(d.siteFor(0)));
    Label4->setText(d.email);
    // Icons whose page is not configured open nothing; say so in the tip.
    const QUrl* pages[] = {
        &d.networks[ContactDetails::Facebook], &d.networks[ContactDetails::LinkedIn],
        &d.networks[ContactDetails::YouTube], &d.networks[ContactDetails::Instagram]};
    // Icons and pages are in the same order, so index i pairs Image4 with Facebook on through
    // Image1 with Instagram.
    ClickLabel* icons[] = {Image4, Image5, Image8, Image1};
    for (int i = 0; i < 4; ++i)
        icons[i]->setToolTip(pages[i]->toString());
    // The label and the icon carry the same mailto tip, which is empty when no address was
    // accepted.
    Label4->setToolTip(d.mailUrl().toString());
    Image6->setToolTip(d.mailUrl().toString());
}

void TFormKontakt::Label3intClick() {
    // The site is chosen from the current language: 0 gives the international site, 1..5 that
    // language's site, and 6 nothing.
    DesktopOpen::open(details_.siteFor(languageIndex()));
}

void TFormKontakt::Label4Click() {
    DesktopOpen::open(details_.mailUrl());
}

void TFormKontakt::Image4Click() {
    DesktopOpen::open(details_.networks[ContactDetails::Facebook]);
}

void TFormKontakt::Image5Click() {
    DesktopOpen::open(details_.networks[ContactDetails::LinkedIn]);
}

void TFormKontakt::Image8Click() {
    DesktopOpen::open(details_.networks[ContactDetails::YouTube]);
}

void TFormKontakt::Image1Click() {
    DesktopOpen::open(details_.networks[ContactDetails::Instagram]);
}
