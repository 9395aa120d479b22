#pragma once

// What the settings forms share: the texts of their fields, the checks OK runs on them, and the move of those
// texts in and out of the model.
//
// A form holds each field as the author sees it, in UTF-8. The model holds 8-bit texts byte for byte as in the
// file; a TextCodec, given by the window side, turns one into the other. A value the author left alone keeps its
// bytes exactly: it is written back only when it no longer reads as the field's text.
//
// Lengths are counted as the edits count them (UTF-16 units), so "no more than 3 characters" means three
// letters whatever their script.

#include "configurator/core/messages.h"

#include <cstddef>
#include <optional>
#include <string>

class TextCodec
{
public:
    virtual ~TextCodec() = default;
    // A model text as the field shows it (UTF-8).
    virtual std::string Decode(const std::string& bytes) const = 0;
    // A field's text (UTF-8) as the model stores it.
    virtual std::string Encode(const std::string& text) const = 0;
};

// A field that holds model bytes as they are (tests, and fields of plain ASCII).
class BytesCodec : public TextCodec
{
public:
    std::string Decode(const std::string& bytes) const override { return bytes; }
    std::string Encode(const std::string& text) const override { return text; }
};

// The characters a field may take. Digits: 0..9 only. Notation: digits and the commas of a notation such as
// "0640,0425". Text: anything.
enum class FieldKind { Text, Digits, Notation };

// What a field takes: at most maxLength characters (0: no limit; the window's edit refuses more at the keyboard)
// of its kind. The forms' tables of these are where a field's length limit is said once, for the edit's typing
// limit and for the check on OK alike.
struct FieldLimit
{
    int field;
    int maxLength;
    FieldKind kind;
};

// The first field that fails a form's check: the field to put the focus on, the message to show, and whether the
// field's text is selected with it (every check but the primary settings' size formats selects it).
struct FieldProblem
{
    int field;
    Message message;
    bool selectText = true;
    bool operator==(const FieldProblem&) const = default;
};

// The length of a UTF-8 text in UTF-16 units; a byte that is no part of valid UTF-8 counts as one.
std::size_t TextLength(const std::string& text);

// How many characters of text (UTF-8) kind does not take; none for Text. An edit refuses a change that adds one.
std::size_t ForeignCount(const std::string& text, FieldKind kind);

// The integer in text the way the framework reads a number field: optional blanks, an optional sign, digits,
// optional blanks, and nothing else. nullopt for anything else (an empty text included) or a value that does not
// fit an int.
std::optional<int> ParseInteger(const std::string& text);

// MaxChars when text is longer than maxLength (no limit for 0).
std::optional<FieldProblem> CheckMaxChars(int field, const std::string& text, int maxLength);
// NotAnInteger or IntegerRange unless text reads as an integer from lowest to highest.
std::optional<FieldProblem> CheckInteger(int field, const std::string& text, int lowest, int highest);

// A file is chosen inside the project folder, so browsing for one needs a folder: refusal (with no question
// asked) while projectPath is empty, nullopt once there is one.
std::optional<Message> CheckProjectFolder(const std::string& projectPath, MessageCode refusal);

// Stores the field's text into target unless target already reads as it.
void StoreText(std::string& target, const std::string& text, const TextCodec& codec);
