/*
 * Measures, checks and stores the texts that the settings forms hold. The checks return nullopt
 * when a text passes and otherwise a problem with the field and its message, so a form can return
 * the first one it meets. CheckMaxChars relies on TextLength and CheckInteger on ParseInteger,
 * while StoreText is the way back into the model.
 */
#include "configurator/core/form_fields.h"

#include <climits>

namespace {

// The length of the UTF-8 sequence that starts with lead, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms and 80..BF only continue a sequence, so they fall
    // through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::size_t TextLength(const std::string& text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            // Steps over one byte only, so a valid character right after a broken sequence is
            // still read whole.
            ++units;
            ++i;
            continue;
        }
        units += length == 4 ? 2 : 1; // beyond the basic plane: a surrogate pair
        i += length;
    }
    return units;
}

std::size_t ForeignCount(const std::string& text, FieldKind kind)
{
    if (kind == FieldKind::Text)
        return 0;
    std::size_t count = 0;
    for (const char c : text) {
        // A character beyond ASCII counts once, at its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue;
        // "12,é" counts 2 for Digits, the comma and the é, but 1 for Notation.
        if ((c < '0' || c > '9') && !(kind == FieldKind::Notation && c == ','))
            ++count;
    }
    return count;
}

std::optional<int> ParseInteger(const std::string& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    long long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps the next multiplication within long long. One above INT_MAX is let
        // through because it is the magnitude of INT_MIN, whose sign is applied later.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
        ++i;
    }
    if (i == firstDigit)
        return std::nullopt;
    skipBlanks();
    if (i != n)
        return std::nullopt;
    if (negative)
        value = -value;
    // Refuses 2147483648 without a minus sign, which the loop's bound let pass.
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<FieldProblem> CheckMaxChars(int field, const std::string& text, int maxLength)
{
    // The limit is tested for zero or less before the cast, which would turn a negative one into a
    // huge size.
    if (maxLength <= 0 || TextLength(text) <= static_cast<std::size_t>(maxLength))
        return std::nullopt;
    return FieldProblem{ field, { MessageCode::MaxChars, { std::to_string(maxLength) } } };
}

std::optional<FieldProblem> CheckInteger(int field, const std::string& text, int lowest, int highest)
{
    const std::optional<int> value = ParseInteger(text);
    if (!value)
        return FieldProblem{ field, { MessageCode::NotAnInteger, {} } };
    if (*value < lowest || *value > highest)
        return FieldProblem{ field,
                             { MessageCode::IntegerRange, { std::to_string(lowest), std::to_string(highest) } } };
    return std::nullopt;
}

std::optional<Message> CheckProjectFolder(const std::string& projectPath, MessageCode refusal)
{
    if (!projectPath.empty())
        return std::nullopt;
    return Message{ refusal, {} };
}

void StoreText(std::string& target, const std::string& text, const TextCodec& codec)
{
    // Compares in decoded form, so bytes that a decode and encode round trip would alter survive
    // when the field was not changed.
    if (codec.Decode(target) != text)
        target = codec.Encode(text);
}
