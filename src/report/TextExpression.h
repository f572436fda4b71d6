#pragma once
// A design text split into literal pieces and [references].
#include <QString>
#include <optional>
#include <vector>

namespace report {

struct TextPiece {
    enum class Kind { Literal, Field, Date, Time, Page, TotalPages };
    Kind kind = Kind::Literal;
    QString text;    // Literal: the text
    QString dataset; // Field
    QString field;   // Field
};

// The pieces of `text`; std::nullopt with `error` set (the offending part)
// when a bracket is unbalanced or a reference is neither
// Dataset."FIELD" / Dataset.FIELD nor a known variable.
std::optional<std::vector<TextPiece>> parseText(const QString& text, QString* error = nullptr);

} // namespace report
