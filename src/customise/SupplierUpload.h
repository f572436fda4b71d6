#pragma once
// Adds a supplier name to the meter's list (the supplier window's upload
// button): the meter's object list is read first, and a name it holds
// already (ASCII letters compared without case) is refused with lexicon item
// 13; otherwise the "N" command goes out, at most three times.
//
// Status lines: "Device not connected"; "OK" or "Transfer error" after the
// sends; a duplicate hides "Transferring Data" and closes without a status
// line; an object list that does not end in "*" sends nothing and leaves
// "Transferring Data" up for the two seconds.
#include "MeterUpload.h"

class SupplierUpload : public MeterUpload {
public:
    explicit SupplierUpload(MeterUploadParts parts) : MeterUpload(std::move(parts)) {}

    // `name`: the entry field's name as the meter gets it (SupplierName::bytes).
    UploadOutcome BitBtn3Click(const QByteArray& name);
};
