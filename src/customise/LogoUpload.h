#pragma once
// Uploads the printout logo, or removes it (the logo window's upper half).
//
// Upload: "U9" opens it, the 1800-byte stream goes out in 45 "P" blocks of 40
// bytes (at most three sends each; the first block refused ends it, leaving
// a partial logo on the meter), then the printer step "V2". Removal: "U9",
// then the printer step "V1". The printer step first asks the user to switch
// on the Bluetooth printer (lexicon item 12), sends the command, and waits
// up to 60 seconds for the meter's second "*" with the bar running 0..100
// over and over.
//
// An upload with no logo loaded is refused with a message before anything is
// sent or the meter is looked for.
#include "MeterUpload.h"

#include <QImage>

class LogoUpload : public MeterUpload {
    Q_DECLARE_TR_FUNCTIONS(LogoUpload)
public:
    static constexpr int printerWaitMs = 60'000;

    explicit LogoUpload(MeterUploadParts parts) : MeterUpload(std::move(parts)) {}

    // `logo`: the 256 x 56 one-bit logo (bbm); null when none was loaded.
    UploadOutcome BitBtn2Click(const QImage& logo);
    UploadOutcome Button1Click();

    // The transfer alone, on a meter found already: the opening command and
    // the 45 blocks of `stream`; true when all were accepted.
    bool sendLogo(const QByteArray& stream);
    // The printer step: kind 1 sends "V1" CR (removal), kind 2 "V2" CR (upload).
    bool RunPrinterCommand(int kind);

private:
    bool sendOpening();
};
