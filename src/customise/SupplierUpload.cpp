/*
 * Adds a supplier name. After the guard and the meter search, it reads the object list with "L"
 * and checks the name against it. Only then does it send the "N" command through sendAcknowledged
 * with starAt 1, so the reply's second byte must be '*'.
 */
#include "SupplierUpload.h"

#include "SupplierName.h"
#include "TInfoForm.h"
#include "TProgresForm.h"

#include <QLabel>

UploadOutcome SupplierUpload::BitBtn3Click(const QByteArray& name) {
    MeterLink::ExchangeGuard exchange(*parts_.meter);
    if (!exchange.acquired())
        return refuseBusy();
    if (!findMeter())
        return UploadOutcome::NoDevice;
    parts_.progress->beginTransfer();

    MeterLink& meter = *parts_.meter;
    QByteArray command("L\r");
    const QByteArray objectList = meter.SendAndGetRS(command, 0);
    letMessagesRun();
    // A list that is empty or cut short gives no ground for the duplicate test, so nothing is
    // sent.
    if (objectList.isEmpty() || !objectList.endsWith('*')) {
        endWithoutStatus();
        return UploadOutcome::ListIncomplete;
    }
    if (SupplierName::listHolds(objectList, name)) {
        if (parts_.info)
            parts_.info->DlgShow(lexiconItem(13));
        parts_.progress->LabImport->hide();
        endWithoutStatus();
        return UploadOutcome::Duplicate;
    }

    const QByteArray nameCommand = SupplierName::command(name);
    letMessagesRun();
    // Messages ran just before, so the window stays live between the list read and the send.
    const bool accepted = sendAcknowledged(nameCommand, SupplierName::CommandLength, 1);
    parts_.progress->endTransfer(accepted, clock());
    return accepted ? UploadOutcome::Ok : UploadOutcome::TransferError;
}
