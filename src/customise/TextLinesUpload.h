#pragma once
// Uploads the four printout header lines (the logo window's text half): "U8"
// opens the upload, then each line goes out as an "F" command with line
// numbers 101 to 104, in the meter's character set of the interface language
// at the moment of sending, at most three times each. The first line the
// meter refuses ends the upload; lines accepted before it stay on the meter.
// "Searching" stays up during the whole upload.
#include "MeterUpload.h"
#include "PrintoutText.h"

#include <array>

class TextLinesUpload : public MeterUpload {
public:
    explicit TextLinesUpload(MeterUploadParts parts) : MeterUpload(std::move(parts)) {}

    UploadOutcome BitBtn3Click(const std::array<QString, PrintoutText::LineCount>& lines);
    // Sends one line; true when the meter accepted it.
    bool SendTextLine(const QString& text, int lineNumber);
};
