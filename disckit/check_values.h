#pragma once

// Values the shell reads at fixed character positions or by counting from the end, and what goes wrong when
// they are written in another shape.
//
// Each check compares what the author meant (the numbers between the commas, as a person reads the value)
// with what the shell takes from the fixed positions. It answers nothing when both agree, and otherwise a
// message, in the interface language, that quotes the value, says what the shell reads and how to write it.
// Values the shell takes as "not used" ("N") and empty values (the key's documented default) are not checked.

#include <QString>
#include <optional>
#include <string_view>

namespace disc_check {

// A count or size read with the text-to-integer rule: digits after any blanks and a sign.
std::optional<QString> CheckInteger(std::string_view value);
std::optional<QString> CheckXYPair(std::string_view value);
std::optional<QString> CheckRgbTriple(std::string_view value);
std::optional<QString> CheckFontSpec(std::string_view value);
// The caption, icon number and action letter of an action button; the letter's meaning is checked apart.
std::optional<QString> CheckButtonSpec(std::string_view value);
std::optional<QString> CheckCaptionIcon(std::string_view value);
// The length field of a background track; a value without a comma is an unused slot to the shell.
std::optional<QString> CheckTrackSpec(std::string_view value);
// The time field of the start picture; a value without a comma has no file to the shell.
std::optional<QString> CheckPictureSpec(std::string_view value);

} // namespace disc_check
