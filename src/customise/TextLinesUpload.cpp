/*
 * Uploads the printout text lines to the meter. It takes the meter exchange, finds the meter,
 * sends the opening command and requires a reply starting with '*'. It then sends each line with
 * its own number and stops at the first line the meter refuses. The progress form is told when the
 * transfer starts and how it ended.
 */
#include "TextLinesUpload.h"

#include "DevTextEncoding.h"
#include "TProgresForm.h"

UploadOutcome
TextLinesUpload::BitBtn3Click(const std::array<QString, PrintoutText::LineCount>& lines) {
    MeterLink::ExchangeGuard exchange(*parts_.meter);
    // Another exchange holds the meter, so the upload is refused before any search.
    if (!exchange.acquired())
        return refuseBusy();
    if (!findMeter())
        return UploadOutcome::NoDevice;
    parts_.progress->beginTransferKeepSearching();

    QByteArray command = PrintoutText::openingCommand();
    const QByteArray reply = parts_.meter->SendAndGetRS(command, 0);
    // An empty reply, or one not beginning with '*', means no line is sent and the outcome is
    // TransferError.
    bool ok = !reply.isEmpty() && reply[0] == '*';
    // Line i goes out as number FirstLineNumber + i; `ok` in the condition ends the loop at the
    // first failure.
    for (int i = 0; ok && i < PrintoutText::LineCount; ++i)
        ok = SendTextLine(lines[size_t(i)], PrintoutText::FirstLineNumber + i);

    parts_.progress->endTransfer(ok, clock());
    return ok ? UploadOutcome::Ok : UploadOutcome::TransferError;
}

bool TextLinesUpload::SendTextLine(const QString& text, int lineNumber) {
    // Read for every line; without a languageIndex callback the text is encoded for language 0.
    const int language = parts_.languageIndex ? parts_.languageIndex() : 0;
    const QByteArray command = PrintoutText::lineCommand(EncodeDevText(text, language), lineNumber);
    letMessagesRun();
    return sendAcknowledged(command, PrintoutText::CommandLength, 0);
}
